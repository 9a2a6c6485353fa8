#pragma once
// The edit kind on QtLineEdit (a QLineEdit that refuses a paste with nothing to paste): the model's
// text, font, alignment, background, length limit and the selections the program makes are shown;
// what the learner types and selects goes back into the model as it happens. A box for numbers only
// refuses typed keys that are no digits (a paste and the program's own texts pass: the dialog
// cleans them). The focus the model asks for is taken.

#include "platform/components/TEdit.h"

#include "platform/qt/QtLineEdit.h"

namespace orvanta {

class QtControlAdapter;

/// Binds the edit box to its widget; the widget owns the adapter.
QtControlAdapter *BindEdit(TEdit &edit, QtLineEdit *widget);

} // namespace orvanta
