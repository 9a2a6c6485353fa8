/*
 * Pins down the conversions between the form model's values and Qt's: colours and fonts go from
 * model to Qt, keys and modifiers from Qt to the model's codes. Most tests walk a table of named
 * cases and trace the name, so a failure tells which row broke. The tests that need a palette or
 * the font database call test::QtApp() first, because Qt serves those through a running
 * application.
 */
#include "support/TestSupport.h"

#include "QtTestApp.h"

#include "platform/components/TKeys.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>

namespace orvanta {
namespace {

TEST(ColorFromBgr, ReadsRedFromTheLowestByte) {
    struct Case {
        const char *name;
        int bgr;
        QColor rgb;
    };
    // The bytes read blue, green, red from the highest down: 0x008000 has 0x80 in the middle, so
    // green 128, while 0x800000 has it on top, so blue 128.
    const Case kCases[] = {
        {"Red", 0x0000FF, QColor(255, 0, 0)},
        {"Green", 0x008000, QColor(0, 128, 0)},
        {"Yellow", 0x00FFFF, QColor(255, 255, 0)},
        {"Navy", 0x800000, QColor(0, 0, 128)},
        {"Black", 0, QColor(0, 0, 0)},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColorFromBgr(c.bgr), c.rgb);
    }
    (void)test::QtApp();
    // A system colour (here the application work space) takes the palette's.
    EXPECT_EQ(ColorFromBgr(static_cast<int>(0xFF00000CU)),
              QApplication::palette().color(QPalette::Dark));
}

TEST(FontFromModel, MapsTheJapaneseDesignFaceAndReadsNegativeHeightsAsPixels) {
    (void)test::QtApp();
    const QFont base = QApplication::font();
    const QFont grid = FontFromModel(TFont{u"ＭＳ ゴシック", -16, 0, 0, true}, base);
    EXPECT_EQ(grid.family().toStdString(), kCjkMonoFamily);
    // family() merely repeats the name asked for; QFontInfo tells which face Qt resolved it to, so
    // this fails where no CJK face is installed.
    EXPECT_TRUE(QFontInfo(grid).family().contains(QStringLiteral("CJK")));
    EXPECT_EQ(grid.pixelSize(), 16);
    EXPECT_TRUE(grid.bold());
    // With a height of 0 the size counts instead, in points: 11 gives pointSize 11.
    const QFont sized = FontFromModel(TFont{u"DejaVu Sans", 0, 11, 0, false}, base);
    EXPECT_EQ(sized.family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(sized.pointSize(), 11);
}

TEST(VirtualKeyOf, NumbersQtsKeysAsTheKeyHandlersTestThem) {
    struct Case {
        const char *name;
        int qtKey;
        int key;
    };
    // Both Enter keys give one code, letters and digits give their own character, and a key
    // outside the mapping gives 0.
    const Case kCases[] = {
        {"Return", Qt::Key_Return, vkReturn},
        {"KeypadEnter", Qt::Key_Enter, vkReturn},
        {"Esc", Qt::Key_Escape, vkEscape},
        {"F1", Qt::Key_F1, vkF1},
        {"F6", Qt::Key_F6, 117},
        {"Letter", Qt::Key_E, 'E'},
        {"Digit", Qt::Key_7, '7'},
        {"Down", Qt::Key_Down, 40},
        {"Unknown", Qt::Key_Home, 0},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VirtualKeyOf(c.qtKey), c.key);
    }
    EXPECT_EQ(ShiftFlagsOf(Qt::ShiftModifier | Qt::ControlModifier), ssShift | ssCtrl);
    EXPECT_EQ(ShiftFlagsOf(Qt::AltModifier), ssAlt);
    EXPECT_EQ(ShiftFlagsOf(Qt::NoModifier), ssNone);
}

TEST(MapFontFamily, GivesTheDialogsDesignFacesFacesThisSystemHas) {
    (void)test::QtApp();
    struct Case {
        const char *name;
        std::u16string design;
        QString family;
    };
    // Asked of the system at run time, since the face that stands in for Tahoma differs between
    // machines.
    const QString sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const Case kCases[] = {
        {"ProportionalJapanese", u"ＭＳ Ｐゴシック", QStringLiteral("Noto Sans CJK JP")},
        {"ProportionalLatinName", u"MS PGothic", QStringLiteral("Noto Sans CJK JP")},
        {"FixedJapanese", u"ＭＳ ゴシック", QStringLiteral("Noto Sans Mono CJK JP")},
        {"Tahoma", u"Tahoma", sans},
        {"Other", u"DejaVu Serif", QStringLiteral("DejaVu Serif")},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MapFontFamily(c.design), c.family);
    }
    // The proportional face is installed: Japanese captions are drawn with it.
    const QFont dialog = FontFromModel(TFont{u"ＭＳ Ｐゴシック", -12, 0, 0, false}, QFont());
    EXPECT_EQ(QFontInfo(dialog).family(), QStringLiteral("Noto Sans CJK JP"));
}

} // namespace
} // namespace orvanta
