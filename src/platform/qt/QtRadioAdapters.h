#pragma once
// The radio kinds on Qt: a radio button on QRadioButton, a radio group on a QGroupBox holding
// one QRadioButton per item ("<group name>_<index>"), laid out in the group's columns. A click
// goes to the model, which decides the choice; the widgets then show the model's choice again.

#include "platform/components/TRadioButton.h"
#include "platform/components/TRadioGroup.h"

#include <QGroupBox>
#include <QRadioButton>

namespace orvanta {

class QtControlAdapter;

/// A radio button: caption, font, check; a click and a mouse press reach the model.
QtControlAdapter *BindRadioButton(TRadioButton &radio, QRadioButton *widget);
/// A radio group: caption, font, items with their hints, columns and the chosen item.
QtControlAdapter *BindRadioGroup(TRadioGroup &group, QGroupBox *widget);

/// The object name of item `index`'s button of a radio group.
[[nodiscard]] QString RadioItemName(const TRadioGroup &group, int index);

} // namespace orvanta
