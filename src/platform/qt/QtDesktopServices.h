#pragma once
// The shell and font-dialog services on Qt: the shell opens addresses with the desktop's programs
// (a page in the browser, a mail in the mail program), the font dialog is Qt's. The help's pages
// open through the shell (platform/PageHelpService.h).

#include "platform/FontDialog.h"
#include "platform/ShellService.h"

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

} // namespace orvanta
