#pragma once
// The desktop's clipboard as plain text: what the editor's copy and paste and the grids' copy
// items use. The Qt layer implements it on the system clipboard; the headless default keeps the
// text in memory, records every text put on it and can be told to refuse.
//
// Reading the text is a round trip to the program that owns the clipboard (on X11), as long as
// the text and as slow as that program: it is read only to paste. Whether there is text to paste
// is asked of the formats the clipboard names, once after each change.

#include <functional>
#include <string>
#include <vector>

namespace orvanta {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    /// Puts `text` on the clipboard as plain text; false when the desktop refused it.
    [[nodiscard]] virtual bool SetText(const std::u16string &text) = 0;
    /// The plain text on the clipboard; empty when it holds none.
    [[nodiscard]] virtual std::u16string Text() const = 0;
    /// Whether the clipboard offers text, told by its formats alone: the text itself is not
    /// read, so a text offered may still be empty.
    [[nodiscard]] virtual bool OffersText() const = 0;
    /// Called after the clipboard's text changed, by this program or another (the paste command
    /// follows it).
    std::function<void()> OnChanged;
};

/// Keeps the text in memory and records every text put on it; refuses while `fail` is set.
class RecordingClipboard : public Clipboard {
public:
    bool SetText(const std::u16string &text) override {
        if (fail)
            return false;
        sets.push_back(text);
        text_ = text;
        offered_ = true;
        if (OnChanged)
            OnChanged();
        return true;
    }
    [[nodiscard]] std::u16string Text() const override { return text_; }
    /// As a desktop's clipboard: a text put on it is offered, even an empty one.
    [[nodiscard]] bool OffersText() const override { return offered_; }

    std::vector<std::u16string> sets;
    bool fail = false;

private:
    std::u16string text_;
    bool offered_ = false;
};

} // namespace orvanta
