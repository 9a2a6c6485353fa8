#pragma once
// The text a paste brings, asked of the desktop with as few requests as can be. On X11 each
// request is a round trip to the program that owns the clipboard (or the X selection), which may
// hang, and Qt then waits 5 s for it. The formats are asked once (Qt keeps them once answered)
// and the text is read only when they name some: an owner that does not answer costs one wait,
// and the paste brings nothing.

#include <QClipboard>
#include <QString>
#include <QStringList>

class QMimeData;

namespace orvanta {

/// Whether `formats` hold text as Qt reads text: plain text in any of the desktop's names for it
/// (on X11 UTF8_STRING, STRING, TEXT... are named text/plain), plain text in UTF-8, or addresses
/// (their text is the list of them).
[[nodiscard]] bool NamesText(const QStringList &formats);

/// The text of `data`; empty when its formats name none.
[[nodiscard]] QString TextOf(const QMimeData &data);

/// The text a paste from `mode` brings; empty when nothing owns it, it holds no text or its owner
/// does not answer.
[[nodiscard]] QString PastedText(QClipboard::Mode mode);

} // namespace orvanta
