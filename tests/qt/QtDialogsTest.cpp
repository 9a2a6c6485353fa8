// The effective-address window and the two rewrite dialogs on Qt, offscreen: every component a
// real widget found by its name, the window's note of an address outside the memory shown whole,
// the edits' look and length, Enter and Esc in a modal showing over a machine, the register
// dialog's two rows of registers apart in both languages, its snapshot kept when its own box
// reactivates it, and the effective-address window shown again by the main window's paint without
// taking the keyboard.
#include "support/TestSupport.h"

#include "QtModalShowing.h"
#include "QtWindowFixture.h"

#include "Comet2/comet2.h"
#include "dialogs/ReWriteMryValForm/TReWriteMryForm.h"
#include "dialogs/ReWriteRegValForm/TReWriteRegValForm.h"
#include "dialogs/TEffAdrCntForm.h"
#include "foundation/AssemblerSettings.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtMessageBox.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <vector>

namespace orvanta {
namespace {

// Gives each test a shown owner window, a form host in the service slot and a fresh machine in the
// global MainForm. Members are built in the order declared and destroyed in reverse, so the slot
// goes before the host it refers to, and the host before the owner window.
class QtDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        owner.setGeometry(100, 80, 900, 650);
        owner.show();
        QApplication::processEvents();
        host.SetOwner(&owner);
        MainForm.mm = std::make_unique<comet2>();
    }
    // MainForm outlives the test, so the machine is dropped here and the next test can't see its
    // registers or memory.
    void TearDown() override { MainForm.mm.reset(); }

    // Control stays in the modal showing until the form closes, so `act` has to close the form
    // itself as its last step; the result is the one the form closed with.
    TModalResult ShowModalWhile(TForm &form, const std::function<void(QtFormView &)> &act) {
        return test::ShowModalWhile(host, form, act);
    }

    // findChild gives null for an unknown name, and callers use the result unchecked, so the name
    // must be that of an existing edit.
    static QLineEdit *Edit(QtFormView &view, const char *name) {
        return view.findChild<QLineEdit *>(QString::fromLatin1(name));
    }

    /// Types `text` into an edit as the learner would, over what it held.
    static void TypeInto(QLineEdit *edit, const QString &text) {
        // Selecting everything makes the first key replace the old text. The text goes in as key
        // events, so the edit's maximum length applies as it does for a user.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // The comma expression makes the application for its side effect and yields true. It must stay
    // declared above `owner`, as a QWidget can't be constructed without a QApplication.
    bool appMade_ = (test::QtApp(), true); // before the first widget
    QMainWindow owner;
    QtFormHost host;
    ScopedService<FormHost> slot{host};
};

TEST_F(QtDialogsTest, EveryComponentIsARealWidgetAndTheEditsTakeSixCharacters) {
    TEffAdrCntForm eff;
    TReWriteMryForm mry;
    TReWriteRegValForm reg;
    QtFormHost formsHost; // gone before the forms: their windows leave while the models live
    formsHost.SetOwner(&owner);
    for (TForm *form : std::initializer_list<TForm *>{&eff, &mry, &reg}) {
        SCOPED_TRACE(U16ToUtf8(form->Name()));
        form->Create();
        QtFormView &view = formsHost.ViewOf(*form);
        EXPECT_EQ(view.parentWidget(), &owner);
        for (const TComponent *c : form->Components()) {
            if (c->Kind() == TComponentKind::Other)
                continue; // the application's events have no face
            SCOPED_TRACE(U16ToUtf8(c->Name()));
            EXPECT_NE(view.findChild<QWidget *>(ToQString(c->Name())), nullptr);
        }
    }
    QtFormView &view = formsHost.ViewOf(mry);
    for (const char *name : {"AdrValEdit", "MryValEdit"}) {
        SCOPED_TRACE(name);
        QLineEdit *edit = Edit(view, name);
        EXPECT_EQ(edit->text(), QStringLiteral("#0000"));
        EXPECT_EQ(edit->maxLength(), 6);
        EXPECT_TRUE(edit->font().bold());
        EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 128, 0));
        // Seven keys for a limit of six: the last one, 7, is refused and 123456 remains.
        TypeInto(edit, QStringLiteral("1234567"));
        EXPECT_EQ(edit->text(), QStringLiteral("123456"));
    }
    // The model must have followed the typing, not just the widget.
    EXPECT_EQ(mry.MryValEdit.Text(), u"123456");
    EXPECT_EQ(Edit(formsHost.ViewOf(reg), "RegValEdit")->text(), QStringLiteral("#5A8F"));
    // The radio group is one component of the model but becomes one button for each of its 14
    // items.
    const auto items = formsHost.ViewOf(reg).findChildren<QRadioButton *>();
    EXPECT_EQ(items.size(), 14);
}

