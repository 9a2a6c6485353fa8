/*
 * Turns the form's component models into Qt widgets in one fixed run of passes. Commands come
 * first, because menu items and tool buttons look up their adapters by name; menus come next,
 * because drop-down buttons and grids look up the pop-ups; the controls and the objects without a
 * face follow. The three hashes are the shared state between the passes, keyed by component name,
 * and they hold pointers without owning them. A lookup that finds nothing gives null, so a pass
 * run too early would leave things unconnected rather than stop.
 */
#include "ui/qt/QtFormBuilder.h"

#include "platform/qt/QtAlignLayout.h"
#include "platform/qt/QtCommandAdapter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormControls.h"
#include "platform/qt/QtMemo.h"
#include "platform/qt/QtMenuHintTips.h"
#include "platform/qt/QtMenuItemAdapter.h"
#include "platform/qt/QtToolButtonAdapter.h"
#include "ui/TMForm.h"
#include "ui/TMFormDesign.h"
#include "ui/qt/QtEditorMenu.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace orvanta {

namespace {

using K = TComponentKind;

// Null both for an item without a command and for a command that has no adapter yet, so
// BuildCommands has to run before any caller.
QtCommandAdapter *AdapterOf(const QHash<QString, QtCommandAdapter *> &commands,
                            const TCommand *command) {
    return command == nullptr ? nullptr : commands.value(ToQString(command->Name()), nullptr);
}

} // namespace

QtFormBuilder::QtFormBuilder(TMForm &form, QMainWindow &window) : form_(form), window_(window) {}

// Meant for one call per window: a second would add another set of widgets under the same names.
void QtFormBuilder::Build() {
    BuildCommands();
    BuildMenus();
    BuildToolBar();
    BuildControls();
    BuildObjects();
}

void QtFormBuilder::BuildCommands() {
    for (TComponent *c : form_.Components()) {
        if (c->Kind() != K::Command)
            continue;
        // The kind test above is what makes this static_cast valid; the window, as parent, frees
        // the adapter.
        auto *adapter = new QtCommandAdapter(static_cast<TCommand &>(*c), &window_);
        commands_.insert(ToQString(c->Name()), adapter);
    }
}

// Binds the menu's own title entry to `item`, then walks its children. With children A (no items)
// and B (holding C), A becomes a plain action and B a submenu, and the nested call adds C to it.
void QtFormBuilder::AddMenuEntries(QMenu *menu, TMenuItem &item) {
    new QtMenuItemAdapter(item, menu->menuAction(), AdapterOf(commands_, item.Action()));
    menu->setObjectName(ToQString(item.Name()));
    new QtMenuHintTips(menu, &window_, QStringLiteral("StatusBar2"));
    for (TMenuItem *child : item.Items) {
        if (!child->Items.empty()) {
            AddMenuEntries(menu->addMenu(QString()), *child);
        } else {
            new QtMenuItemAdapter(*child, menu->addAction(QString()),
                                  AdapterOf(commands_, child->Action()));
        }
    }
}

void QtFormBuilder::BuildMenus() {
    QMenuBar *bar = window_.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    for (TMenuItem *root : form_.MainMenu)
        AddMenuEntries(bar->addMenu(QString()), *root);
    // Pop-ups are read as flat lists: unlike the main menu, the items of an item are not followed.
    for (TComponent *c : form_.Components()) {
        if (c->Kind() != K::PopupMenu)
            continue;
        auto &popup = static_cast<TPopupMenu &>(*c);
        auto *menu = new QMenu(&window_);
        menu->setObjectName(ToQString(popup.Name()));
        new QtMenuHintTips(menu, &window_, QStringLiteral("StatusBar2"));
        for (TMenuItem *item : popup.Items) {
            new QtMenuItemAdapter(*item, menu->addAction(QString()),
                                  AdapterOf(commands_, item->Action()), !popup.AutoHotkeys);
        }
        popups_.insert(menu->objectName(), menu);
    }
}

