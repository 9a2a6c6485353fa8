#pragma once
// The platform's font dialog: it starts with a font and gives back the one the user accepted.
// The Qt layer implements it; the default records each call and accepts a scripted font.

#include "platform/components/TComponent.h"

#include <optional>
#include <vector>

namespace orvanta {

class FontDialog {
public:
    virtual ~FontDialog() = default;
    /// Shows the dialog with `font`; true with the accepted font in `font`, false when cancelled.
    virtual bool Execute(TFont &font) = 0;
};

/// Records the fonts it was started with and accepts `answer` (cancels when it is empty).
class RecordingFontDialog : public FontDialog {
public:
    bool Execute(TFont &font) override {
        started.push_back(font);
        if (!answer)
            return false;
        font = *answer;
        return true;
    }

    std::vector<TFont> started;
    std::optional<TFont> answer;
};

} // namespace orvanta