TEST_F(QtDialogsTest, TheEffectiveAddressWindowShowsTheNoteOfAnAddressOutsideTheMemoryWhole) {
    TEffAdrCntForm eff;
    // BDG is global, so its language is kept here and put back at the end for the tests that
    // follow.
    const Language assemblerLang = BDG.GetLang();
    QtFormHost formsHost; // gone before the form: its window leaves while the model lives
    formsHost.SetOwner(&owner);
    eff.Create();
    QtFormView &view = formsHost.ViewOf(eff);
    view.show();
    struct Case {
        const char *name;
        Language lang;
        QString note;
    };
    const Case kCases[] = {
        {"Japanese", Language::Japanese, QStringLiteral("メモリの範囲外のアドレスです")},
        {"English", Language::English, QStringLiteral("Address outside the memory")},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        BDG.SetLang(c.lang);
        eff.FormPaint(); // the assembler's language becomes the window's
        // 0x8000 is taken as an address without a word: its own value still shows as 8000 in
        // HexValLabel, while HexValLabel2, for the word found there, stays empty and BinValLabel2
        // carries the note.
        eff.DspEffAdrInBox(0x8000, u"");
        eff.DspNoWordAtEffAdrInBox();
        QApplication::processEvents();
        const auto *note = view.findChild<QLabel *>(QStringLiteral("BinValLabel2"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), c.note);
        // Compares the width the text needs in the label's own font with the room inside its
        // frame; a longer translation or a wider face would be cut off and fail here.
        EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()),
                  note->contentsRect().width());
        // Whole downwards too: the fields that show a value hold their font's descenders.
        for (const char *name :
             {"HexValLabel", "UDecValLabel", "SDecValLabel", "ByLabelAdrLabel", "HexValLabel2",
              "UDecValLabel2", "SDecValLabel2", "MojiValLabel2", "BinValLabel2"}) {
            const auto *field = view.findChild<QLabel *>(QString::fromLatin1(name));
            ASSERT_NE(field, nullptr) << name;
            EXPECT_LE(field->fontMetrics().height(), field->contentsRect().height()) << name;
        }
        EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("HexValLabel"))->text(),
                  QStringLiteral("8000"));
        EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("HexValLabel2"))->text(), QString());
    }
    BDG.SetLang(assemblerLang);
}

TEST_F(QtDialogsTest, TheRollBackBoxShowsEveryCaptionWholeInBothLanguages) {
    TTMCtrlBoxForm box;
    box.Create();
    QtFormHost boxHost; // gone before the box: its window leaves while the labels' models live
    boxHost.SetOwner(&owner);
    QtFormView &view = boxHost.ViewOf(box);
    for (const Language lang : {Language::Japanese, Language::English}) {
        // The language has to be set before the captions are, since they are chosen from it; the
        // same box is reused, so the second round also proves that captions already shown are
        // replaced.
        MainForm.setLanguage(lang);
        (void)box.SetTMCtrlBoxCaptions();
        QApplication::processEvents();
        for (const char *name : {"MsgLabel", "TimeGoesLabel", "OneClockLabel"}) {
            SCOPED_TRACE(std::string(name) +
                         (lang == Language::English ? " in English" : " in Japanese"));
            const auto *label = view.findChild<QLabel *>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr);
            // An empty caption would fit any label and make the size checks below pass for
            // nothing.
            ASSERT_FALSE(label->text().isEmpty());
            EXPECT_LE(label->sizeHint().width(), label->width());
            EXPECT_LE(label->sizeHint().height(), label->height());
        }
    }
    MainForm.setLanguage(Language::Japanese);
}

TEST_F(QtDialogsTest, EnterAppliesAndEscClosesTheMemoryDialog) {
    TReWriteMryForm form;
    form.Create();
    const TModalResult result = ShowModalWhile(form, [&form](QtFormView &view) {
        // The # marks hexadecimal: #0010 is address 16, and #0041 is the value 65, read back below
        // as 0x41.
        TypeInto(Edit(view, "AdrValEdit"), QStringLiteral("#0010"));
        TypeInto(Edit(view, "MryValEdit"), QStringLiteral("#0041"));
        // Enter writes the value and rewrites the edit as 0x0041 but leaves the dialog open; the
        // Esc below is what ends the modal showing.
        QTest::keyClick(Edit(view, "MryValEdit"), Qt::Key_Return);
        EXPECT_EQ(MainForm.mm->GetMryValAtAdr(16), 0x41);
        EXPECT_EQ(Edit(view, "MryValEdit")->text(), QStringLiteral("0x0041"));
        EXPECT_TRUE(view.findChild<QPushButton *>(QStringLiteral("RestoreBitBtn"))->isEnabled());
        EXPECT_EQ(form.ReadyLabel.Font().Color, kClRed); // the write is done
        QTest::keyClick(Edit(view, "AdrValEdit"), Qt::Key_Escape);
    });
    EXPECT_EQ(result, TModalResult::mrCancel);
    EXPECT_EQ(MainForm.mm->GetMryValAtAdr(16), 0x41); // the write stays
}