void QtFormBuilder::BuildToolBar() {
    auto *bar = new QToolBar(&window_);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    window_.addToolBar(Qt::TopToolBarArea, bar);
    for (const auto &d : DesignToolButtons()) {
        if (d.button == nullptr) {
            bar->addSeparator();
            continue;
        }
        // The design names the button by a pointer to member, so the model is taken straight from
        // the form without a search by name.
        TToolButton *model = &(form_.*d.button);
        auto *button = new QToolButton(bar);
        // In a tool bar a widget is shown or hidden through the action addWidget returns, not
        // through the widget itself, so the adapter gets both.
        QAction *place = bar->addWidget(button);
        new QtToolButtonAdapter(*model, button, AdapterOf(commands_, model->Action()), place);
        if (model->DropdownMenu != nullptr) {
            // Found only because BuildMenus has filled `popups_` already. In this popup mode a
            // click on the button runs its command and only the arrow opens the menu.
            button->setMenu(popups_.value(ToQString(model->DropdownMenu->Name())));
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
}

void QtFormBuilder::BuildControls() {
    auto *client = new QWidget(&window_);
    client->setObjectName(QStringLiteral("MFormClient"));
    // Has to be in place before BuildChildren, which adds each widget to its container's layout.
    new QtAlignLayout(client);
    window_.setCentralWidget(client);
    BuildChildren(nullptr, client);
    // What is the window's own, on the widgets the forms' factory made: its labels' texts stand
    // in the middle of their height (a form's start at the top) and its grids have the scroll
    // bars of its design.
    for (TComponent *c : form_.Components()) {
        if (c->Kind() != K::Label)
            continue;
        // Only the vertical bits are replaced: left and top becomes left and centred. A label that
        // got no widget gives null here and is passed over.
        if (auto *label = qobject_cast<QLabel *>(widgets_.value(ToQString(c->Name()))))
            label->setAlignment((label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter);
    }
    for (const auto &bars : DesignGridScrollBars()) {
        auto *grid =
            qobject_cast<QTableView *>(widgets_.value(ToQString(std::u16string(bars.name))));
        if (grid == nullptr)
            continue;
        grid->setHorizontalScrollBarPolicy(bars.horizontal ? Qt::ScrollBarAsNeeded
                                                           : Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(bars.vertical ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
    }
    // Runs after all controls are made, since a new sibling is stacked on top. Among siblings
    // listed here, the last one lowered ends up at the very bottom.
    for (std::u16string_view name : DesignBeneathSiblings()) {
        if (QWidget *w = widgets_.value(ToQString(std::u16string(name))))
            w->lower();
    }
    for (const auto &d : DesignLeastHeights()) {
        QWidget *w = widgets_.value(ToQString(std::u16string(d.name)));
        auto *grid = qobject_cast<QTableView *>(widgets_.value(ToQString(std::u16string(d.grid))));
        if (w != nullptr && grid != nullptr)
            QtAlignLayout::SetLeastRows(w, grid, d.rows);
    }
    for (const auto &d : DesignGridPopups()) {
        QWidget *grid = widgets_.value(ToQString(std::u16string(d.grid)));
        QMenu *popup = popups_.value(ToQString(std::u16string(d.popup)));
        if (grid == nullptr || popup == nullptr)
            continue;
        // With this policy the grid emits the signal connected below instead of handling the menu
        // request itself.
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(grid, &QWidget::customContextMenuRequested, popup,
                         [grid, popup](const QPoint &at) { popup->popup(grid->mapToGlobal(at)); });
    }
    // The lambda captures the form and the window, not `this`: the main window makes this builder
    // as a temporary, gone once Build returns. Each call makes a new menu, so its entries take the
    // commands' enabled state of that moment.
    if (auto *editor = dynamic_cast<QtMemo *>(widgets_.value(ToQString(form_.Memo.Name())))) {
        editor->SetMenuMaker(
            [&form = form_, &window = window_] { return MakeEditorMenu(form, window); });
    }
}

// Called first with a null parent for the top-level controls, then once for each widget that can
// hold others.
void QtFormBuilder::BuildChildren(TComponent *parent, QWidget *container) {
    // Siblings in the order the window declares them; a splitter goes after the controls on
    // its edge, as it sits on their inner side. The timers belong to the window (BuildObjects).
    std::vector<TComponent *> children;
    for (TComponent *c : form_.Components()) {
        if (c->Parent() == parent && c->Kind() != K::Timer)
            children.push_back(c);
    }
    // Stable, so only the splitters move: panel, splitter, grid becomes panel, grid, splitter,
    // with the order inside both groups kept.
    std::stable_partition(children.begin(), children.end(),
                          [](const TComponent *c) { return c->Kind() != K::Splitter; });
    for (TComponent *model : children) {
        // Every control joins its parent's layout, whatever its alignment now: the views
        // change alignments while the program runs. A component with no face gets no widget.
        QWidget *w = MakeFormControl(*model, container);
        // This skips the recursion too, so controls beneath a component without a widget are not
        // made.
        if (w == nullptr)
            continue;
        container->layout()->addWidget(w);
        // The later steps of BuildControls find widgets through this entry; a second control of
        // the same name would replace the first.
        widgets_.insert(ToQString(model->Name()), w);
        if (HoldsControls(model->Kind()))
            BuildChildren(model, w);
    }
}

void QtFormBuilder::BuildObjects() {
    // Takes the timers of the whole form, whatever their parent, as BuildChildren leaves them all
    // out.
    for (TComponent *c : form_.Components()) {
        if (c->Kind() == K::Timer) {
            (void)MakeFormControl(*c, &window_); // its clock, owned by the window
        } else if (c->Kind() == K::Other || c->Kind() == K::Dialog) {
            // The action list, the dialogs, the application events: no face, only a name.
            auto *object = new QObject(&window_);
            object->setObjectName(ToQString(c->Name()));
        }
    }
}

} // namespace orvanta
