#pragma once
// What a status bar shows a learner, for the tests that read the hints the forms copy there.

#include "platform/components/TStatusBar.h"

#include <string>

namespace orvanta::test {

/// Its simple text across the whole bar, or its panels' texts after "[panels] ".
inline std::u16string ShownOn(const TStatusBar &bar) {
    if (bar.ShowsSimpleText())
        return bar.SimpleText();
    std::u16string panels;
    for (int i = 0; i < bar.PanelCount(); ++i)
        panels += (i == 0 ? u"" : u" | ") + bar.PanelText(i);
    return u"[panels] " + panels;
}

} // namespace orvanta::test
