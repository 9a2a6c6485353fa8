#include "platform/qt/QtDesktopServices.h"

#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDialog>
#include <QFontInfo>
#include <QUrl>

namespace orvanta {

bool QtShellService::Open(const std::u16string &address, bool /*maximised*/) {
    // The browser decides the size of its own window.
    const QString text = ToQString(address);
    const QString filePrefix = QStringLiteral("file://");
    const QUrl url = text.startsWith(filePrefix) ? QUrl::fromLocalFile(text.mid(filePrefix.size()))
                                                 : QUrl(text);
    return QDesktopServices::openUrl(url);
}

bool QtFontDialog::Execute(TFont &font) {
    bool ok = false;
    const QFont start = FontFromModel(font, QFont());
    const QFont chosen = QFontDialog::getFont(&ok, start, QApplication::activeWindow());
    if (!ok)
        return false;
    font.Name = FromQString(chosen.family());
    font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : QFontInfo(chosen).pointSize();
    font.Height = 0;
    font.Bold = chosen.bold();
    return true;
}

} // namespace orvanta
