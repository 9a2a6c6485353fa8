#include "ui/qt/QtEditorMenu.h"

#include "platform/components/TComponentText.h"
#include "platform/qt/QtConvert.h"
#include "ui/TMForm.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <string_view>

namespace orvanta {

namespace {

/// An entry: the component whose caption it shows and the command it runs; a separator has
/// neither.
struct Entry {
    std::u16string_view captionOf;
    TCommand TMForm::*command;
};

// The order of a text box's usual menu, without Redo, which the window has no command for.
constexpr Entry kEntries[] = {
    {u"UndoMenuItem", &TMForm::EditUndo1},
    {u"", nullptr},
    {u"CutMenuItem", &TMForm::EditCut1},
    {u"CopyMenuItem", &TMForm::EditCopy1},
    {u"PasteMenuItem", &TMForm::EditPaste1},
    {u"DeleteToolButton", &TMForm::EditDelete1},
    {u"", nullptr},
    {u"SelectAllMenuItem", &TMForm::EditSelectAll1},
};

} // namespace

QMenu *MakeEditorMenu(const TMForm &form, QWidget &window) {
    auto *menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("EditorMenu"));
    for (const Entry &e : kEntries) {
        if (e.command == nullptr) {
            menu->addSeparator();
            continue;
        }
        const TCommand &command = form.*e.command;
        const TComponent *named = form.FindComponent(e.captionOf);
        QString text = named == nullptr ? QString() : ToQString(CaptionOf(*named));
        if (!command.ShortCut().empty()) {
            text += QLatin1Char('\t') + QKeySequence::fromString(ShortCutText(command.ShortCut()),
                                                                 QKeySequence::PortableText)
                                            .toString(QKeySequence::NativeText);
        }
        QAction *entry = menu->addAction(text);
        entry->setObjectName(ToQString(command.Name()));
        entry->setEnabled(command.Enabled());
        // The command's own action runs it, as its menu item and its key do.
        auto *action =
            window.findChild<QAction *>(ToQString(command.Name()), Qt::FindDirectChildrenOnly);
        if (action != nullptr)
            QObject::connect(entry, &QAction::triggered, action, &QAction::trigger);
    }
    return menu;
}

} // namespace orvanta
