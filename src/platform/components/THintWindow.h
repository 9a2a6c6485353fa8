#pragma once
// A hint window: a small frameless notice in the colours of a tool tip, shown over a rectangle of
// the screen without ever taking the keyboard (the window under it keeps its keys), painted at
// once, and gone when its owner releases it.

#include "platform/components/TCanvas.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"

#include <string>

namespace orvanta {

/// The desktop's tool-tip colours (system colour numbers, as the models write colours).
inline constexpr int clInfoText = static_cast<int>(0xFF000017u);
inline constexpr int clInfoBk = static_cast<int>(0xFF000018u);

class THintWindow : public TForm {
public:
    explicit THintWindow(std::u16string name);
    ~THintWindow() override { Destroy(); }
    THintWindow(const THintWindow &) = delete;
    THintWindow &operator=(const THintWindow &) = delete;

    /// Shows `text` over the screen rectangle from (left, top) to (right, bottom), painted now.
    void ActivateHint(int left, int top, int right, int bottom, const std::u16string &text);
    /// The window's size (a rectangle from (0, 0)) that shows `text` whole with its lines wrapped
    /// within `maxWidth`, the window's width; empty where the screen's fonts are not known.
    [[nodiscard]] TRect CalcHintRect(int maxWidth, const std::u16string &text);
    /// Takes the notice off the screen.
    void ReleaseHandle() { Hide(); }

    /// The notice's text, filling the window.
    TLabel HintLabel{u"HintLabel"};
};

} // namespace orvanta
