// The generic window of a form model on Qt, offscreen: the sample dialog's controls by name,
// Enter, Esc, Alt keys and the close box in a modal showing, the radio kinds, mirrors of the
// model, the Tab order, places and frames, boxes over the form, and a tool window that never
// takes the keyboard.
#include "support/SampleForm.h"
#include "support/TestSupport.h"

#include "QtModalShowing.h"
#include "QtTestApp.h"

#include "platform/HelpService.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtMessageBox.h"
#include "support/ScriptedRunHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace orvanta {
namespace {

using test::SampleForm;

// Shows form models through a QtFormHost beside a real main window and compares the widgets with
// the models in both directions. The fixture installs the host as the form service, so a form's
// Show reaches it and FindView then gives the widget window. Modal tests pass a callback to
// ShowModalWhile, which acts on the view while the showing blocks, and then check the modal result
// and the form's log of events. Many checks need a turn of the event loop first, because
// activation, painting and the window's geometry arrive as events.
class QtFormViewTest : public testing::Test {
protected:
    // Leaves the main window active with the keyboard in its editor, the state the focus tests
    // start from.
    void SetUp() override {
        owner.setObjectName(QStringLiteral("MForm"));
        owner.setGeometry(100, 80, 800, 600);
        owner.setCentralWidget(editor);
        owner.show();
        owner.activateWindow();
        editor->setFocus();
        QApplication::processEvents();
        host.SetOwner(&owner);
    }

    // Searches the whole tree below the view, so controls inside group boxes are found too. A
    // missing name or another widget class gives null.
    template <class W> W *Find(const QWidget &view, const char *name) {
        return view.findChild<W *>(QString::fromLatin1(name));
    }

    TModalResult ShowModalWhile(TForm &form, const std::function<void(QtFormView &)> &act) {
        return test::ShowModalWhile(host, form, act);
    }

