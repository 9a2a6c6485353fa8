#pragma once
// The one place where a form's component becomes its widget: a switch on the component's kind
// that makes the Qt widget and binds it through the kind's adapter. Every form's view makes its
// controls here, and the main window its text areas (the memos and the edits), so each memo is a
// `QtMemo` that refuses a paste without text; a new kind adds one case and its adapter.

#include "platform/components/TComponent.h"

#include <QWidget>

namespace orvanta {

/// Makes the widget of `model` as a child of `parent` (object name = the component's name) and
/// binds it; a timer gets its clock (owned by `parent`) and no widget. Null for a component
/// without a widget of its own (a timer, a command, the hint events).
QWidget *MakeFormControl(TComponent &model, QWidget *parent);

/// Whether controls lie on this kind's widget, placed by their design (a panel, a group box).
[[nodiscard]] bool HoldsControls(TComponentKind kind);

} // namespace orvanta
