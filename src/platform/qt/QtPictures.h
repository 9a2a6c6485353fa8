#pragma once
// The pictures a form's image control names, drawn by the program itself at any size: nothing
// to load, nothing that can go missing.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace orvanta {

/// The picture of that name at `size`: "ProgramIcon" is the program's icon. A null pixmap for an
/// unknown name or an empty size.
[[nodiscard]] QPixmap PictureOf(const QString &name, QSize size);

} // namespace orvanta
