/*
 * Keeps a form's state and the order of its events, while the FormHost it joins handles the
 * window. Components enter through Adopt, which ties buttons to the modal result and radio buttons
 * to their siblings. Both ways of showing run Create, then Host, then SetShown, then call the
 * host; a modal showing stays in RunModal, and CloseModal tells whether a set result may end it.
 * Two lists shared by the forms record the modal nesting and the shown windows.
 */
#include "platform/components/TForm.h"

#include "platform/FormHost.h"
#include "platform/HelpService.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "platform/components/TLabel.h"
#include "platform/components/TRadioButton.h"

#include <algorithm>

namespace orvanta {

namespace {

/// The forms being shown modally, the innermost last.
std::vector<TForm *> &ModalStack() {
    static std::vector<TForm *> stack;
    return stack;
}

/// The forms whose windows are shown now.
std::vector<TForm *> &Shown() {
    static std::vector<TForm *> shown;
    return shown;
}

} // namespace

TForm::TForm(std::u16string name) : TComponent(std::move(name), TComponentKind::Form) {
    // The books of forms are made before the first form is, so they outlive the forms that live
    // as long as the program.
    (void)ModalStack();
    (void)Shown();
    ReportBounds(0, 0, 0, 0);
    // Starts hidden, because ShowModal refuses a visible form and Show would skip SetShown, and
    // OnShow with it.
    SetVisible(false);
}

TForm::~TForm() {
    // A derived form has run Destroy already, while its member components were alive; this one
    // serves forms made of AddComponent's components alone.
    Destroy();
    // Destroy does not call SetShown for a form still in its modal showing, so both lists are
    // cleared here or they would keep a dead pointer.
    std::erase(ModalStack(), this);
    std::erase(Shown(), this);
}

// ---- components ---------------------------------------------------------------------------------

TComponent *TForm::FindComponent(std::u16string_view name) const {
    // With two components of one name, the one registered first is found.
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [name](const TComponent *c) { return c->Name() == name; });
    return found == components_.end() ? nullptr : *found;
}

void TForm::Register(std::initializer_list<TComponent *> components) {
    for (TComponent *c : components)
        Adopt(*c);
}

// Keeps a bare pointer, so the component must stay alive while the form uses it. Adopt each one
// once: a second call would list it again.
void TForm::Adopt(TComponent &component) {
    components_.push_back(&component);
    switch (component.Kind()) {
    case TComponentKind::Button:
        static_cast<TButton &>(component).OnModalResult = [this](TModalResult result) {
            SetModalResult(result);
        };
        break;
    case TComponentKind::RadioButton:
        static_cast<TRadioButton &>(component).OnGroupChecked = [this](TRadioButton &checked) {
            UncheckSiblings(checked);
        };
        break;
    default:
        break;
    }
}

// A group is the radio buttons with the same Parent, so those in two group boxes do not disturb
// each other.
void TForm::UncheckSiblings(TRadioButton &checked) {
    for (TComponent *c : components_) {
        if (c != &checked && c->Kind() == TComponentKind::RadioButton &&
            c->Parent() == checked.Parent())
            static_cast<TRadioButton *>(c)->SetChecked(false);
    }
}

// Finds names among the adopted components, so Register or AddComponent must come first. An entry
// with an unknown name or parent is reported and skipped, and the rest are still placed.
void TForm::Design(std::span<const TDesignPlace> places) {
    for (const TDesignPlace &p : places) {
        TComponent *c = FindComponent(p.name);
        TComponent *parent = p.parent.empty() ? nullptr : FindComponent(p.parent);
        if (c == nullptr || (!p.parent.empty() && parent == nullptr)) {
            ReportInternalError(u"Error of else!\nThe design names no component " +
                                std::u16string(c == nullptr ? p.name : p.parent) + u" of " +
                                Name() + u".\nTForm::Design");
            continue;
        }
        c->SetParent(parent);
        c->SetAlign(p.align);
        c->SetBounds(p.left, p.top, p.width, p.height);
    }
}

void TForm::Place(int left, int top) {
    // A centring position would override Left and Top at the next showing.
    SetPosition(TPosition::poDesigned);
    SetBounds(left, top, Width(), Height());
}

