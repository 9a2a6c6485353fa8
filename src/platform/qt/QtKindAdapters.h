#pragma once
// One binding per control kind: each makes the common control adapter with the kind's own
// mirror and forwards the user's changes (a tick, a click, a moved thumb) to the model.

#include "platform/components/TButton.h"
#include "platform/components/TCheckBox.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/TImage.h"
#include "platform/components/TLabel.h"
#include "platform/components/TPanel.h"
#include "platform/components/TSplitter.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TTrackBar.h"
#include "platform/qt/QtStatusBar.h"
#include "platform/qt/QtTrackBar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QSlider>
#include <QStatusBar>
#include <QWidget>

namespace orvanta {

class QtControlAdapter;

/// The model's font (and its colour on `textRole`) on a widget; the default font gives the widget
/// back its parent's font and text colour, whatever it showed before.
void MirrorFont(QWidget *widget, const TFont &font, QPalette::ColorRole textRole);
/// Only the colour of the model's font on `textRole`: the parent's for the default font.
void MirrorTextColour(QWidget *widget, const TFont &font, QPalette::ColorRole textRole);
/// A background colour; kClNone lets the parent's show through.
void MirrorBackground(QWidget *widget, int bgr);
/// A text's place between a control's edges, as Qt's horizontal alignment.
[[nodiscard]] Qt::Alignment HorizontalOf(TAlignment alignment);

/// A panel: colour, caption (drawn centred when not empty) and placement.
QtControlAdapter *BindPanel(TPanel &panel, QWidget *widget);
QtControlAdapter *BindGroupBox(TGroupBox &box, QGroupBox *widget);
/// A label: caption, font (colour as BGR), alignment, wrapping, background and pointer; the
/// mouse's coming, going and clicks go to the model.
QtControlAdapter *BindLabel(TLabel &label, QLabel *widget);
/// A picture drawn at the control's size; a double click goes to the model.
QtControlAdapter *BindImage(TImage &image, QLabel *widget);
/// A check box: the user's tick goes to the model.
QtControlAdapter *BindCheckBox(TCheckBox &box, QCheckBox *widget);
/// A button: the click runs the model's click; a default button shows as one.
QtControlAdapter *BindButton(TButton &button, QAbstractButton *widget);
/// A status bar: its panels as labels side by side, or the simple text (whole in the tooltip
/// where the bar shortens it).
QtControlAdapter *BindStatusBar(TStatusBar &bar, QtStatusBar *widget);
/// The track bar: range, position, selection band and step sizes; the user's move goes to the
/// model.
QtControlAdapter *BindTrackBar(TTrackBar &bar, QtTrackBar *widget);
/// A splitter bar: dragging it resizes the control placed before it on the same edge.
QtControlAdapter *BindSplitter(TSplitter &splitter, QWidget *widget);

} // namespace orvanta
