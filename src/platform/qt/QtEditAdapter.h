#pragma once
// The edit kind on QLineEdit: the model's text, font, length limit, alignment and background are
// shown; what the learner types goes back into the model as it is typed.

#include "platform/components/TEdit.h"

#include <QLineEdit>

namespace orvanta {

class QtControlAdapter;

/// Binds the edit box to its widget; the widget owns the adapter.
QtControlAdapter *BindEdit(TEdit &edit, QLineEdit *widget);

} // namespace orvanta