// Works from the label's present size, so it can be repeated. With a least size of 200 x 20, a
// label at top 10 that needs 60 grows by 40: a button at top 50 moves to 90. A short caption later
// gives -40 and the button returns to 50.
void TForm::FitLabelToCaption(TLabel &label, int leastWidth, int leastHeight) {
    const TTextExtent needs = Host().WrappedTextExtent(*this, label, label.Caption(), leastWidth);
    const int width = std::max(leastWidth, needs.Width);
    const int height = std::max(leastHeight, needs.Height);
    const int wider = width - label.Width();
    const int taller = height - label.Height();
    if (wider == 0 && taller == 0)
        return;
    // The old edges, read before the label is resized, decide which controls move. One starting
    // exactly on an edge counts as beyond it.
    const int right = label.Left() + label.Width();
    const int bottom = label.Top() + label.Height();
    // A control on an edge follows the client area by itself.
    for (TComponent *c : components_) {
        if (c == &label || c->Parent() != label.Parent() || c->Align() != TAlign::None)
            continue;
        c->SetBounds(c->Left() >= right ? c->Left() + wider : c->Left(),
                     c->Top() >= bottom ? c->Top() + taller : c->Top(), c->Width(), c->Height());
    }
    label.SetBounds(label.Left(), label.Top(), width, height);
    SetClientSize(ClientWidth() + wider, ClientHeight() + taller);
}

// Goes by the mark alone: a disabled or hidden button is returned too, and DialogKey tests for
// that.
TButton *TForm::DefaultButton() const {
    for (TComponent *c : components_) {
        if (c->Kind() == TComponentKind::Button && static_cast<TButton *>(c)->Default())
            return static_cast<TButton *>(c);
    }
    return nullptr;
}

TButton *TForm::CancelButton() const {
    for (TComponent *c : components_) {
        if (c->Kind() == TComponentKind::Button && static_cast<TButton *>(c)->Cancel())
            return static_cast<TButton *>(c);
    }
    return nullptr;
}

TForm *TForm::ActiveModal() {
    return ModalStack().empty() ? nullptr : ModalStack().back();
}

const std::vector<TForm *> &TForm::ShownForms() {
    return Shown();
}

// ---- showing ------------------------------------------------------------------------------------

FormHost &TForm::Host() {
    // When the current host has changed, the form leaves the old one's book before joining the new
    // one, so it is never in both.
    FormHost &host = Current<FormHost>();
    if (host_ != &host) {
        if (host_ != nullptr)
            host_->Detach(*this);
        host.Attach(*this);
    }
    return host;
}

void TForm::Create() {
    if (created_)
        return;
    // Set before the handler runs, so an OnCreate that shows the form does not start it again.
    created_ = true;
    if (OnCreate)
        OnCreate();
}

void TForm::SetShown(bool on) {
    SetVisible(on);
    // Erasing first keeps one entry per form and puts a form shown again at the end.
    std::erase(Shown(), this);
    if (on)
        Shown().push_back(this);
    if (on) {
        if (OnShow)
            OnShow();
        return;
    }
    // With active_ already false, a later Deactivate returns early and runs no OnDeactivate after
    // the hiding.
    active_ = false;
    activatedThisShowing_ = false;
    if (OnHide)
        OnHide();
}

TModalResult TForm::ShowModal() {
    Create();
    if (Visible() || modal_) {
        ReportInternalError(u"Error of else!\nA shown window cannot be shown modally: " + Name() +
                            u"\nTForm::ShowModal");
        return TModalResult::mrCancel;
    }
    FormHost &host = Host();
    // Clears the result of an earlier showing, which would otherwise end this one at its first
    // check. It comes before SetShown so that a result set in OnShow is kept.
    SetModalResult(TModalResult::mrNone);
    modal_ = true;
    ModalStack().push_back(this);
    SetShown(true);
    host.RunModal(*this);
    std::erase(ModalStack(), this);
    // Cleared before SetShown, so OnHide finds the modal showing over.
    modal_ = false;
    if (Visible()) {
        SetShown(false);
        host.HideForm(*this);
    }
    return modalResult_;
}

void TForm::Show() {
    Create();
    FormHost &host = Host();
    // A form already shown skips OnShow but still reaches ShowForm, which brings it to the front.
    if (!Visible())
        SetShown(true);
    host.ShowForm(*this);
}

void TForm::Update() {
    if (Visible() && host_ != nullptr)
        host_->PaintForm(*this);
}

