// The headless defaults of the help, shell, font-dialog, clipboard and toolkit-text services.
#include "platform/Clipboard.h"
#include "platform/FontDialog.h"
#include "platform/HelpService.h"
#include "platform/PlatformTexts.h"
#include "platform/ServiceSlot.h"
#include "platform/ShellService.h"

namespace orvanta {

// The local static is built on the first call and lives until the program ends, so the reference
// stays valid and every caller shares one recorder. What one user of it recorded is still there
// for the next, until the list is cleared.
template <> HelpService &DefaultService<HelpService>() {
    static RecordingHelpService service;
    return service;
}

template <> ShellService &DefaultService<ShellService>() {
    static RecordingShellService service;
    return service;
}

template <> FontDialog &DefaultService<FontDialog>() {
    static RecordingFontDialog dialog;
    return dialog;
}

template <> Clipboard &DefaultService<Clipboard>() {
    static RecordingClipboard clipboard;
    return clipboard;
}

template <> PlatformTexts &DefaultService<PlatformTexts>() {
    static RecordingPlatformTexts texts;
    return texts;
}

} // namespace orvanta
