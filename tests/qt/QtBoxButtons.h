#pragma once
// The buttons a learner sees on a question box: the box is shown for real, its button texts read
// once it is the modal widget, and it is closed with the button the test names.

#include "platform/MessageBox.h"
#include "platform/qt/QtDesktopServices.h"
#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace orvanta::test {

/// The sorted texts of the buttons of a question box with `buttons`, shown while the language is
/// `lang` and closed with `closeWith`; the box's answer goes to `answer`.
inline std::vector<QString> QuestionBoxButtonTexts(QtPlatformTexts &texts, Language lang,
                                                   MsgBoxButtons buttons,
                                                   QMessageBox::StandardButton closeWith,
                                                   MsgBoxAnswer &answer) {
    texts.SetLanguage(lang);
    std::vector<QString> seen;
    QTimer::singleShot(0, [&seen, closeWith] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        for (QAbstractButton *button : box->buttons())
            seen.push_back(button->text());
        box->done(closeWith);
    });
    QtMessageBox boxes;
    answer = boxes.Show(u"?", u"", MsgBoxKind::Question, buttons);
    std::sort(seen.begin(), seen.end());
    return seen;
}

} // namespace orvanta::test
