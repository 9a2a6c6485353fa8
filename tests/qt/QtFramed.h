#pragma once
// What the tests under a real window manager share: how long a frame may take to come, whether a
// window has one yet, and places and sizes read as numbers in a failure's message.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <ostream>

inline void PrintTo(const QPoint &p, std::ostream *out) {
    *out << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QRect &r, std::ostream *out) {
    *out << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
inline void PrintTo(const QSize &s, std::ostream *out) {
    *out << s.width() << " x " << s.height();
}

namespace orvanta::test {

/// The longest the window manager may take to frame, move or hide a window and the window to fit
/// itself to the frame; a window where it belongs ends each wait at once.
inline constexpr int kWindowManagerMsec = 5000;

/// Shown, with the frame the window manager has told of.
inline bool Framed(const QWidget &w) {
    return w.isVisible() && w.frameGeometry() != w.geometry();
}

} // namespace orvanta::test
