#include "ui/qt/QtApp.h"

#include "platform/ServiceSlot.h"
#include "platform/qt/QtLockFileGuard.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtPrintDialog.h"
#include "platform/qt/QtPrinterJob.h"
#include "ui/StartUp.h"
#include "ui/qt/QtAppPlatform.h"

#include <QApplication>

namespace orvanta {

int RunOrvanta(int argc, char **argv, const std::string &lockPath) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QtMessageBox boxes;
    ScopedService<MessageBox> boxService(boxes);
    QtPrinterJob printer;
    ScopedService<PrinterJob> printerService(printer);
    QtPrintDialog printDialog(&printer);
    ScopedService<PrintDialog> printDialogService(printDialog);
    QtLockFileGuard guard(lockPath.empty() ? QtLockFileGuard::DefaultLockPath()
                                           : QString::fromStdString(lockPath));
    QtAppPlatform platform(boxes);
    return wWinMain(guard, platform);
}

} // namespace orvanta
