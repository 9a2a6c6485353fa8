#include "platform/qt/QtConvert.h"

#include "platform/components/TKeys.h"

#include <QApplication>
#include <QPalette>

namespace orvanta {

QString ToQString(const std::u16string &text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string FromQString(const QString &text) {
    const auto *data = text.utf16();
    return std::u16string(data, data + text.size());
}

namespace {

/// The system colours the window names by number, on the palette's roles.
QColor SystemColor(int number) {
    const QPalette palette = QApplication::palette();
    switch (number) {
    case 0x05:
        return palette.color(QPalette::Base); // window background
    case 0x08:
        return palette.color(QPalette::Text); // window text
    case 0x0C:
        return palette.color(QPalette::Dark); // application work space
    case 0x0D:
        return palette.color(QPalette::Highlight); // highlight
    case 0x0E:
        return palette.color(QPalette::HighlightedText); // highlighted text
    case 0x0F:
        return palette.color(QPalette::Button); // button face
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor ColorFromBgr(int bgr) {
    const auto value = static_cast<unsigned>(bgr);
    if ((value >> 24) == 0xFFU)
        return SystemColor(static_cast<int>(value & 0xFFU));
    return QColor(static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8) & 0xFFU),
                  static_cast<int>((value >> 16) & 0xFFU));
}

QString MapFontFamily(const std::u16string &name) {
    if (name.empty() || name == u"ＭＳ ゴシック" || name == u"MS Gothic") {
        return QString::fromLatin1(kCjkMonoFamily);
    }
    return ToQString(name);
}

QFont FontFromModel(const TFont &font, const QFont &base) {
    QFont result = base;
    if (!font.Name.empty())
        result.setFamily(MapFontFamily(font.Name));
    if (font.Height < 0) {
        result.setPixelSize(-font.Height);
    } else if (font.Size > 0) {
        result.setPointSize(font.Size);
    }
    result.setBold(font.Bold);
    return result;
}

QString ShortCutText(const std::u16string &keys) {
    return ToQString(keys);
}

int VirtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // the same codes
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vkF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Escape:
        return vkEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vkReturn;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return vkOemPlus;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int shift = ssNone;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    return shift;
}

} // namespace orvanta