/// An Alt key pressed in the dialog: true once the button it names has been pressed and
/// released (the toolkit shows a mnemonic's press for a moment before the click).
bool PressAlt(QtFormView &view, Qt::Key key, const char *button) {
    auto *pressed = view.findChild<QPushButton *>(QString::fromLatin1(button));
    // The key goes to whichever widget has the focus, not to the button, so the button can be
    // reached by its mnemonic alone.
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    // Without this check a key that pressed nothing would count as a success, because the wait
    // below is satisfied at once by a button that isn't down.
    if (!pressed->isDown())
        return false;
    return QTest::qWaitFor([pressed] { return !pressed->isDown(); }, test::kModalWatchdogMsec);
}

TEST_F(QtDialogsTest, TabFollowsTheLayoutAndAltKeysPressTheButtons) {
    TReWriteMryForm form;
    form.Create();
    const TModalResult result = ShowModalWhile(form, [&form](QtFormView &view) {
        // Without a # the text is decimal, so this is address 20, not 0x20.
        TypeInto(Edit(view, "AdrValEdit"), QStringLiteral("20"));
        TypeInto(Edit(view, "MryValEdit"), QStringLiteral("7"));
        ASSERT_TRUE(PressAlt(view, Qt::Key_A, "ApplyBitBtn"));
        EXPECT_EQ(MainForm.mm->GetMryValAtAdr(20), 7);
        // From the address on, Tab goes as the sentence and the buttons read, left to right.
        QWidget *at = Edit(view, "AdrValEdit");
        // The chain is read after the write on purpose: RestoreBitBtn is enabled by then, and the
        // walk skips disabled widgets and those that take no focus.
        std::vector<QString> chain;
        for (int i = 0; i < 4; ++i) {
            do
                at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || !at->isEnabled());
            chain.push_back(at->objectName());
        }
        EXPECT_EQ(chain, (std::vector<QString>{"MryValEdit", "ApplyBitBtn", "RestoreBitBtn",
                                               "CloseBitBtn"}));
        // Restore puts back the 0 held before the write of 7, then disables itself as there is
        // nothing left to undo.
        ASSERT_TRUE(PressAlt(view, Qt::Key_R, "RestoreBitBtn"));
        EXPECT_EQ(MainForm.mm->GetMryValAtAdr(20), 0);
        EXPECT_FALSE(form.RestoreBitBtn.Enabled());
        ASSERT_TRUE(PressAlt(view, Qt::Key_C, "CloseBitBtn"));
    });
    EXPECT_EQ(result, TModalResult::mrCancel);
}

TEST_F(QtDialogsTest, TheRegisterDialogsTwoRowsOfRegistersStandApartInBothLanguages) {
    for (const Language lang : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(lang == Language::English ? "English" : "Japanese");
        MainForm.setLanguage(lang);
        // A new form for each language, created after the language is set, so its layout and
        // captions are made for that language from the start.
        TReWriteRegValForm form;
        form.Create();
        (void)ShowModalWhile(form, [](QtFormView &view) {
            const auto *group = view.findChild<QGroupBox *>(QStringLiteral("RegRadioGroup"));
            ASSERT_NE(group, nullptr);
            // Seven registers a row, filled column by column: the even items above, the odd ones
            // below.
            std::array<std::vector<QRect>, 2> rows;
            for (int i = 0; i < 14; ++i) {
                const auto *item =
                    view.findChild<QRadioButton *>(QStringLiteral("RegRadioGroup_%1").arg(i));
                ASSERT_NE(item, nullptr);
                SCOPED_TRACE(item->text().toStdString());
                // An item smaller than its size hint would have its caption or its button clipped.
                EXPECT_GE(item->height(), item->sizeHint().height());
                EXPECT_GE(item->width(), item->sizeHint().width());
                EXPECT_TRUE(group->contentsRect().contains(item->geometry()));
                // Item 0 goes to the upper row, item 1 to the lower, item 2 to the upper again,
                // seven in each; the loops below then compare all 49 pairs of an upper and a lower
                // item.
                rows.at(static_cast<std::size_t>(i % 2)).push_back(item->geometry());
            }
            for (const QRect &upper : rows[0]) {
                for (const QRect &lower : rows[1])
                    EXPECT_FALSE(upper.intersects(lower));
            }
            // The sentence below the group stands clear of it.
            for (const char *name : {"Label1", "RegValEdit", "Label2"}) {
                SCOPED_TRACE(name);
                const auto *below = view.findChild<QWidget *>(QString::fromLatin1(name));
                ASSERT_NE(below, nullptr);
                EXPECT_GT(below->geometry().top(), group->geometry().bottom());
            }
            // Closes the modal; until then ShowModalWhile doesn't return and the next language
            // can't start.
            view.findChild<QPushButton *>(QStringLiteral("CloseBitBtn"))->click();
        });
    }
    MainForm.setLanguage(Language::Japanese);
}

