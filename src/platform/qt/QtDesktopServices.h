#pragma once
// The shell, font-dialog, busy-work, clipboard and toolkit-text services on Qt: the shell opens
// addresses with the desktop's programs (a page in the browser, a mail in the mail program), the
// font dialog is Qt's, long work shows the wait cursor and pumps paints only, the clipboard is the
// system's, Qt's own texts take its Japanese translation. The help's pages open through the shell
// (platform/PageHelpService.h).

#include "platform/BusyWork.h"
#include "platform/Clipboard.h"
#include "platform/FontDialog.h"
#include "platform/PlatformTexts.h"
#include "platform/ShellService.h"

#include <QTranslator>

namespace orvanta {

class QtShellService : public ShellService {
public:
    /// A "file://" address is a local path as it stands (blanks, "#" and all).
    bool Open(const std::u16string &address, bool maximised) override;
};

/// Qt's font dialog over the active window.
class QtFontDialog : public FontDialog {
public:
    bool Execute(TFont &font) override;
};

/// The wait cursor over every window of the application; paints and timers pumped, the user's
/// clicks and keys kept for later.
class QtBusyWork : public BusyWork {
public:
    void Begin() override;
    void End() override;
    void PumpPaints() override;
};

/// The system clipboard; a text that does not read back as written counts as refused. Its text
/// is read as a paste reads it (`PastedText`): its formats once, then the text they name.
class QtClipboard : public Clipboard {
public:
    bool SetText(const std::u16string &text) override;
    [[nodiscard]] std::u16string Text() const override;
};

/// Qt's own Japanese translation, installed for Japanese and removed for English.
class QtPlatformTexts : public PlatformTexts {
public:
    void SetLanguage(Language lang) override;
    /// Whether the translation is installed now.
    [[nodiscard]] bool Japanese() const { return installed_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
    bool installed_ = false;
};

} // namespace orvanta