void TForm::Hide() {
    if (!Visible())
        return;
    if (modal_) {
        // A modal showing ends through its result; its end hides the window.
        SetModalResult(TModalResult::mrCancel);
        return;
    }
    SetShown(false);
    Host().HideForm(*this);
}

// For a modal form false is no refusal: mrCancel is set here, and CloseModal asks the handlers
// later.
bool TForm::Close() {
    if (modal_) {
        SetModalResult(TModalResult::mrCancel);
        return false;
    }
    if (!Visible())
        return false;
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(canClose);
    if (!canClose)
        return false;
    TCloseAction action = TCloseAction::caHide;
    if (OnClose)
        OnClose(action);
    if (action == TCloseAction::caNone)
        return false;
    Hide();
    return true;
}

bool TForm::CloseModal() {
    if (!modal_ || modalResult_ == TModalResult::mrNone)
        return false;
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(canClose);
    // Starting from caNone sends a refusal by OnCloseQuery down the same path as one by OnClose.
    TCloseAction action = TCloseAction::caNone;
    if (canClose) {
        action = TCloseAction::caHide;
        if (OnClose)
            OnClose(action);
    }
    if (action == TCloseAction::caNone) {
        // Without this reset, the next check would ask the handlers again about the refused
        // result.
        SetModalResult(TModalResult::mrNone);
        return false;
    }
    return true;
}

void TForm::Destroy() {
    if (destroyed_)
        return;
    // Set first, since a derived destructor and the base one both call Destroy.
    destroyed_ = true;
    if (Visible() && !modal_) {
        SetShown(false);
        // A form whose host has gone (the application's end) has no window left to hide.
        if (host_ != nullptr)
            host_->HideForm(*this);
    }
    // OnDestroy pairs with OnCreate: a form never created skips it.
    if (created_ && OnDestroy)
        OnDestroy();
    if (host_ != nullptr)
        host_->Detach(*this);
}

// ---- what the platform reports ------------------------------------------------------------------

void TForm::Activate() {
    if (!Visible())
        return;
    active_ = true;
    if (activatedThisShowing_)
        return;
    activatedThisShowing_ = true;
    if (OnActivate)
        OnActivate();
}

void TForm::Deactivate() {
    if (!active_)
        return;
    active_ = false;
    if (OnDeactivate)
        OnDeactivate();
}

void TForm::Paint() {
    if (Visible() && OnPaint)
        OnPaint();
}

bool TForm::PreviewKey(int &key, int shift) {
    if (!keyPreview_ || !OnKeyDown)
        return false;
    OnKeyDown(key, shift);
    return key == 0;
}

bool TForm::DialogKey(int key, int shift) {
    // Shift alone passes: 1 & (2 | 4) is 0, while Ctrl gives 4 and leaves the key unused.
    if ((shift & (ssAlt | ssCtrl)) != 0)
        return false;
    if (key == vkReturn) {
        TButton *button = DefaultButton();
        if (button == nullptr || !button->Enabled() || !button->Visible())
            return false;
        button->Click();
        return true;
    }
    if (key == vkEscape) {
        TButton *button = CancelButton();
        if (button != nullptr && button->Enabled() && button->Visible()) {
            button->Click();
            return true;
        }
        // A dialog without a Cancel button still goes with Esc, as dialogs on a desktop do.
        if (!modal_)
            return false;
        (void)Close();
        return true;
    }
    if (key == vkF1 && helpContext_ > 0) {
        Current<HelpService>().ShowContext(helpContext_);
        return true;
    }
    return false;
}

// OnKeyDown may rewrite this call's copy of the key: 27 changed to 13 goes on to DialogKey as
// Enter, and 0 stops here.
bool TForm::PressKey(int key, int shift) {
    return PreviewKey(key, shift) || DialogKey(key, shift);
}

// ---- the host's book of forms -------------------------------------------------------------------

FormHost::~FormHost() {
    // Forms may outlive the host; with host_ null, their Destroy calls neither HideForm nor
    // Detach.
    for (TForm *form : forms_)
        form->host_ = nullptr;
}

void FormHost::Attach(TForm &form) {
    forms_.push_back(&form);
    form.host_ = this;
}

void FormHost::Detach(TForm &form) {
    // Released while the book still lists the form and host_ still points here.
    ReleaseForm(form);
    std::erase(forms_, &form);
    form.host_ = nullptr;
}

} // namespace orvanta
