#pragma once
// A menu item's QAction. An item that carries a command follows the command's enabled state and
// shows its short-cut, which only the command's own action takes; an item without a command
// takes its own short-cut. A caption "-" is a separator.

#include "platform/components/TMenuItem.h"

#include <QAction>
#include <QObject>

namespace orvanta {

class QtCommandAdapter;

class QtMenuItemAdapter : public QObject {
public:
    /// `action` shows the item (an entry of a menu, or the action of a sub-menu); `command` is the
    /// adapter of the item's command, or null. With `captionAsText` an "&" of the caption shows
    /// as itself instead of marking a hot key.
    QtMenuItemAdapter(TMenuItem &item, QAction *action, QtCommandAdapter *command,
                      bool captionAsText = false);
    ~QtMenuItemAdapter() override;
    QtMenuItemAdapter(const QtMenuItemAdapter &) = delete;
    QtMenuItemAdapter &operator=(const QtMenuItemAdapter &) = delete;

private:
    void Mirror();

    TMenuItem &item_;
    QAction *action_;
    QtCommandAdapter *command_;
    bool captionAsText_;
};

} // namespace orvanta
