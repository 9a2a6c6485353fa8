// Where the main window opens on its screen's free area, offscreen: the frame's place and size
// kept where the frame fits, the client area cut to what the area allows where it does not (on
// one axis or both), and the frame moved in where it reaches past an edge, also where the free
// area starts beside the desktop's panels. The window manager's part is QtWindowFitFramedTest's.
#include "ui/qt/QtMainWindow.h"

#include <gtest/gtest.h>

#include <ostream>

// Rectangles read as "(x, y) w x h" in a failure's message.
inline void PrintTo(const QRect &r, std::ostream *out) {
    *out << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace orvanta {
namespace {

TEST(QtWindowFit, TheFrameOpensInsideTheScreensFreeArea) {
    // A frame with a title bar of 24 and borders of 1 around the design's client area 1500 x 930.
    const QMargins margins(1, 24, 1, 1);
    struct Case {
        const char *name;
        QRect frame;
        QRect area;
        QRect opens;
    };
    const Case cases[] = {
        {"FitsAndStays", {40, 20, 1502, 955}, {0, 0, 1600, 1000}, {40, 20, 1502, 955}},
        {"SmallLaptop", {0, 0, 1502, 955}, {0, 0, 1024, 700}, {0, 0, 1024, 700}},
        {"CommonLaptop", {10, 10, 1502, 955}, {0, 0, 1366, 768}, {0, 0, 1366, 768}},
        {"TooTallOnly", {200, 100, 1502, 955}, {0, 0, 1920, 800}, {200, 0, 1502, 800}},
        {"PastTheRightAndBottomEdges",
         {500, 100, 1502, 955},
         {0, 0, 1600, 1000},
         {98, 45, 1502, 955}},
        {"BesideTheDesktopsPanels", {0, 0, 1502, 955}, {60, 30, 1306, 738}, {60, 30, 1306, 738}},
        {"NoScreenKnown", {0, 0, 1502, 955}, {}, {0, 0, 1502, 955}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QtMainWindow::FrameInside(c.frame, margins, c.area), c.opens);
    }
}

} // namespace
} // namespace orvanta
