#pragma once
// The help, shell, font-dialog, clipboard and toolkit-text services on Qt: the shell opens
// addresses with the desktop's browser, the font dialog is Qt's, the clipboard is the system's,
// Qt's own texts take its Japanese translation, the help shows no pages yet (they come with the
// help).

#include "platform/Clipboard.h"
#include "platform/FontDialog.h"
#include "platform/HelpService.h"
#include "platform/PlatformTexts.h"
#include "platform/ShellService.h"

#include <QMetaObject>
#include <QTranslator>

namespace orvanta {

class QtHelpService : public HelpService {
public:
    void ShowKeyword(const std::u16string & /*keyword*/) override {}
    void ShowContext(int /*context*/) override {}
    void ShowContents() override {}
};

class QtShellService : public ShellService {
public:
    void Open(const std::u16string &address, bool maximised) override;
};

/// Qt's font dialog over the active window.
class QtFontDialog : public FontDialog {
public:
    bool Execute(TFont &font) override;
};

/// The system clipboard; a text that does not read back as written counts as refused.
class QtClipboard : public Clipboard {
public:
    QtClipboard();
    ~QtClipboard() override;
    QtClipboard(const QtClipboard &) = delete;
    QtClipboard &operator=(const QtClipboard &) = delete;

    bool SetText(const std::u16string &text) override;
    [[nodiscard]] std::u16string Text() const override;

private:
    QMetaObject::Connection changed_;
};

/// Qt's own Japanese translation, installed for Japanese and removed for English.
class QtPlatformTexts : public PlatformTexts {
public:
    void SetLanguage(int lang) override;
    /// Whether the translation is installed now.
    [[nodiscard]] bool Japanese() const { return installed_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
    bool installed_ = false;
};

} // namespace orvanta
