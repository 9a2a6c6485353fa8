#pragma once
// The one place where a component becomes its widget: a switch on the component's kind that makes
// the Qt widget and binds it through the kind's adapter. Every form's view makes its controls
// here, and so does the main window (what is its own, such as its labels' vertical centring and
// its grids' scroll bars, it sets on the widgets made here). So a fix to a kind is made once:
// each memo is a `QtMemo` and each edit a `QtLineEdit`, which refuse a paste without text. A new
// kind adds one case (the switch names every kind) and its adapter.

#include "platform/components/TComponent.h"

#include <QWidget>

namespace orvanta {

/// Makes the widget of `model` as a child of `parent` (object name = the component's name) and
/// binds it; a timer gets its clock (owned by `parent`) and no widget. Null for a component
/// without a widget of its own (a timer, a command, the hint events). A label's text starts at
/// its top.
QWidget *MakeFormControl(TComponent &model, QWidget *parent);

/// Whether controls lie on this kind's widget, placed by their design (a panel, a group box).
[[nodiscard]] bool HoldsControls(TComponentKind kind);

} // namespace orvanta
