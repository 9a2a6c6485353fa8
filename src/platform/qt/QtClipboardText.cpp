#include "platform/qt/QtClipboardText.h"

#include <QGuiApplication>
#include <QMimeData>

namespace orvanta {

bool NamesText(const QStringList &formats) {
    // Qt 6.4 reads text/plain;charset=utf-8 first as text, but its own test for text
    // (QMimeData::hasText) overlooks it: the formats are looked at here instead.
    return formats.contains(QStringLiteral("text/plain")) ||
           formats.contains(QStringLiteral("text/plain;charset=utf-8")) ||
           formats.contains(QStringLiteral("text/uri-list"));
}

QString TextOf(const QMimeData &data) {
    return NamesText(data.formats()) ? data.text() : QString();
}

QString PastedText(QClipboard::Mode mode) {
    // Nothing owns it: Qt hands no data.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    return data == nullptr ? QString() : TextOf(*data);
}

} // namespace orvanta
