/*
 * Turns a form's component into a live Qt control. A switch on the component's kind picks three
 * things that must agree: the widget class, the model class and the bind function that links the
 * two. Two small templates then create the widget on the given parent and run the bind, one for
 * plain controls and one for containers, which also get a layout. `QtFormView::BuildControls`
 * calls in here for each component, adds the returned widget to the parent's layout, and recurses
 * where `HoldsControls` says so.
 */
#include "platform/qt/QtFormControls.h"

#include "platform/components/TCheckBox.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/TLabel.h"
#include "platform/components/TMemo.h"
#include "platform/components/TPanel.h"
#include "platform/components/TSplitter.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TStringGrid.h"
#include "platform/components/TTimer.h"
#include "platform/components/TTrackBar.h"
#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtEditAdapter.h"
#include "platform/qt/QtGroupBox.h"
#include "platform/qt/QtKindAdapters.h"
#include "platform/qt/QtLabel.h"
#include "platform/qt/QtLineEdit.h"
#include "platform/qt/QtMemo.h"
#include "platform/qt/QtMemoAdapter.h"
#include "platform/qt/QtRadioAdapters.h"
#include "platform/qt/QtSplitterBar.h"
#include "platform/qt/QtStatusBar.h"
#include "platform/qt/QtStringGridAdapter.h"
#include "platform/qt/QtTimerAdapter.h"
#include "platform/qt/QtTrackBar.h"

#include <QPushButton>
#include <QTableView>

namespace orvanta {

namespace {

using K = TComponentKind;

/// The kind's widget made on `parent` and bound to the model through the kind's adapter.
template <class Widget, class Model, class Bind>
QWidget *Bound(TComponent &model, QWidget *parent, Bind bind) {
    auto *w = new Widget(parent);
    // The cast is unchecked: only the pairing of kind and model class in the switch makes it
    // valid. A case naming the wrong class can still compile, and then has undefined behaviour.
    bind(static_cast<Model &>(model), w);
    return w;
}

/// A container: the controls on it take their design places.
template <class Widget, class Model, class Bind>
QWidget *Holding(TComponent &model, QWidget *parent, Bind bind) {
    auto *w = new Widget(parent);
    // The layout must exist before children are built, because `QtFormView::BuildControls` calls
    // `container->layout()->addWidget` without a null check.
    new QtAlignLayout(w);
    bind(static_cast<Model &>(model), w);
    return w;
}

/// A label's text starts at its top, however tall the label is.
void BindFormLabel(TLabel &label, QLabel *w) {
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BindLabel(label, w);
}

// Gives an adapter that binds in its constructor the call shape `bind(model, widget)` that `Bound`
// expects.
void BindMemo(TMemo &memo, QtMemo *w) {
    new QtMemoAdapter(memo, w);
}

void BindGrid(TStringGrid &grid, QTableView *w) {
    new QtStringGridAdapter(grid, w);
}

} // namespace

// Must name the same kinds that `MakeFormControl` makes through `Holding`. A radio group stays out
// although its widget is a `QtGroupBox`: its buttons are parts of the control, not components, and
// the tab chain collects them separately.
bool HoldsControls(TComponentKind kind) {
    return kind == K::Panel || kind == K::GroupBox;
}

QWidget *MakeFormControl(TComponent &model, QWidget *parent) {
    switch (model.Kind()) {
    case K::Label:
        return Bound<QtLabel, TLabel>(model, parent, BindFormLabel);
    case K::Image:
        return Bound<QLabel, TImage>(model, parent, BindImage);
    case K::Button:
        return Bound<QPushButton, TButton>(model, parent, BindButton);
    case K::CheckBox:
        return Bound<QCheckBox, TCheckBox>(model, parent, BindCheckBox);
    case K::RadioButton:
        return Bound<QRadioButton, TRadioButton>(model, parent, BindRadioButton);
    case K::RadioGroup:
        return Bound<QtGroupBox, TRadioGroup>(model, parent, BindRadioGroup);
    case K::Edit:
        return Bound<QtLineEdit, TEdit>(model, parent, BindEdit);
    case K::Memo:
        return Bound<QtMemo, TMemo>(model, parent, BindMemo);
    case K::StringGrid:
        return Bound<QTableView, TStringGrid>(model, parent, BindGrid);
    case K::StatusBar:
        return Bound<QtStatusBar, TStatusBar>(model, parent, BindStatusBar);
    case K::TrackBar:
        return Bound<QtTrackBar, TTrackBar>(model, parent, BindTrackBar);
    case K::Splitter:
        return Bound<QtSplitterBar, TSplitter>(model, parent, BindSplitter);
    case K::GroupBox:
        return Holding<QtGroupBox, TGroupBox>(model, parent, BindGroupBox);
    case K::Panel:
        return Holding<QWidget, TPanel>(model, parent, BindPanel);
    case K::Timer:
        // With null returned, the form view skips the timer, so it gets no layout place and no tab
        // stop.
        new QtTimerAdapter(static_cast<TTimer &>(model), parent);
        return nullptr;
    // Made elsewhere (the main window's menus, tool bar and commands) or without a face.
    case K::Command:
    case K::MenuItem:
    case K::PopupMenu:
    case K::ToolButton:
    case K::Dialog:
    case K::Other:
    case K::Form:
        return nullptr;
    }
    // Reached only if the kind holds a value outside the cases above. With no `default`, a
    // compiler that warns about unhandled enumerators can point out a newly added kind.
    return nullptr;
}

} // namespace orvanta
