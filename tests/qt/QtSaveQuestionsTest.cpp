// The question about a changed text in the real window, answered on the real box: its Yes and No
// buttons, the Esc key and the box's close button, before the window's close, New, Open and a
// recent open; and the box's three buttons in either language.

#include "support/TestSupport.h"

#include "QtBoxButtons.h"
#include "QtWindowFixture.h"

#include "support/TempFolder.h"

#include "platform/FileDialogs.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDesktopServices.h"
#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace orvanta {
namespace {

/// How the learner answers a box.
enum class Reply { YesButton, NoButton, EscKey, CloseButton };

/// Answers every message box that `action` shows by `reply`; the buttons of each box.
std::vector<QMessageBox::StandardButtons> ReplyToBoxes(Reply reply,
                                                       const std::function<void()> &action) {
    std::vector<QMessageBox::StandardButtons> seen;
    // A zero timer runs inside the box's own event loop, as soon as the box waits for an answer.
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&seen, reply] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        if (seen.size() >= 3) { // a box that will not go away: end it rather than the test
            box->done(QMessageBox::Cancel);
            return;
        }
        seen.push_back(box->standardButtons());
        // A box without the button (one the test did not mean) fails the test by its text.
        const auto press = [box](QMessageBox::StandardButton which) {
            if (QAbstractButton *button = box->button(which)) {
                button->click();
                return;
            }
            ADD_FAILURE() << "a box without the button the test presses: "
                          << box->text().toStdString();
            box->done(QMessageBox::Cancel);
        };
        switch (reply) {
        case Reply::YesButton:
            press(QMessageBox::Yes);
            break;
        case Reply::NoButton:
            press(QMessageBox::No);
            break;
        case Reply::EscKey:
            QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box,
                            Qt::Key_Escape);
            break;
        case Reply::CloseButton:
            (void)box->close(); // what the title bar's close button asks of the box
            break;
        }
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}

TEST(QtSaveQuestions, YesSavesNoDropsAndEscOrTheCloseButtonKeepsEverything) {
    struct Command {
        const char *name;
        const char *item; ///< the menu item clicked; none for the window's close
        bool opensB;      ///< going on, the editor holds b.txt (else an empty new text)
    };
    const Command commands[] = {
        {"Close", nullptr, false},
        {"New", "FileNewMenuItem", false},
        {"Open", "FileOpenMenuItem", true},
        {"Recent", "DropDownMenuItem1", true},
    };
    struct Answer {
        const char *name;
        Reply reply;
        bool goesOn;
        const char *aBytes; ///< SRC/a.txt afterwards
    };
    const Answer answers[] = {
        {"Yes", Reply::YesButton, true, "; new\n"},
        {"No", Reply::NoButton, true, "; old\n"},
        {"Esc", Reply::EscKey, false, "; old\n"},
        {"CloseButton", Reply::CloseButton, false, "; old\n"},
    };
    const test::TempFolder folder;
    const auto at = [&folder](const char *below) { return Utf8ToU16(folder / below); };
    TMForm::CurrentDirSource = [&folder] { return Utf8ToU16(folder.Path().string()); };
    QtMessageBox boxes;
    ScopedService<MessageBox> boxSlot(boxes);
    for (const Command &c : commands) {
        for (const Answer &a : answers) {
            SCOPED_TRACE(std::string(c.name) + " " + a.name);
            std::filesystem::create_directories(folder.Path() / "SRC");
            test::WriteBytes(folder / "SRC/a.txt", "; old\n");
            test::WriteBytes(folder / "SRC/b.txt", "; other\n");
            MemorySettingsStore store;
            store.WriteString(u"MForm", u"Lang", u"ENU");
            store.WriteString(u"Last", u"FileName", at("SRC/a.txt"));
            store.WriteString(u"File", u"FilenameAtPresent", at("SRC/a.txt"));
            store.WriteString(u"OpenMenuItems", u"0", at("SRC/a.txt"));
            store.WriteString(u"OpenMenuItems", u"1", at("SRC/b.txt"));
            MemorySettingsFile file(store);
            ScopedService<SettingsFile> fileSlot(file);
            ScriptedFileDialogs dialogs;
            dialogs.ScriptAnswer(at("SRC/b.txt")); // what Open chooses, once it asks
            ScopedService<FileDialogs> dialogSlot(dialogs);
            TMForm::FirstPaintKazu = 0; // every start has its first paint

            (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
                for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
                    QApplication::processEvents();
                auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
                ASSERT_NE(editor, nullptr);
                ASSERT_EQ(editor->toPlainText(), QStringLiteral("; old"));
                editor->selectAll();
                QTest::keyClicks(editor, QStringLiteral("; new"));
                ASSERT_TRUE(form.TextNeedsSaving());

                const auto seen = ReplyToBoxes(a.reply, [&] {
                    if (c.item == nullptr)
                        (void)window.close();
                    else
                        window.findChild<QAction *>(QString::fromLatin1(c.item))->trigger();
                    QApplication::processEvents();
                });
                ASSERT_EQ(seen.size(), 1u);
                EXPECT_EQ(seen[0], QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                EXPECT_EQ(test::ReadBytes(folder / "SRC/a.txt"), a.aBytes);
                EXPECT_EQ(test::ReadBytes(folder / "SRC/b.txt"), "; other\n");
                const bool closes = a.goesOn && c.item == nullptr;
                EXPECT_EQ(window.isVisible(), !closes);
                if (!a.goesOn) {
                    EXPECT_EQ(editor->toPlainText(), QStringLiteral("; new"));
                    EXPECT_TRUE(form.TextNeedsSaving());
                    EXPECT_EQ(form.GetFileNameAtPresent(), at("SRC/a.txt"));
                    EXPECT_TRUE(dialogs.Calls().empty());
                } else if (!closes) {
                    EXPECT_EQ(editor->toPlainText(),
                              c.opensB ? QStringLiteral("; other") : QString());
                    EXPECT_EQ(form.GetFileNameAtPresent(),
                              at(c.opensB ? "SRC/b.txt" : "SRC/Untitled.txt"));
                }
            });
        }
    }
    TMForm::CurrentDirSource = nullptr;
}

/// The texts of the buttons of the Yes/No/Cancel box shown while the language is `lang`.
std::vector<QString> YesNoCancelButtonTexts(QtPlatformTexts &texts, Language lang) {
    MsgBoxAnswer answer = MsgBoxAnswer::Ok;
    std::vector<QString> seen = test::QuestionBoxButtonTexts(
        texts, lang, MsgBoxButtons::YesNoCancel, QMessageBox::Cancel, answer);
    EXPECT_EQ(answer, MsgBoxAnswer::Cancel);
    return seen;
}

TEST(QtSaveQuestions, TheBoxsCancelButtonSpeaksTheWindowsLanguage) {
    (void)test::QtApp();
    QtPlatformTexts texts;
    const std::vector<QString> japanese = YesNoCancelButtonTexts(texts, Language::Japanese);
    ASSERT_EQ(japanese.size(), 3u);
    for (const QString &text : japanese)
        EXPECT_FALSE(text.contains(QStringLiteral("Yes")) || text.contains(QStringLiteral("No")) ||
                     text.contains(QStringLiteral("Cancel")))
            << text.toStdString();
    EXPECT_EQ(YesNoCancelButtonTexts(texts, Language::English),
              (std::vector<QString>{QStringLiteral("&No"), QStringLiteral("&Yes"),
                                    QStringLiteral("Cancel")}));
}

} // namespace
} // namespace orvanta
