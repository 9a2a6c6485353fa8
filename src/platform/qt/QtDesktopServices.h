#pragma once
// The help, shell, font-dialog and busy-work services on Qt: the shell opens addresses with the
// desktop's browser, the font dialog is Qt's, the help shows no pages yet (they come with the
// help), long work shows the wait cursor and pumps paints only.

#include "platform/BusyWork.h"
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

/// The wait cursor over every window of the application; paints and timers pumped, the user's
/// clicks and keys kept for later.
class QtBusyWork : public BusyWork {
public:
    void Begin() override;
    void End() override;
    void PumpPaints() override;
};

} // namespace orvanta