    // Members are built in the order they are declared, so this one has to stay above `owner` and
    // `editor`; the comma expression only makes the call usable as an initializer.
    bool appMade_ = (test::QtApp(), true); // before the first widget
    QMainWindow owner;
    // Owned by `owner` through Qt's parent link, so it is not deleted here.
    QLineEdit *editor = new QLineEdit(&owner);
    QtFormHost host;
    // Declared after `host` so that it is destroyed first, while the host it refers to still
    // exists.
    ScopedService<FormHost> slot{host};
};

TEST_F(QtFormViewTest, EveryComponentIsARealWidgetFoundByItsName) {
    SampleForm form;
    QtFormView &view = host.ViewOf(form);
    EXPECT_EQ(view.objectName(), QStringLiteral("SampleForm"));
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Sample"));
    EXPECT_EQ(view.parentWidget(), &owner); // transient for the main window
    for (const TComponent *c : form.Components()) {
        SCOPED_TRACE(U16ToUtf8(c->Name()));
        EXPECT_NE(view.findChild<QWidget *>(ToQString(c->Name())), nullptr);
    }
    EXPECT_EQ(Find<QLabel>(view, "MsgLabel")->text(), QStringLiteral("Choose one."));
    EXPECT_EQ(Find<QLabel>(view, "MsgLabel")->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    EXPECT_TRUE(Find<QLabel>(view, "MsgLabel")->font().bold());
    EXPECT_EQ(Find<QCheckBox>(view, "OptionCheckBox")->text(), QStringLiteral("&Option"));
    EXPECT_TRUE(Find<QPushButton>(view, "OkButton")->isDefault());
    EXPECT_FALSE(Find<QPushButton>(view, "CancelButton")->isDefault());
    EXPECT_EQ(Find<QStatusBar>(view, "StatusBar1")->parentWidget(), &view);
    // The radio buttons lie on their group boxes; the radio group's items show its texts.
    EXPECT_EQ(Find<QRadioButton>(view, "OffRadioButton")->parentWidget(),
              Find<QGroupBox>(view, "PowerGroupBox"));
    const QStringList items = {QStringLiteral("&Zero"), QStringLiteral("One"),
                               QStringLiteral("Two")};
    for (int i = 0; i < items.size(); ++i) {
        auto *item = view.findChild<QRadioButton *>(QStringLiteral("ChoiceRadioGroup_%1").arg(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), items[i]);
        EXPECT_FALSE(item->isChecked()); // ItemIndex -1: no choice
    }
    auto *one = Find<QRadioButton>(view, "ChoiceRadioGroup_1");
    EXPECT_EQ(one->toolTip(), QStringLiteral("One"));
    EXPECT_EQ(one->statusTip(), QStringLiteral("The first"));

    int paints = 0;
    form.OnPaint = [&paints] { ++paints; };
    form.Show();
    // The paint step runs after the paint event, at a later turn of the event loop.
    for (int turn = 0; turn < 20 && paints == 0; ++turn)
        QApplication::processEvents();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(view.size(), QSize(380, 230));
    EXPECT_EQ(view.minimumSize(), view.maximumSize()); // a dialog's frame is fixed
    EXPECT_EQ(Find<QPushButton>(view, "OkButton")->geometry(), QRect(200, 170, 80, 28));
    // Places count from the parent widget, so (10, 20) is measured from the button's group box and
    // not from the window.
    EXPECT_EQ(Find<QRadioButton>(view, "OnRadioButton")->geometry(), QRect(10, 20, 60, 20));
    // The bar fills the bottom edge: 230 high less its own 20 puts its top at 210, over the full
    // width of 380.
    EXPECT_EQ(Find<QStatusBar>(view, "StatusBar1")->geometry(), QRect(0, 210, 380, 20));
}

// Sends one key to a chosen control of a fresh modal form and compares the modal result and the
// number of OK clicks. Enter goes to the default button from a check box or radio button, but a
// focused Cancel button takes it for itself, giving mrCancel and no OK click.
TEST_F(QtFormViewTest, EnterEscAltKeysAndTheCloseBoxEndTheModalShowingThroughTheButtons) {
    struct Case {
        const char *name;
        const char *focus; ///< the control that has the focus, or null
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TModalResult result;
        long okClicks;
    };
    const Case kCases[] = {
        {"EnterOnACheckBox", "OptionCheckBox", Qt::Key_Return, Qt::NoModifier, TModalResult::mrOk,
         1},
        {"EnterOnTheKeypad", "OnRadioButton", Qt::Key_Enter, Qt::KeypadModifier, TModalResult::mrOk,
         1},
        {"EnterOnAFocusedButton", "CancelButton", Qt::Key_Return, Qt::NoModifier,
         TModalResult::mrCancel, 0},
        {"Esc", "OkButton", Qt::Key_Escape, Qt::NoModifier, TModalResult::mrCancel, 0},
        {"AltK", "OptionCheckBox", Qt::Key_K, Qt::AltModifier, TModalResult::mrOk, 1},
        {"AltC", "OptionCheckBox", Qt::Key_C, Qt::AltModifier, TModalResult::mrCancel, 0},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        SampleForm form;
        const TModalResult result = ShowModalWhile(form, [&](QtFormView &view) {
            QWidget *focus = view.findChild<QWidget *>(QString::fromLatin1(c.focus));
            focus->setFocus();
            QTest::keyClick(focus, c.key, c.modifiers);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(form.Count(u"Ok"), c.okClicks);
        // The view outlives the showing and is only hidden, so FindView still finds it.
        EXPECT_FALSE(host.FindView(form)->isVisible());
        EXPECT_FALSE(form.Visible());
    }
    SampleForm form;
    EXPECT_EQ(ShowModalWhile(form, [](QtFormView &view) { view.close(); }), TModalResult::mrCancel);
    EXPECT_EQ(form.Count(u"CloseQuery"), 1);
}

// Goes both ways: clicks on widgets must change the model and run its handlers, then changes to
// the model must show on the widgets without a click.
TEST_F(QtFormViewTest, ClicksReachTheRadioKindsAndModelChangesAreMirrored) {
    SampleForm form;
    form.Show();
    QtFormView &view = *host.FindView(form);
    QApplication::processEvents();

    QTest::mouseClick(Find<QRadioButton>(view, "ChoiceRadioGroup_2"), Qt::LeftButton);
    EXPECT_EQ(form.ChoiceRadioGroup.ItemIndex(), 2);
    // A simulated press and release, unlike `click()`, also sends the mouse-down that the log
    // below expects for OffRadioButton.
    QTest::mouseClick(Find<QRadioButton>(view, "OffRadioButton"), Qt::LeftButton);
    EXPECT_TRUE(form.OffRadioButton.Checked());
    EXPECT_FALSE(form.OnRadioButton.Checked());
    EXPECT_FALSE(Find<QRadioButton>(view, "OnRadioButton")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(view, "SmallRadioButton")->isChecked());
    EXPECT_EQ(form.log,
              (std::vector<std::u16string>{u"Create", u"Show", u"Activate", u"ChoiceClick",
                                           u"OffMouseDown", u"OffClick"}));

    // The model speaks, the window follows: a choice taken back, items of another language,
    // captions, a tick, a disabled button, a new size.
    form.ChoiceRadioGroup.SetItemIndex(-1);
    form.ChoiceRadioGroup.SetItems({u"Nought", u"Uno", u"Deux"});
    form.ChoiceRadioGroup.SetCaption(u"Wahl");
    form.OnRadioButton.SetChecked(true);
    form.SetCaption(u"Beispiel");
    form.MsgLabel.SetCaption(u"Eins wählen.");
    form.OptionCheckBox.SetChecked(true);
    form.OkButton.SetEnabled(false);
    form.SetClientSize(420, 260);
    // Buttons that exclude each other cannot simply be unchecked in Qt, so going from item 2 back
    // to no choice is the hard direction.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(view.findChild<QRadioButton *>(QStringLiteral("ChoiceRadioGroup_%1").arg(i))
                         ->isChecked());
    }
    EXPECT_EQ(Find<QRadioButton>(view, "ChoiceRadioGroup_1")->text(), QStringLiteral("Uno"));
    EXPECT_EQ(Find<QGroupBox>(view, "ChoiceRadioGroup")->title(), QStringLiteral("Wahl"));
    EXPECT_TRUE(Find<QRadioButton>(view, "OnRadioButton")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(view, "OffRadioButton")->isChecked());
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Beispiel"));
    EXPECT_EQ(Find<QLabel>(view, "MsgLabel")->text(), QStringLiteral("Eins wählen."));
    EXPECT_TRUE(Find<QCheckBox>(view, "OptionCheckBox")->isChecked());
    EXPECT_FALSE(Find<QPushButton>(view, "OkButton")->isEnabled());
    // The captions and states above are mirrored at once; the window's size is read only after a
    // turn of the event loop.
    QApplication::processEvents();
    EXPECT_EQ(view.size(), QSize(420, 260));

    // A disabled group refuses the click; the window shows the model's choice again.
    form.ChoiceRadioGroup.SetItemIndex(0);
    form.ChoiceRadioGroup.SetEnabled(false);
    // `click()` does nothing on a disabled button, and the items are disabled with their group, so
    // both sides stay at item 0.
    Find<QRadioButton>(view, "ChoiceRadioGroup_1")->click();
    EXPECT_EQ(form.ChoiceRadioGroup.ItemIndex(), 0);
    EXPECT_TRUE(Find<QRadioButton>(view, "ChoiceRadioGroup_0")->isChecked());
}

// With key preview on, the form's handler sees a key before the focused control and may change it
// through the reference. A key set to 0 goes no further, while one left as it was carries on, as
// F1 does to the help service.
TEST_F(QtFormViewTest, KeysReachTheFormsKeyHandlerFirstAndF1OpensItsHelp) {
    RecordingHelpService helpService;
    ScopedService<HelpService> helpSlot(helpService);
    ScriptedRunHost run;
    ScopedService<RunHost> runSlot(run);
    SampleForm form;
    std::vector<int> seen;
    form.OnKeyDown = [&seen](int &key, int shift) {
        // Ctrl is recorded as a minus sign, so Ctrl+A gives -65. The value is copied before Return
        // is zeroed, so vkReturn still shows in the list.
        seen.push_back(shift == ssCtrl ? -key : key);
        if (key == vkReturn)
            key = 0; // kept from the default button
    };
    form.SetKeyPreview(true);
    form.Show();
    QtFormView &view = *host.FindView(form);
    QApplication::processEvents();
    QWidget *box = Find<QCheckBox>(view, "OptionCheckBox");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(seen, (std::vector<int>{-'A', vkReturn, vkF1}));
    // Without the zeroed key, Enter on this check box would click the default OK button, as in the
    // modal test.
    EXPECT_EQ(form.Count(u"Ok"), 0);
    const auto &help = helpService.calls;
    ASSERT_EQ(help.size(), 1U);
    EXPECT_EQ(help[0].context, 74);
}

// Tab goes by place, top to bottom and left to right, with a group's controls visited at the
// group's place; a control with its own number comes before the others.
TEST_F(QtFormViewTest, TabFollowsTheLayoutAndNumberedControlsComeFirst) {
    TForm form(u"TabForm");
    // Registered out of their places; one button carries a number of its own.
    TButton &third = form.AddComponent<TButton>(u"ThirdButton");
    TButton &first = form.AddComponent<TButton>(u"FirstButton");
    TButton &second = form.AddComponent<TButton>(u"SecondButton");
    TButton &numbered = form.AddComponent<TButton>(u"NumberedButton");
    TGroupBox &box = form.AddComponent<TGroupBox>(u"GroupBox1");
    TCheckBox &inner = form.AddComponent<TCheckBox>(u"InnerCheckBox");
    // A row gives the name, the parent's name, then left, top, width and height. The inner check
    // box's 10, 20 counts from GroupBox1.
    static constexpr TDesignPlace kPlaces[] = {
        {u"FirstButton", u"", 10, 10, 80, 25},  {u"SecondButton", u"", 100, 10, 80, 25},
        {u"GroupBox1", u"", 10, 50, 200, 60},   {u"InnerCheckBox", u"GroupBox1", 10, 20, 90, 20},
        {u"ThirdButton", u"", 10, 120, 80, 25}, {u"NumberedButton", u"", 100, 120, 80, 25},
    };
    form.Design(kPlaces);
    // At (100, 120) this button would come last by place; number 0 puts it first.
    numbered.SetTabOrder(0);
    (void)third;
    (void)first;
    (void)second;
    (void)box;
    (void)inner;
    form.SetClientSize(220, 160);
    form.Show();
    QtFormView &view = *host.FindView(form);
    QApplication::processEvents();
    QStringList visited;
    QWidget *w = QApplication::focusWidget();
    // Tab wraps round, so the bound of five, one for each control that takes the focus, ends the
    // walk; the group box itself is no stop.
    for (int i = 0; i < 5 && w != nullptr; ++i) {
        visited << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
    }
    EXPECT_EQ(visited, (QStringList{QStringLiteral("NumberedButton"), QStringLiteral("FirstButton"),
                                    QStringLiteral("SecondButton"), QStringLiteral("InnerCheckBox"),
                                    QStringLiteral("ThirdButton")}));
    EXPECT_EQ(view.findChild<QCheckBox *>(QStringLiteral("InnerCheckBox"))->parentWidget(),
              view.findChild<QGroupBox *>(QStringLiteral("GroupBox1")));
}

TEST_F(QtFormViewTest, APlaceAFrameAndALayerForEachForm) {
    struct Case {
        const char *name;
        TPosition position;
        TBorderStyle border;
        TFormStyle style;
        QPoint place;
        bool fixed;
        Qt::WindowFlags flags;
    };
    // The main window's frame is at (100, 80), 800 x 600: its centre is (500, 380).
    const Case kCases[] = {
        {"DesignedDialog", TPosition::poDesigned, TBorderStyle::bsDialog, TFormStyle::fsNormal,
         QPoint(354, 99), true, Qt::Dialog},
        {"CentredSizeable", TPosition::poMainFormCenter, TBorderStyle::bsSizeable,
         TFormStyle::fsNormal, QPoint(500 - 130, 380 - 114), false, Qt::Dialog},
        {"OnTopTool", TPosition::poDesigned, TBorderStyle::bsToolWindow, TFormStyle::fsStayOnTop,
         QPoint(354, 99), true, Qt::Tool | Qt::WindowStaysOnTopHint},
        {"Frameless", TPosition::poDesigned, TBorderStyle::bsNone, TFormStyle::fsNormal,
         QPoint(354, 99), true, Qt::Tool | Qt::FramelessWindowHint},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TForm form(u"PlacedForm");
        form.SetClientSize(260, 228);
        form.Place(354, 99);
        form.SetPosition(c.position);
        form.SetBorderStyle(c.border);
        form.SetFormStyle(c.style);
        form.Show();
        QtFormView &view = *host.FindView(form);
        QApplication::processEvents();
        EXPECT_EQ(view.pos(), c.place);
        EXPECT_EQ(view.minimumSize() == view.maximumSize(), c.fixed);
        // Compares only the asked-for bits, so further flags on the window do not matter.
        EXPECT_EQ(view.windowFlags() & c.flags, c.flags);
        // The model knows where its window is (another window is placed by it).
        EXPECT_EQ(QPoint(form.Left(), form.Top()), c.place);
        form.Hide();
        EXPECT_FALSE(view.isVisible());
    }
}

// The last one to move the window wins, the user or the program, and a change of something else
// must not put back an older place or size.
TEST_F(QtFormViewTest, AWindowTheUserMovedAndSizedStaysSoAndTheModelLearnsIt) {
    TForm form(u"SizeableForm");
    form.SetBorderStyle(TBorderStyle::bsSizeable);
    form.SetClientSize(628, 329);
    form.Place(50, 40);
    form.Show();
    QtFormView &view = *host.FindView(form);
    QApplication::processEvents();
    // The user drags and sizes the window; the model changes its caption at once.
    view.move(200, 150);
    view.resize(700, 400);
    // Comes before the events are handled, when the model may still hold (50, 40) and 628 x 329;
    // the caption alone may be mirrored now.
    form.SetCaption(u"Initialization");
    EXPECT_EQ(view.pos(), QPoint(200, 150));
    EXPECT_EQ(view.size(), QSize(700, 400));
    QApplication::processEvents();
    EXPECT_EQ(QRect(form.Left(), form.Top(), form.ClientWidth(), form.ClientHeight()),
              QRect(200, 150, 700, 400));
    // The program places and sizes it again.
    form.Place(60, 70);
    form.SetClientSize(640, 340);
    // A place or size set by the program reaches the shown window at once, with no turn of the
    // event loop.
    EXPECT_EQ(view.pos(), QPoint(60, 70));
    EXPECT_EQ(view.size(), QSize(640, 340));
}

TEST_F(QtFormViewTest, ABoxFromAShownFormStandsOverItAndDoesNotActivateItAgain) {
    QtMessageBox boxes;
    boxes.SetOwner(&owner);
    ScopedService<MessageBox> boxSlot(boxes);
    SampleForm form;
    QWidget *boxOwner = nullptr;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&boxOwner] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Noted before `done`, since the box may be gone once its call returns.
            boxOwner = box->parentWidget();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start();
    form.ApplyButton.OnClick = [] { ShowMessage(u"Applied."); };
    const TModalResult result = ShowModalWhile(form, [](QtFormView &view) {
        view.findChild<QPushButton *>(QStringLiteral("ApplyButton"))->click();
        // Gives an activation caused by the closing box the chance to arrive before Esc ends the
        // showing; otherwise the count below could miss it.
        QApplication::processEvents();
        QTest::keyClick(view.findChild<QWidget *>(QStringLiteral("OptionCheckBox")),
                        Qt::Key_Escape);
    });
    answer.stop();
    EXPECT_EQ(result, TModalResult::mrCancel);
    // The form's window, though `boxes` was given the main window as its owner.
    EXPECT_EQ(boxOwner, host.FindView(form));
    EXPECT_EQ(form.Count(u"Activate"), 1);
}

// The OK button both runs a handler and asks for the end of the modal showing. The handler, with
// the box it opens, has to finish first, so the form is still modal and visible under the box.
TEST_F(QtFormViewTest, AButtonsBoxComesBeforeTheEndOfTheShowingItsModalResultAsks) {
    QtMessageBox boxes;
    ScopedService<MessageBox> boxSlot(boxes);
    SampleForm form;
    bool shownUnderTheBox = false;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Read before `done`: closing the box lets the handler return and the showing end.
            shownUnderTheBox = form.Modal() && host.FindView(form)->isVisible();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start();
    // As the input window warns about a long text in its OK button's handler.
    form.OkButton.OnClick = [&form] {
        ShowMessage(u"Note:\nYour input character length is 300.");
        // Reached only after the box is answered, so one entry shows the handler ran to its end
        // once.
        form.log.push_back(u"Warned");
    };
    const TModalResult result = ShowModalWhile(form, [](QtFormView &view) {
        QTest::keyClick(view.findChild<QWidget *>(QStringLiteral("OptionCheckBox")),
                        Qt::Key_Return);
    });
    answer.stop();
    EXPECT_EQ(result, TModalResult::mrOk);
    EXPECT_TRUE(shownUnderTheBox);
    EXPECT_EQ(form.Count(u"Warned"), 1);
}

// Compares a notice that must not take the keyboard with an ordinary dialog that must: the first
// leaves the editor focused and runs no OnActivate, the second becomes the active window.
TEST_F(QtFormViewTest, AToolWindowShownWithoutActivationLeavesTheKeyboardWhereItWas) {
    ASSERT_EQ(QApplication::focusWidget(), editor);
    TForm notice(u"RunFastHintForm");
    int activations = 0;
    notice.OnActivate = [&activations] { ++activations; };
    notice.SetBorderStyle(TBorderStyle::bsNone);
    notice.SetShowWithoutActivating(true);
    notice.SetClientSize(222, 50);
    notice.Place(545, 194);
    notice.AddComponent<TLabel>(u"NoticeLabel").SetCaption(u"Press Esc key to break.");
    notice.Show();
    QApplication::processEvents();
    QtFormView &view = *host.FindView(notice);
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(view.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(view.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(QApplication::activeWindow(), &owner);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(activations, 0);
    QTest::keyClick(editor, Qt::Key_A);
    EXPECT_EQ(editor->text(), QStringLiteral("a"));

    // An ordinary window beside the main window takes the keyboard when shown.
    SampleForm dialog;
    dialog.Show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), host.FindView(dialog));
    EXPECT_EQ(dialog.Count(u"Activate"), 1);
    EXPECT_TRUE(host.FindView(notice)->isVisible());
}

} // namespace
} // namespace orvanta
