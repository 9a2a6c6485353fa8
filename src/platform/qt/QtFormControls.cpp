#include "platform/qt/QtFormControls.h"

#include "platform/components/TCheckBox.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/TLabel.h"
#include "platform/components/TMemo.h"
#include "platform/components/TPanel.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TStringGrid.h"
#include "platform/components/TTimer.h"
#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtKindAdapters.h"
#include "platform/qt/QtMemoAdapter.h"
#include "platform/qt/QtRadioAdapters.h"
#include "platform/qt/QtStringGridAdapter.h"
#include "platform/qt/QtTimerAdapter.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace orvanta {

namespace {

using K = TComponentKind;

/// A container whose children take their design places.
template <class Widget> Widget *MakeContainer(QWidget *parent) {
    auto *w = new Widget(parent);
    new QtAlignLayout(w);
    return w;
}

} // namespace

bool HoldsControls(TComponentKind kind) {
    return kind == K::Panel || kind == K::GroupBox;
}

QWidget *MakeFormControl(TComponent &model, QWidget *parent) {
    switch (model.Kind()) {
    case K::Label: {
        auto *w = new QLabel(parent);
        // A label's text starts at its top, however tall the label is.
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        BindLabel(static_cast<TLabel &>(model), w);
        return w;
    }
    case K::Button: {
        auto *w = new QPushButton(parent);
        BindButton(static_cast<TButton &>(model), w);
        return w;
    }
    case K::CheckBox: {
        auto *w = new QCheckBox(parent);
        BindCheckBox(static_cast<TCheckBox &>(model), w);
        return w;
    }
    case K::RadioButton: {
        auto *w = new QRadioButton(parent);
        BindRadioButton(static_cast<TRadioButton &>(model), w);
        return w;
    }
    case K::RadioGroup: {
        auto *w = new QGroupBox(parent);
        BindRadioGroup(static_cast<TRadioGroup &>(model), w);
        return w;
    }
    case K::GroupBox: {
        auto *w = MakeContainer<QGroupBox>(parent);
        BindGroupBox(static_cast<TGroupBox &>(model), w);
        return w;
    }
    case K::Panel: {
        auto *w = MakeContainer<QWidget>(parent);
        BindPanel(static_cast<TPanel &>(model), w);
        return w;
    }
    case K::Memo: {
        auto *w = new QPlainTextEdit(parent);
        new QtMemoAdapter(static_cast<TMemo &>(model), w);
        return w;
    }
    case K::StringGrid: {
        auto *w = new QTableView(parent);
        new QtStringGridAdapter(static_cast<TStringGrid &>(model), w);
        return w;
    }
    case K::StatusBar: {
        auto *w = new QStatusBar(parent);
        BindStatusBar(static_cast<TStatusBar &>(model), w);
        return w;
    }
    case K::Timer:
        new QtTimerAdapter(static_cast<TTimer &>(model), parent);
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace orvanta
