/*
 * Carries out the platform services with Qt's application-wide facilities. The classes work
 * independently of one another, and texts and fonts cross between the models and Qt through the
 * conversions in QtConvert. Only QtPlatformTexts keeps state: whether its translation was loaded
 * and whether it is installed now.
 */
#include "platform/qt/QtDesktopServices.h"

#include "platform/qt/QtClipboardText.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFontDialog>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QUrl>

namespace orvanta {

bool QtShellService::Open(const std::u16string &address, bool /*maximised*/) {
    // The browser decides the size of its own window.
    const QString text = ToQString(address);
    const QString filePrefix = QStringLiteral("file://");
    const QUrl url =
        text.startsWith(filePrefix) ? QUrl::fromLocalFile(text.mid(filePrefix.size())) : QUrl(text);
    return QDesktopServices::openUrl(url);
}

bool QtFontDialog::Execute(TFont &font) {
    bool ok = false;
    const QFont start = FontFromModel(font, QFont());
    const QFont chosen = QFontDialog::getFont(&ok, start, QApplication::activeWindow());
    // Cancelling leaves the caller's font untouched.
    if (!ok)
        return false;
    font.Name = FromQString(chosen.family());
    // A font sized in pixels reports a point size of -1, so QFontInfo supplies the size in points.
    font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : QFontInfo(chosen).pointSize();
    // FontFromModel prefers a negative Height, so an old one left here would override the size
    // just chosen.
    font.Height = 0;
    font.Bold = chosen.bold();
    return true;
}

void QtBusyWork::Begin() {
    // Qt stacks override cursors, so each Begin needs its own End; nested work keeps the wait
    // cursor until the outermost End.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtBusyWork::End() {
    QApplication::restoreOverrideCursor();
}

void QtBusyWork::PumpPaints() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool QtClipboard::SetText(const std::u16string &text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString written = ToQString(text);
    clipboard->setText(written);
    return clipboard->text() == written;
}

std::u16string QtClipboard::Text() const {
    return FromQString(PastedText(QClipboard::Clipboard));
}

void QtPlatformTexts::SetLanguage(Language lang) {
    if (lang == Language::Japanese && !installed_) {
        // A successful load is kept for later switches, while a failed one is tried again at the
        // next request for Japanese.
        if (!loaded_) {
            loaded_ = translator_.load(QStringLiteral("qtbase_ja"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
        // Without the translation on this desktop Qt's texts stay English.
        if (loaded_)
            installed_ = QCoreApplication::installTranslator(&translator_);
    } else if (lang == Language::English && installed_) {
        (void)QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
    }
}

} // namespace orvanta
