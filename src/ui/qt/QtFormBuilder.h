#pragma once
// Builds the main window's widgets from the models and the window's design (`ui/TMFormDesign.h`)
// and binds each to the model of its name: the menus (from the models' item trees), the tool bar,
// the nested panels with their controls (parents, edges and places as the models hold them), the
// pop-up menus and the timers. Each control and timer is made by the forms' one factory
// (`MakeFormControl`); what only this window has (its labels' vertical centring, its grids' scroll
// bars and least heights, the grids' pop-up menus, the editor's menu of the window's edit
// commands) is set on those widgets after. It writes nothing into the models.

#include <QHash>
#include <QString>

class QMainWindow;
class QWidget;
class QMenu;

namespace orvanta {

class TMForm;
class TComponent;
class TMenuItem;
class QtCommandAdapter;

class QtFormBuilder {
public:
    QtFormBuilder(TMForm &form, QMainWindow &window);

    /// Makes every widget and adapter; the window owns them all.
    void Build();

    /// The command adapters by command name (menus and buttons follow them).
    [[nodiscard]] const QHash<QString, QtCommandAdapter *> &Commands() const { return commands_; }

private:
    void BuildCommands();
    void BuildMenus();
    void AddMenuEntries(QMenu *menu, TMenuItem &item);
    void BuildToolBar();
    void BuildControls();
    void BuildChildren(TComponent *parent, QWidget *container);
    void BuildObjects();

    TMForm &form_;
    QMainWindow &window_;
    QHash<QString, QWidget *> widgets_;
    QHash<QString, QtCommandAdapter *> commands_;
    QHash<QString, QMenu *> popups_;
};

} // namespace orvanta
