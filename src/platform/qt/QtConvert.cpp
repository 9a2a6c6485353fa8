/*
 * Translates values between the models and Qt: texts, colours, fonts, keys and alignments. The
 * functions keep no state of their own, though system colours and the system font are looked up at
 * each call and so follow the desktop's current settings. Font conversion is layered: WidgetFontOf
 * relies on FontFromModel, which relies on MapFontFamily.
 */
#include "platform/qt/QtConvert.h"

#include "platform/components/FontFaces.h"
#include "platform/components/TKeys.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

#include <utility>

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
    case 0x17:
        return palette.color(QPalette::ToolTipText); // a tool tip's text
    case 0x18:
        return palette.color(QPalette::ToolTipBase); // a tool tip's background
    default:
        // A number without a case of its own gets the window colour, so the caller still has a
        // usable colour.
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor ColorFromBgr(int bgr) {
    const auto value = static_cast<unsigned>(bgr);
    // The cast to unsigned lets the shift bring down the top byte without sign extension. For
    // 0xFF00000F the top byte is 0xFF, so the low byte 0x0F picks the button face.
    if ((value >> 24) == 0xFFU)
        return SystemColor(static_cast<int>(value & 0xFFU));
    // Red is the lowest byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8) & 0xFFU),
                  static_cast<int>((value >> 16) & 0xFFU));
}

QString MapFontFamily(const std::u16string &name) {
    // An empty name counts as the fixed-width face here. FontFromModel tests for an empty name
    // first, so there the base font's family stays instead.
    if (name.empty() || name == font_face::kJapaneseFixed ||
        name == font_face::kJapaneseFixedLatin) {
        return QString::fromLatin1(kCjkMonoFamily);
    }
    if (name == font_face::kJapaneseProportional || name == u"MS PGothic")
        return QString::fromLatin1(kCjkPropFamily);
    if (name == font_face::kLatinSans)
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return ToQString(name);
}

QFont FontFromModel(const TFont &font, const QFont &base) {
    QFont result = base;
    if (!font.Name.empty())
        result.setFamily(MapFontFamily(font.Name));
    // A negative Height wins over Size: Height -16 with Size 10 gives 16 pixels. A positive Height
    // is ignored, and when neither field applies the base font's size stays.
    if (font.Height < 0) {
        result.setPixelSize(-font.Height);
    } else if (font.Size > 0) {
        result.setPointSize(font.Size);
    }
    // Written even when false, so a bold base does not make the result bold.
    result.setBold(font.Bold);
    return result;
}

QFont WidgetFontOf(const TFont &font) {
    // A QFont made empty resolves nothing of its own: what FontFromModel leaves unset stays open.
    return font == TFont{} ? QFont() : FontFromModel(font, QFont());
}

// The text passes unchanged, so the models must spell short-cuts in the portable form that
// QtCommandAdapter::Mirror parses.
QString ShortCutText(const std::u16string &keys) {
    return ToQString(keys);
}

namespace {

/// The keys whose numbers differ from Qt's (the letters and digits have the same).
constexpr std::pair<int, int> kVirtualKeys[] = {
    {Qt::Key_Return, vkReturn},
    {Qt::Key_Enter, vkReturn},
    {Qt::Key_Escape, vkEscape},
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Space, 32},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Delete, 46},
    // The key of the comment toggle: ";" on a Japanese keyboard, "=" (shifted "+") on a US one.
    {Qt::Key_Plus, vkOemPlus},
    {Qt::Key_Equal, vkOemPlus},
    {Qt::Key_Semicolon, vkOemPlus},
};

} // namespace

int VirtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // The function keys are consecutive in Qt, so the distance from F1 carries over: F5 becomes
    // vkF1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return vkF1 + (qtKey - Qt::Key_F1);
    // Several Qt keys may share one number, as Return and Enter do, so the result cannot be turned
    // back into a single Qt key.
    for (const auto &[qt, vk] : kVirtualKeys) {
        if (qt == qtKey)
            return vk;
    }
    return 0;
}

int ShiftFlagsOf(Qt::KeyboardModifiers modifiers) {
    // Only Shift, Alt and Ctrl are carried over; other modifiers, such as the keypad's, are
    // dropped. Ctrl+Shift gives ssShift | ssCtrl.
    int flags = ssNone;
    if (modifiers.testFlag(Qt::ShiftModifier))
        flags |= ssShift;
    if (modifiers.testFlag(Qt::AltModifier))
        flags |= ssAlt;
    if (modifiers.testFlag(Qt::ControlModifier))
        flags |= ssCtrl;
    return flags;
}

Qt::Alignment HorizontalOf(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::taRightJustify:
        return Qt::AlignRight;
    case TAlignment::taCenter:
        return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace orvanta
