// A control's font on its widget: a font of its own (bold, red, another size) shows, and the
// default font again gives the widget back its parent's font and text colour, as a fresh widget
// of the same kind has them; for every kind whose widget mirrors a font.
#include "support/TestSupport.h"

#include "QtTestApp.h"

#include "platform/components/TButton.h"
#include "platform/components/TCheckBox.h"
#include "platform/components/TEdit.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/TLabel.h"
#include "platform/components/TMemo.h"
#include "platform/components/TRadioButton.h"
#include "platform/components/TRadioGroup.h"
#include "platform/components/TStringGrid.h"
#include "platform/qt/QtFormControls.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QPalette>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace orvanta {
namespace {

/// A kind whose model has a font: how to make one and set its font.
struct FontKind {
    const char *name;
    std::function<std::unique_ptr<TComponent>()> make;
    std::function<void(TComponent &, const TFont &)> setFont;
};

template <class Model> FontKind Kind(const char *name) {
    return {name, [name] { return std::make_unique<Model>(Utf8ToU16(name)); },
            [](TComponent &c, const TFont &font) { static_cast<Model &>(c).SetFont(font); }};
}

/// The roles a kind's text may be drawn in, each checked.
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::ButtonText,
                                              QPalette::Text};

TEST(QtFontMirror, TheDefaultFontAgainLeavesEveryKindAsAFreshWidgetUnderItsParent) {
    (void)test::QtApp();
    const FontKind kinds[] = {
        Kind<TLabel>("Label"),    Kind<TButton>("Button"),     Kind<TCheckBox>("CheckBox"),
        Kind<TEdit>("Edit"),      Kind<TRadioButton>("Radio"), Kind<TRadioGroup>("RadioGroup"),
        Kind<TGroupBox>("Group"), Kind<TMemo>("Memo"),         Kind<TStringGrid>("Grid"),
    };
    const TFont own{u"", -23, 0, 0x0000FF, true}; // bold, red, 23 pixels
    for (const FontKind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<TComponent> fresh = kind.make();
        const std::unique_ptr<TComponent> changed = kind.make();
        {
            // A parent whose look differs from the application's: what a widget of a default
            // font shows comes from here.
            QWidget parent;
            QFont parentFont = parent.font();
            parentFont.setPixelSize(15);
            parentFont.setItalic(true);
            parent.setFont(parentFont);
            QPalette parentPalette = parent.palette();
            for (const QPalette::ColorRole role : kTextRoles)
                parentPalette.setColor(role, QColor(0, 100, 0));
            parent.setPalette(parentPalette);

            QWidget *freshWidget = MakeFormControl(*fresh, &parent);
            QWidget *widget = MakeFormControl(*changed, &parent);
            ASSERT_NE(freshWidget, nullptr);
            ASSERT_NE(widget, nullptr);

            kind.setFont(*changed, own);
            ASSERT_TRUE(widget->font().bold());
            ASSERT_EQ(QFontInfo(widget->font()).pixelSize(), 23);

            kind.setFont(*changed, TFont{});
            EXPECT_EQ(widget->font(), freshWidget->font())
                << widget->font().toString().toStdString() << " where a fresh one has "
                << freshWidget->font().toString().toStdString();
            EXPECT_FALSE(widget->font().bold());
            EXPECT_TRUE(widget->font().italic()) << "the parent's font";
            for (const QPalette::ColorRole role : kTextRoles) {
                EXPECT_EQ(widget->palette().color(role), freshWidget->palette().color(role))
                    << "role " << role << ": "
                    << widget->palette().color(role).name().toStdString();
            }
            EXPECT_EQ(widget->palette(), freshWidget->palette());

            // What is the parent's stays the parent's: a new font of the parent reaches both.
            parentFont.setPixelSize(17);
            parent.setFont(parentFont);
            EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), 17);
            EXPECT_EQ(widget->font(), freshWidget->font());
        }
    }
}

} // namespace
} // namespace orvanta
