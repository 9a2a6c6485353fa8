// Help on a desktop that has no program for HTML pages, offscreen over the real window: the
// desktop's shell is a double that opens nothing, as such a desktop does. The Help button, F1 in a
// dialog and the online support item each show a box, in the window's language, that says why
// nothing opened and names the page's path; nothing is left silent. The help items whose captions
// name a language open that language's page in either window.
#include "support/TestSupport.h"

#include "QtModalShowing.h"
#include "QtTestApp.h"
#include "QtWindowFixture.h"

#include "dialogs/TMryOffsetForm.h"
#include "platform/PageHelpService.h"
#include "platform/ServiceSlot.h"
#include "platform/ShellService.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtMessageBox.h"
#include "ui/SupportLinks.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <string>

namespace orvanta {
namespace {

class QtHelpTest : public testing::Test {
protected:
    QtHelpTest() {
        shell.answer = false;
        TMForm::CurrentDirSource = [] { return Utf8ToU16(ORVANTA_PROJECT_DIR); };
    }
    ~QtHelpTest() override { TMForm::CurrentDirSource = nullptr; }
    QtHelpTest(const QtHelpTest &) = delete;
    QtHelpTest &operator=(const QtHelpTest &) = delete;

    QtFormHost forms;
    ScopedService<FormHost> formSlot{forms};
    QtMessageBox boxes;
    ScopedService<MessageBox> boxSlot{boxes};
    RecordingShellService shell;
    ScopedService<ShellService> shellSlot{shell};
    PageHelpService pages = WindowHelpPages();
    ScopedService<HelpService> helpSlot{pages};
};

/// The box a learner sees for the page `page` of the language folder `folder`.
QString NotOpened(int lang, const char *folder, const char *page) {
    const std::string path =
        std::string(ORVANTA_PROJECT_DIR) + "/Help_html/" + folder + "/" + page + ".html";
    const QString head =
        lang == 1 ? QStringLiteral("The page could not be opened: this desktop has no program "
                                   "that opens it (a web browser for HTML pages).\n"
                                   "Open it in your browser:\n")
                  : QStringLiteral("既定のブラウザが設定されていないため、ページを開けませんでし"
                                   "た。\n"
                                   "次のファイルをブラウザで直接開いてください：\n");
    return head + QString::fromStdString(path);
}

TEST_F(QtHelpTest, WhereTheDesktopOpensNoPageABoxSaysWhyAndNamesThePage) {
    struct Case {
        const char *name;
        int lang;
        const char *folder;
    };
    for (const Case c : {Case{"English", 1, "en"}, Case{"Japanese", 0, "ja"}}) {
        SCOPED_TRACE(c.name);
        (void)test::WithWindow(
            [this, &c](TMForm &form, QtMainWindow &window) {
                boxes.SetOwner(&window);
                c.lang == 1 ? form.OnMenuItemENUClick() : form.OnMenuItemJPNClick();

                // The Help button of the tool bar.
                auto *help = window.findChild<QToolButton *>(QStringLiteral("HelpToolButton"));
                ASSERT_NE(help, nullptr);
                std::vector<test::SeenBox> seen = test::AnswerBoxes([help] { help->click(); });
                ASSERT_EQ(seen.size(), 1u);
                EXPECT_EQ(seen[0].text, NotOpened(c.lang, c.folder, "run"));
                EXPECT_TRUE(seen[0].hasOwner);

                // F1 in a dialog: its help context's page.
                TMryOffsetForm dialog;
                dialog.Create();
                const TModalResult result =
                    test::ShowModalWhile(forms, dialog, [&seen](QtFormView &view) {
                        seen = test::AnswerBoxes(
                            [&view] { QTest::keyClick(view.focusWidget(), Qt::Key_F1); });
                        QTest::keyClick(view.focusWidget(), Qt::Key_Escape);
                    });
                EXPECT_EQ(result, TModalResult::mrCancel);
                ASSERT_EQ(seen.size(), 1u);
                EXPECT_EQ(seen[0].text, NotOpened(c.lang, c.folder, "load-offset"));

                // The online support item: with no page named by the build, the help's contents.
                seen = test::AnswerBoxes([&window] {
                    window.findChild<QAction *>(QStringLiteral("OnlineHelpMenuItem"))->trigger();
                });
                ASSERT_EQ(seen.size(), 1u);
                EXPECT_EQ(seen[0].text, NotOpened(c.lang, c.folder, "index"));
                EXPECT_EQ(shell.calls.size(), 3u);
                shell.calls.clear();
            },
            &forms);
    }
}

TEST_F(QtHelpTest, AHelpItemThatNamesALanguageOpensThatLanguagesPageInEitherWindow) {
    shell.answer = true;
    const std::string help = std::string("file://") + ORVANTA_PROJECT_DIR + "/Help_html/";
    struct Case {
        const char *name;
        int windowLang;
        const char *item;
        QString caption;
        std::string page;
    };
    // clang-format off
    const Case cases[] = {
        {"EnglishPageFromJapaneseWindow", 0, "MenuItemHelpENU",
         QStringLiteral("英語の CASL2 仕様書 (&E)"), help + "en/casl2.html"},
        {"EnglishPageFromEnglishWindow",  1, "MenuItemHelpENU",
         QStringLiteral("CASL2 Spec. ENU (&S)"),     help + "en/casl2.html"},
        {"JapanesePageFromJapaneseWindow", 0, "MenuItemHelpJPN",
         QStringLiteral("日本語のヘルプ (&H)"),      help + "ja/comet2.html"},
        {"JapanesePageFromEnglishWindow", 1, "MenuItemHelpJPN",
         QStringLiteral("View Help JPN (&H)"),       help + "ja/comet2.html"},
    };
    // clang-format on
    (void)test::WithWindow(
        [this, &cases](TMForm &form, QtMainWindow &window) {
            boxes.SetOwner(&window);
            for (const Case &c : cases) {
                SCOPED_TRACE(c.name);
                c.windowLang == 1 ? form.OnMenuItemENUClick() : form.OnMenuItemJPNClick();
                auto *item = window.findChild<QAction *>(QString::fromLatin1(c.item));
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->text(), c.caption);
                shell.calls.clear();
                const std::vector<test::SeenBox> seen =
                    test::AnswerBoxes([item] { item->trigger(); });
                EXPECT_TRUE(seen.empty());
                ASSERT_EQ(shell.calls.size(), 1u);
                EXPECT_EQ(U16ToUtf8(shell.calls[0].address), c.page);
            }
        },
        &forms);
}

} // namespace
} // namespace orvanta
