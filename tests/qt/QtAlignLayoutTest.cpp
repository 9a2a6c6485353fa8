/*
 * Checks the rectangles QtAlignLayout gives child widgets and how dragging a QtSplitterBar changes
 * them. Both tests record each widget's alignment and size with SetPlacement, add it to the
 * layout, run setGeometry by hand because the panel is never shown, then read the widgets'
 * geometry back.
 */
#include "support/TestSupport.h"

#include "QtTestApp.h"

#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtSplitterBar.h"

#include <QWidget>

#include <vector>

namespace orvanta {
namespace {

struct Child {
    const char *name;
    TAlign align;
    // Zero where the layout decides the extent: Left and Right give only a width, Top and Bottom
    // only a height, Client neither.
    int width, height;
    QRect expected;
};

// A panel of 300 x 200: the top and bottom controls take whole rows first, then the left and
// right ones share the rest, and the filling control gets what remains; a fixed control keeps
// its place.
TEST(QtAlignLayout, PlacesChildrenEdgeByEdgeInTheOrderTheyWereAdded) {
    (void)test::QtApp();
    // Client comes first yet gets the remainder: 300 - 40 - 30 = 230 wide, 160 - 30 = 130 high.
    // Bottom2, added later, stacks above Bottom at 175 - 15 = 160.
    const std::vector<Child> children = {
        {"Client", TAlign::Client, 0, 0, QRect(40, 30, 230, 130)},
        {"Left", TAlign::Left, 40, 0, QRect(0, 30, 40, 130)},
        {"Bottom", TAlign::Bottom, 0, 25, QRect(0, 175, 300, 25)},
        {"Top", TAlign::Top, 0, 30, QRect(0, 0, 300, 30)},
        {"Bottom2", TAlign::Bottom, 0, 15, QRect(0, 160, 300, 15)},
        {"Right", TAlign::Right, 30, 0, QRect(270, 30, 30, 130)},
        {"Fixed", TAlign::None, 50, 20, QRect(5, 6, 50, 20)},
    };
    QWidget panel;
    auto *layout = new QtAlignLayout(&panel);
    std::vector<QWidget *> widgets;
    for (const Child &c : children) {
        auto *w = new QWidget(&panel);
        // Every child gets position 5, 6, but only Fixed is expected to land there.
        QtAlignLayout::SetPlacement(w, c.align, 5, 6, c.width, c.height);
        layout->addWidget(w);
        widgets.push_back(w);
    }
    panel.resize(300, 200);
    layout->setGeometry(QRect(0, 0, 300, 200));
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(children[i].name);
        EXPECT_EQ(widgets[i]->geometry(), children[i].expected);
    }
}

TEST(QtSplitterBar, DraggingResizesTheControlBeforeItOnTheSameEdge) {
    (void)test::QtApp();
    QWidget panel;
    auto *layout = new QtAlignLayout(&panel);
    auto *editor = new QWidget(&panel);
    QtAlignLayout::SetPlacement(editor, TAlign::Left, 0, 0, 500, 0);
    auto *bar = new QtSplitterBar(&panel);
    QtAlignLayout::SetPlacement(bar, TAlign::Left, 0, 0, 4, 0);
    auto *rest = new QWidget(&panel);
    QtAlignLayout::SetPlacement(rest, TAlign::Client, 0, 0, 0, 0);
    // The bar must follow the editor, since the drag resizes the control before it.
    for (QWidget *w : {editor, static_cast<QWidget *>(bar), rest})
        layout->addWidget(w);
    panel.resize(900, 300);
    layout->setGeometry(QRect(0, 0, 900, 300));

    // Only the horizontal part counts for a left-aligned bar: 500 - 120 = 380.
    bar->DragBy(QPoint(-120, 7));
    layout->setGeometry(QRect(0, 0, 900, 300));
    EXPECT_EQ(editor->width(), 380);
    EXPECT_EQ(bar->x(), 380);
    // Starts after the 4-wide bar, 380 + 4 = 384, leaving 900 - 384 = 516.
    EXPECT_EQ(rest->geometry(), QRect(384, 0, 516, 300));
}

} // namespace
} // namespace orvanta
