#include "platform/qt/QtMemo.h"

#include <QMimeData>

namespace orvanta {

namespace {

bool HoldsText(const QMimeData *source) {
    return source != nullptr && source->hasText() && !source->text().isEmpty();
}

} // namespace

QtMemo::QtMemo(QWidget *parent) : QPlainTextEdit(parent) {}

bool QtMemo::canInsertFromMimeData(const QMimeData *source) const {
    return HoldsText(source);
}

void QtMemo::insertFromMimeData(const QMimeData *source) {
    if (!HoldsText(source))
        return;
    QMimeData plain;
    plain.setText(source->text());
    QPlainTextEdit::insertFromMimeData(&plain);
}

} // namespace orvanta
