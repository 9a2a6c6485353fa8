/*
 * Brings the program up on Qt: one function makes the application object, then the Qt services as
 * locals with their ScopedService entries, and last runs wWinMain with the lock guard and the
 * platform. Since locals go in reverse order, a ScopedService declared after its service ends
 * before it, and the application object outlives them both.
 */
#include "ui/qt/QtApp.h"

#include "platform/IniSettingsFile.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsLocation.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDesktopServices.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtLineEditMenu.h"
#include "platform/qt/QtLockFileGuard.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtPrintDialog.h"
#include "platform/qt/QtPrinterJob.h"
#include "ui/SettingsKeys.h"
#include "ui/StartUp.h"
#include "ui/SupportLinks.h"
#include "ui/TMForm.h"
#include "ui/qt/QtAppPlatform.h"

#include <QApplication>

namespace orvanta {

int RunOrvanta(int argc, char **argv, const std::string &lockPath) {
    // Qt needs the application object before any widget exists, so it stays the first local.
    QtApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QtMessageBox boxes;
    ScopedService<MessageBox> boxService(boxes);
    PageHelpService help = WindowHelpPages();
    ScopedService<HelpService> helpService(help);
    QtShellService shell;
    ScopedService<ShellService> shellService(shell);
    QtFontDialog fonts;
    ScopedService<FontDialog> fontService(fonts);
    QtBusyWork busy;
    ScopedService<BusyWork> busyService(busy);
    QtClipboard clipboard;
    ScopedService<Clipboard> clipboardService(clipboard);
    QtLineEditMenus lineEditMenus;
    QtPlatformTexts platformTexts;
    ScopedService<PlatformTexts> platformTextsService(platformTexts);
    LocalSettingsDisk disk;
    // The language comes from a callable, so the locale is looked up only when the settings object
    // calls it.
    IniSettingsFile settings(SettingsFilePaths(), disk, [] {
        return settings_keys::LanguageOfStored(TMForm::GetLangByLocale());
    });
    ScopedService<SettingsFile> settingsService(settings);
    QtPrinterJob printer;
    ScopedService<PrinterJob> printerService(printer);
    // The dialog keeps to the same printer object that is registered above, which must be declared
    // first.
    QtPrintDialog printDialog(&printer);
    ScopedService<PrintDialog> printDialogService(printDialog);
    QtLockFileGuard guard(lockPath.empty() ? QtLockFileGuard::DefaultLockPath()
                                           : QString::fromStdString(lockPath));
    QtFileDialogs fileDialogs;
    ScopedService<FileDialogs> fileDialogService(fileDialogs);
    QtFormHost forms;
    ScopedService<FormHost> formService(forms);
    // The same `boxes` as the registered service, so the owner set by RunMessageLoop reaches the
    // boxes shown through it.
    QtAppPlatform platform(boxes);
    platform.SetFormHost(&forms);
    return wWinMain(guard, platform);
}

} // namespace orvanta
