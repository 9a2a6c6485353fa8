#include "ui/qt/QtApp.h"

#include "platform/IniSettingsFile.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsLocation.h"
#include "platform/qt/QtDesktopServices.h"
#include "platform/qt/QtLockFileGuard.h"
#include "platform/qt/QtMessageBox.h"
#include "ui/StartUp.h"
#include "ui/TMForm.h"
#include "ui/qt/QtAppPlatform.h"

#include <QApplication>

namespace orvanta {

int RunOrvanta(int argc, char **argv, const std::string &lockPath) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QtMessageBox boxes;
    ScopedService<MessageBox> boxService(boxes);
    QtHelpService help;
    ScopedService<HelpService> helpService(help);
    QtShellService shell;
    ScopedService<ShellService> shellService(shell);
    QtFontDialog fonts;
    ScopedService<FontDialog> fontService(fonts);
    LocalSettingsDisk disk;
    IniSettingsFile settings(SettingsFilePath(), disk,
                             [] { return TMForm::GetLangByLocale() == u"JPN"; });
    ScopedService<SettingsFile> settingsService(settings);
    QtLockFileGuard guard(lockPath.empty() ? QtLockFileGuard::DefaultLockPath()
                                           : QString::fromStdString(lockPath));
    QtAppPlatform platform(boxes);
    return wWinMain(guard, platform);
}

} // namespace orvanta
