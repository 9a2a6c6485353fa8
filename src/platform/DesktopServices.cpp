// The headless defaults of the help, shell and font-dialog services.
#include "platform/FontDialog.h"
#include "platform/HelpService.h"
#include "platform/ServiceSlot.h"
#include "platform/ShellService.h"

namespace orvanta {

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

} // namespace orvanta
