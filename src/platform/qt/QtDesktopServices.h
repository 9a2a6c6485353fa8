#pragma once
// The help, shell and font-dialog services on Qt: the shell opens addresses with the desktop's
// browser, the font dialog is Qt's, the help shows no pages yet (they come with the help).

#include "platform/FontDialog.h"
#include "platform/HelpService.h"
#include "platform/ShellService.h"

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

} // namespace orvanta
