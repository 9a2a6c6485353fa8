// The form kind headless: a modal showing run by a script, Enter and Esc, activation once per
// showing, boxes over the shown form, modeless showing and closing, and the key handler.
#include "support/SampleForm.h"
#include "support/TestSupport.h"

#include "platform/FormHost.h"
#include "platform/HelpService.h"
#include "platform/ServiceSlot.h"
#include "support/ScriptedRunHost.h"

#include <gtest/gtest-spi.h>

#include <functional>

namespace orvanta {
namespace {

using test::SampleForm;
using Kind = ScriptedFormHost::Kind;
using Step = ScriptedFormHost::Step;

/// A step that acts on the sample form.
Step On(std::function<void(SampleForm &)> action) {
    // The cast is unchecked, so such a step belongs only in a script for a SampleForm. The action
    // is moved into the step, which may run long after On has returned.
    return [action = std::move(action)](TForm &form) { action(static_cast<SampleForm &>(form)); };
}

/// Every test runs with a scripted form host and run host of its own.
class FormTest : public testing::Test {
protected:
    // Each host is declared before the slot that refers to it. Members are destroyed in reverse
    // order, so a slot is released while its host still exists.
    ScriptedFormHost forms;
    ScopedService<FormHost> formSlot{forms};
    ScriptedRunHost run;
    ScopedService<RunHost> runSlot{run};
};

// One showing: what the user does, and the result, form log and host events that must follow.
struct ModalCase {
    const char *name;
    // How many times the form says no when asked whether it may close.
    int closeRefusals;
    std::vector<Step> steps;
    TModalResult result;
    std::vector<std::u16string> log;
    // True when the steps run out with the form still open, so that the host has to use the close
    // box.
    bool closeBox;
};

TEST_F(FormTest, AModalShowingEndsAsTheScriptedUserEndsIt) {
    // The button is named by a member pointer because no form exists yet when the table is built;
    // the step finds the button on the form it is given.
    const auto click = [](TButton SampleForm::*button) {
        return On([button](SampleForm &f) { (f.*button).Click(); });
    };
    const auto key = [](int k) { return On([k](SampleForm &f) { (void)f.PressKey(k); }); };
    // The log covers the form's whole life up to the end of the showing. "Ok" comes before
    // "CloseQuery" because the button's click is handled first and the form is asked about closing
    // afterwards.
    const std::vector<std::u16string> okLog = {u"Create",     u"Show",  u"Activate", u"Ok",
                                               u"CloseQuery", u"Close", u"Hide"};
    // The same sequence without "Ok", whether the form is left by the Cancel button, by Esc or by
    // the close box.
    const std::vector<std::u16string> cancelLog = {u"Create",     u"Show",  u"Activate",
                                                   u"CloseQuery", u"Close", u"Hide"};
    // Where a key has no effect, as Enter with the default button disabled or Alt+Enter, the
    // script ends with the form open and the close box gives mrCancel. With one refusal the first
    // OK click gets no further than "CloseQuery", so the log shows "Ok" and "CloseQuery" twice but
    // "Close" once.
    const ModalCase kCases[] = {
        {"OkButton", 0, {click(&SampleForm::OkButton)}, TModalResult::mrOk, okLog, false},
        {"CancelButton",
         0,
         {click(&SampleForm::CancelButton)},
         TModalResult::mrCancel,
         cancelLog,
         false},
        {"EnterPressesTheDefaultButton", 0, {key(vkReturn)}, TModalResult::mrOk, okLog, false},
        {"EscPressesTheCancelButton", 0, {key(vkEscape)}, TModalResult::mrCancel, cancelLog, false},
        {"ApplyKeepsTheDialogOpen",
         0,
         {click(&SampleForm::ApplyButton), key(vkReturn)},
         TModalResult::mrOk,
         {u"Create", u"Show", u"Activate", u"Apply", u"Ok", u"CloseQuery", u"Close", u"Hide"},
         false},
        {"EnterWithTheDefaultButtonDisabled",
         0,
         {On([](SampleForm &f) { f.OkButton.SetEnabled(false); }), key(vkReturn)},
         TModalResult::mrCancel,
         cancelLog,
         true},
        {"NoStepsLeavesTheCloseBox", 0, {}, TModalResult::mrCancel, cancelLog, true},
        {"CloseQueryRefusesOnce",
         1,
         {click(&SampleForm::OkButton), click(&SampleForm::OkButton)},
         TModalResult::mrOk,
         {u"Create", u"Show", u"Activate", u"Ok", u"CloseQuery", u"Ok", u"CloseQuery", u"Close",
          u"Hide"},
         false},
        {"AltEnterIsNoDialogKey",
         0,
         {On([](SampleForm &f) { (void)f.PressKey(vkReturn, ssAlt); })},
         TModalResult::mrCancel,
         cancelLog,
         true},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        // A new form for each case, so that its log begins at "Create".
        SampleForm form;
        form.closeRefusals = c.closeRefusals;
        // The script must be queued before ShowModal, because the steps run inside that call.
        forms.ScriptModal(u"SampleForm", c.steps);
        EXPECT_EQ(form.ShowModal(), c.result);
        EXPECT_EQ(form.log, c.log);
        EXPECT_FALSE(form.Visible());
        EXPECT_EQ(TForm::ActiveModal(), nullptr);
        // The close box event, where expected, falls between the begin and the end of the showing.
        // Taking the events also clears them for the next case.
        std::vector<ScriptedFormHost::Event> events = {{Kind::ModalBegin, u"SampleForm"}};
        if (c.closeBox)
            events.push_back({Kind::CloseBox, u"SampleForm"});
        events.push_back({Kind::ModalEnd, u"SampleForm"});
        events.push_back({Kind::Hidden, u"SampleForm"});
        EXPECT_EQ(forms.TakeEvents(), events);
    }
    // Every showing used up the script that was queued for it.
    EXPECT_EQ(forms.PendingScripts(), 0U);
}

TEST_F(FormTest, AFormThatRefusesEveryCloseIsAbandonedWithCancel) {
    SampleForm form;
    // Far more refusals than this showing can use up, so neither the scripted click nor the host
    // gets the form closed.
    form.closeRefusals = 99;
    forms.ScriptModal(u"SampleForm", {On([](SampleForm &f) { f.OkButton.Click(); })});
    EXPECT_EQ(form.ShowModal(), TModalResult::mrCancel);
    const auto events = forms.TakeEvents();
    // Stops here on a wrong count, since the next line indexes the list. Even an abandoned form
    // ends up hidden.
    ASSERT_EQ(events.size(), 5U);
    EXPECT_EQ(events[2].kind, Kind::Abandoned);
    EXPECT_FALSE(form.Visible());
}

TEST_F(FormTest, ActivationRunsOncePerShowingEvenWhenTheWindowIsActivatedAgain) {
    SampleForm form;
    // A box of the dialog's own takes the activation and gives it back when it closes.
    test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    forms.ScriptModal(u"SampleForm", {On([](SampleForm &f) {
                                          ShowMessage(u"Written.");
                                          f.Deactivate();
                                          f.Activate();
                                          // This activation comes with no Deactivate before it,
                                          // unlike the one above; neither may run the handler
                                          // again.
                                          f.Activate();
                                      }),
                                      On([](SampleForm &f) { f.OkButton.Click(); })});
    EXPECT_EQ(form.ShowModal(), TModalResult::mrOk);
    EXPECT_EQ(form.Count(u"Activate"), 1);
    forms.ScriptModal(u"SampleForm", {On([](SampleForm &f) { f.CancelButton.Click(); })});
    EXPECT_EQ(form.ShowModal(), TModalResult::mrCancel);
    // The count goes on over both showings of the same object: one activation for each, but a
    // single "Create".
    EXPECT_EQ(form.Count(u"Activate"), 2);
    EXPECT_EQ(form.Count(u"Create"), 1);

    // Beside the main window: each showing activates once, a window shown without activation
    // never.
    SampleForm tool;
    tool.Show();
    tool.Deactivate();
    tool.Activate();
    EXPECT_TRUE(tool.Active());
    tool.Hide();
    EXPECT_FALSE(tool.Active());
    tool.Show();
    // The first Show counts one, the return of the activation none, and the Show after Hide one
    // more.
    EXPECT_EQ(tool.Count(u"Activate"), 2);
    SampleForm quiet;
    // Has to be set before Show, which would otherwise activate the window.
    quiet.SetShowWithoutActivating(true);
    quiet.Show();
    EXPECT_TRUE(quiet.Visible());
    EXPECT_FALSE(quiet.Active());
    EXPECT_EQ(quiet.Count(u"Activate"), 0);
    // Boxes() is shared and does not belong to the fixture, so the record of the box shown above
    // is dropped here.
    test::Boxes().Clear();
}

/// Records over which modal form each box stood.
class OwnerRecordingBox : public MessageBox {
public:
    MsgBoxAnswer Show(const std::u16string &text, const std::u16string &, MsgBoxKind,
                      MsgBoxButtons) override {
        // Read at the moment the box is shown, because the active modal form changes as showings
        // begin and end. With no modal form the owner is noted as an empty name.
        const TForm *owner = TForm::ActiveModal();
        seen.emplace_back(text, owner == nullptr ? u"" : owner->Name());
        return MsgBoxAnswer::Ok;
    }
    // Text and owner name of each box, in the order shown.
    std::vector<std::pair<std::u16string, std::u16string>> seen;
};

TEST_F(FormTest, ABoxShownWhileAFormIsShownStandsOverThatForm) {
    OwnerRecordingBox boxes;
    ScopedService<MessageBox> boxSlot(boxes);
    SampleForm form;
    TForm inner(u"InnerForm");
    TButton &closeButton = inner.AddComponent<TButton>(u"CloseButton");
    // Esc presses the button marked as Cancel, and that button's modal result then ends the inner
    // showing.
    closeButton.SetModalResult(TModalResult::mrCancel);
    closeButton.SetCancel(true);
    // The inner script is queued first although the outer form is shown first: a showing finds its
    // script by the form's name.
    forms.ScriptModal(u"InnerForm", {[](TForm &f) {
                          ShowMessage(u"inner");
                          (void)f.PressKey(vkEscape);
                      }});
    forms.ScriptModal(u"SampleForm", {On([&inner](SampleForm &f) {
                                          ShowMessage(u"before");
                                          // The inner showing runs to its end within this one step
                                          // of the outer script. Afterwards the outer form must be
                                          // the active modal form again, which the "after" box
                                          // records.
                                          EXPECT_EQ(inner.ShowModal(), TModalResult::mrCancel);
                                          ShowMessage(u"after");
                                          EXPECT_TRUE(f.Visible());
                                          EXPECT_TRUE(f.Modal());
                                      }),
                                      On([](SampleForm &f) { f.OkButton.Click(); })});
    EXPECT_EQ(form.ShowModal(), TModalResult::mrOk);
    ShowMessage(u"outside");
    const std::vector<std::pair<std::u16string, std::u16string>> expected = {
        {u"before", u"SampleForm"},
        {u"inner", u"InnerForm"},
        {u"after", u"SampleForm"},
        {u"outside", u""}};
    EXPECT_EQ(boxes.seen, expected);
}

// The request is turned down with mrCancel and one internal error, and the form stays on the
// screen as it was. No script is queued, because no modal showing begins.
TEST_F(FormTest, AShownFormCannotBeShownModally) {
    SampleForm form;
    form.Show();
    EXPECT_EQ(form.ShowModal(), TModalResult::mrCancel);
    EXPECT_EQ(test::Boxes().TakeInternalErrors().size(), 1U);
    EXPECT_TRUE(form.Visible());
}

TEST_F(FormTest, AModelessCloseAsksTheFormAndHidesItUnlessRefused) {
    // A close can be stopped in two ways: the form refuses when asked, or OnClose changes the
    // action to caNone. In both cases Close returns false and the form stays visible.
    struct Case {
        const char *name;
        int refusals;
        TCloseAction action;
        bool closed;
    };
    const Case kCases[] = {
        {"Hide", 0, TCloseAction::caHide, true},
        {"Refused", 1, TCloseAction::caHide, false},
        {"ActionNone", 0, TCloseAction::caNone, false},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        SampleForm form;
        form.closeRefusals = c.refusals;
        // The action is passed by reference, so what the handler assigns decides what Close does.
        form.OnClose = [&c](TCloseAction &action) { action = c.action; };
        form.Show();
        EXPECT_EQ(form.Close(), c.closed);
        EXPECT_EQ(form.Visible(), !c.closed);
        EXPECT_EQ(form.Count(u"Hide"), c.closed ? 1 : 0);
        // Esc without a Cancel button does nothing in a window beside the main window.
        form.CancelButton.SetCancel(false);
        EXPECT_FALSE(form.PressKey(vkEscape));
        // The events are not checked here; taking them keeps them from piling up over the cases.
        forms.TakeEvents();
    }
}

TEST_F(FormTest, TheShowingSequenceOfAWindowBesideTheMainWindow) {
    SampleForm form;
    form.Show();
    form.Show(); // brought to the front: no second OnShow
    form.Hide();
    form.Destroy();
    // A second Destroy adds nothing to the log.
    form.Destroy();
    EXPECT_EQ(form.log,
              (std::vector<std::u16string>{u"Create", u"Show", u"Activate", u"Hide", u"Destroy"}));
    // The host hears of both Show calls, though the form logged "Show" and "Activate" only once.
    // Destroying the hidden form sends the host nothing more.
    EXPECT_EQ(forms.TakeEvents(),
              (std::vector<ScriptedFormHost::Event>{{Kind::Shown, u"SampleForm"},
                                                    {Kind::Shown, u"SampleForm"},
                                                    {Kind::Hidden, u"SampleForm"}}));
}

TEST_F(FormTest, KeysReachTheKeyHandlerFirstWhenTheFormPreviewsThem) {
    RecordingHelpService helpService;
    ScopedService<HelpService> helpSlot(helpService);
    SampleForm form;
    std::vector<int> seen;
    // The key comes by reference: setting it to 0 ends its handling, so Enter never reaches the
    // default button. F1 and Esc are left unchanged and go on to open the help and to cancel the
    // form.
    form.OnKeyDown = [&seen](int &key, int) {
        seen.push_back(key);
        if (key == vkReturn)
            key = 0; // the handler keeps Enter to itself
    };
    forms.ScriptModal(u"SampleForm", {On([](SampleForm &f) { (void)f.PressKey(vkReturn); }),
                                      On([](SampleForm &f) { (void)f.PressKey(vkF1); }),
                                      On([](SampleForm &f) { (void)f.PressKey(vkEscape); })});
    form.SetKeyPreview(true);
    EXPECT_EQ(form.ShowModal(), TModalResult::mrCancel);
    // The handler sees Enter too, although it then swallows it.
    EXPECT_EQ(seen, (std::vector<int>{vkReturn, vkF1, vkEscape}));
    EXPECT_EQ(form.Count(u"Ok"), 0);
    // F1 opened the form's help topic.
    const auto &help = helpService.calls;
    ASSERT_EQ(help.size(), 1U);
    EXPECT_EQ(help[0].context, 74);

    // Without preview the handler hears nothing from the controls' keys.
    seen.clear();
    // The same handler is still attached; with the preview off, Enter goes straight to the default
    // button and the result is mrOk.
    form.SetKeyPreview(false);
    forms.ScriptModal(u"SampleForm", {On([](SampleForm &f) { (void)f.PressKey(vkReturn); })});
    EXPECT_EQ(form.ShowModal(), TModalResult::mrOk);
    EXPECT_TRUE(seen.empty());
}

// With no button to press, the form handles Esc itself and PressKey reports the key as used.
TEST_F(FormTest, EscClosesAModalFormWithoutCancelButton) {
    TForm form(u"NoticeForm");
    forms.ScriptModal(u"NoticeForm", {[](TForm &f) { EXPECT_TRUE(f.PressKey(vkEscape)); }});
    EXPECT_EQ(form.ShowModal(), TModalResult::mrCancel);
    // The second event is the end of the showing and not the close box, which proves that Esc
    // closed the form.
    EXPECT_EQ(forms.TakeEvents()[1].kind, Kind::ModalEnd);
}

TEST_F(FormTest, TheDesignNamesOnlyComponentsOfTheForm) {
    TForm form(u"DesignForm");
    TLabel &label = form.AddComponent<TLabel>(u"Label1");
    TGroupBox &box = form.AddComponent<TGroupBox>(u"GroupBox1");
    // Each row gives a component, its parent (empty for the form itself), then left, top, width
    // and height. The third row names an unknown component, the fourth an unknown parent.
    static constexpr TDesignPlace kPlaces[] = {
        {u"GroupBox1", u"", 5, 6, 200, 100},
        {u"Label1", u"GroupBox1", 10, 20, 50, 16},
        {u"Label2", u"", 0, 0, 1, 1},
        {u"Label1", u"GroupBox9", 0, 0, 1, 1},
    };
    form.Design(kPlaces);
    // The fourth row also names Label1, with zeros for its place. The label keeps parent and place
    // from the second row, so a row with an unknown parent changes nothing.
    EXPECT_EQ(label.Parent(), &box);
    EXPECT_EQ(label.Left(), 10);
    EXPECT_EQ(label.Height(), 16);
    EXPECT_EQ(form.FindComponent(u"GroupBox1"), &box);
    EXPECT_EQ(form.FindComponent(u"Label2"), nullptr);
    // One error for each bad row, in the order of the rows, each containing the name that was not
    // found.
    const auto errors = test::Boxes().TakeInternalErrors();
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find(u"Label2"), std::u16string::npos);
    EXPECT_NE(errors[1].find(u"GroupBox9"), std::u16string::npos);
}

// The host every test gets from the test main, where it installs none of its own: a modal
// showing no test scripted fails the test and ends at once; a script no showing used fails it.
TEST(StrictFormHost, AnUnscriptedModalShowingFailsAndEndsAtOnceAndAnUnusedScriptFails) {
    // Only the run host is installed here; installing a form host as well would hide the strict
    // one under test.
    ScriptedRunHost run;
    ScopedService<RunHost> runSlot{run};
    SampleForm form;
    // Starts as mrNone, so that the mrAbort checked below must come from ShowModal.
    TModalResult result = TModalResult::mrNone;
    // The macro catches the failure that the strict host reports and fails the test if none comes,
    // or if its text differs.
    EXPECT_NONFATAL_FAILURE(result = form.ShowModal(),
                            "a form no test scripted was shown modally: SampleForm");
    EXPECT_EQ(result, TModalResult::mrAbort);

    // The aborted showing leaves the form usable: with a script it is shown and closed in the
    // ordinary way.
    test::TestForms().ScriptModal(u"SampleForm", {On([](SampleForm &f) { f.OkButton.Click(); })});
    EXPECT_EQ(form.ShowModal(), TModalResult::mrOk);
    // A script without steps for a form that is never shown, so it is still waiting when the check
    // for unused scripts runs.
    test::TestForms().ScriptModal(u"OtherForm");
    EXPECT_NONFATAL_FAILURE(test::TestForms().FailScriptsNotUsed(),
                            "a script for the form OtherForm that no modal showing used");
}

} // namespace
} // namespace orvanta
