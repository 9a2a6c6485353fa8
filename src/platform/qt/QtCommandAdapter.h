#pragma once
// One QAction per command: it carries the command's caption, hint, short-cut, enabled, visible and
// checked state. Menu items and tool buttons of the command follow it through `AddFollower`, so a
// disabled command is disabled everywhere and its short-cut does nothing.

#include "platform/components/TCommand.h"

#include <QAction>
#include <QObject>

#include <functional>
#include <vector>

namespace orvanta {

class QtCommandAdapter : public QObject {
public:
    /// Makes the command's action, a child of `window`, which also takes its short-cut.
    QtCommandAdapter(TCommand &command, QWidget *window);
    ~QtCommandAdapter() override;
    QtCommandAdapter(const QtCommandAdapter &) = delete;
    QtCommandAdapter &operator=(const QtCommandAdapter &) = delete;

    [[nodiscard]] QAction *Action() const { return action_; }
    [[nodiscard]] TCommand &Command() const { return command_; }
    /// Runs `follower` after every change of the command (the menu items and buttons that carry
    /// it).
    void AddFollower(std::function<void()> follower) { followers_.push_back(std::move(follower)); }

private:
    void Mirror();

    TCommand &command_;
    QAction *action_;
    std::vector<std::function<void()>> followers_;
};

/// The tooltip part of a hint ("tooltip|long hint"); the whole text when it has no bar.
[[nodiscard]] QString HintShortPart(const std::u16string &hint);
/// The long part of a hint, shown in the status bar; the whole text when it has no bar.
[[nodiscard]] QString HintLongPart(const std::u16string &hint);

} // namespace orvanta