TEST_F(QtDialogsTest, TheRegisterDialogsOwnBoxDoesNotRetakeItsSnapshot) {
    // A real message box is needed here, because its opening and closing is what deactivates the
    // dialog and activates it again.
    QtMessageBox boxes;
    ScopedService<MessageBox> boxSlot(boxes);
    QTimer answer;
    // An interval of 0 fires whenever the event loop runs, including the loop of the box itself,
    // which would otherwise wait for an answer. While the dialog is the active modal widget the
    // cast gives null and the tick does nothing.
    answer.setInterval(0);
    int boxesAnswered = 0;
    QObject::connect(&answer, &QTimer::timeout, [&boxesAnswered] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxesAnswered;
            box->done(QMessageBox::Ok);
        }
    });
    answer.start();
    const int openingGR0 = MainForm.mm->GetRegVal(0);
    TReWriteRegValForm form;
    form.Create();
    const TModalResult result = ShowModalWhile(form, [&form](QtFormView &view) {
        // 70000 is above the 16-bit maximum of 65535, so the value is cut to 65535 and a box tells
        // of it.
        TypeInto(Edit(view, "RegValEdit"), QStringLiteral("70000"));
        QTest::keyClick(Edit(view, "RegValEdit"), Qt::Key_Return);
        // The cut's box has come and gone; the dialog is the active window again.
        for (int i = 0; i < 20 && !form.Active(); ++i)
            QApplication::processEvents();
        EXPECT_EQ(MainForm.mm->GetRegVal(0), 65535);
        EXPECT_EQ(Edit(view, "RegValEdit")->text(), QStringLiteral("65535"));
        // This shows which snapshot is held: one retaken on reactivation would contain 65535, and
        // GR0 would not return to its opening value.
        view.findChild<QPushButton *>(QStringLiteral("RestoreAllRegsBitBtn"))->click();
        view.findChild<QPushButton *>(QStringLiteral("CloseBitBtn"))->click();
    });
    EXPECT_EQ(result, TModalResult::mrCancel);
    // Exactly one box: none would mean the dialog was never reactivated and the test proved
    // nothing.
    EXPECT_EQ(boxesAnswered, 1);
    EXPECT_EQ(MainForm.mm->GetRegVal(0), openingGR0);
}

TEST(QtEffAdrWindow, AMainWindowPaintShowsItAgainWhileTheEditorKeepsTheKeyboard) {
    QtFormHost forms;
    ScopedService<FormHost> slot(forms);
    (void)test::WithWindow(
        [&forms](TMForm &form, QtMainWindow &window) {
            ASSERT_NE(EffAdrCntForm, nullptr);
            // The view is made while events are processed, so FindView may give null at first; the
            // bounded loop lets a missing view fail the assertion instead of hanging.
            for (int i = 0; i < 10 && forms.FindView(*EffAdrCntForm) == nullptr; ++i)
                QApplication::processEvents();
            QtFormView *view = forms.FindView(*EffAdrCntForm);
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->isVisible());
            EXPECT_EQ(view->parentWidget(), &window); // above the main window only
            // With this attribute Qt shows the window without activating it, which is how the
            // editor can keep the keyboard below.
            EXPECT_TRUE(view->testAttribute(Qt::WA_ShowWithoutActivating));
            EXPECT_EQ(view->size(), QSize(261, 228));

            auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
            ASSERT_NE(memo, nullptr);
            window.activateWindow();
            // The focus is set through the model and checked at the end on both the widget and the
            // model, so a mismatch between them shows as well.
            form.Memo.SetFocus();
            QApplication::processEvents();
            view->close();
            EXPECT_FALSE(view->isVisible());
            // update() just schedules a paint; the event rounds below deliver it, and that paint
            // is what must bring the closed window back.
            window.update();
            for (int i = 0; i < 20 && !view->isVisible(); ++i)
                QApplication::processEvents();
            EXPECT_TRUE(view->isVisible());
            EXPECT_TRUE(memo->hasFocus());
            EXPECT_TRUE(form.Memo.Focused());
        },
        &forms);
}

} // namespace
} // namespace orvanta
