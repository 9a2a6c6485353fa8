#pragma once
// A window of its own (a dialog, a tool window, a notice) as a plain model: its components by
// name, caption, client size, place, frame and layer, whether it is shown, its modal result, and
// its events as handlers the form's author sets. The form host service (platform/FormHost.h)
// puts it on the screen: the Qt layer builds one window from the components, the headless host
// runs a test's script while it is shown modally.
//
// Declaring a form: derive from TForm, hold the components as members, `Register` them and
// give their design places in the constructor, set the event handlers, and call `Destroy` from
// the destructor (so that OnDestroy still finds the members alive).

#include "platform/components/TButton.h"
#include "platform/components/TComponent.h"
#include "platform/components/TFormTypes.h"
#include "platform/components/TKeys.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class FormHost;
class TLabel;
class TRadioButton;

/// One control's place in a form's design: its parent (empty: the form itself), its corner in
/// the parent and its size, or the edge it sticks to.
struct TDesignPlace {
    std::u16string_view name;
    std::u16string_view parent;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    TAlign align = TAlign::None;
};

class TForm : public TComponent {
public:
    explicit TForm(std::u16string name);
    ~TForm() override;

    // ---- components -------------------------------------------------------------------------
    /// Every component, in the order registered.
    [[nodiscard]] const std::vector<TComponent *> &Components() const { return components_; }
    /// The component of that name, or null.
    [[nodiscard]] TComponent *FindComponent(std::u16string_view name) const;
    /// Makes one more component owned by the form.
    template <class T> T &AddComponent(std::u16string name) {
        auto &made = extras_.emplace_back(std::make_unique<T>(std::move(name)));
        Adopt(*made);
        return static_cast<T &>(*made);
    }
    /// Parents, places and edges of the named components, as the design gives them.
    void Design(std::span<const TDesignPlace> places);

    // ---- design -----------------------------------------------------------------------------
    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    /// The size of the area inside the frame.
    [[nodiscard]] int ClientWidth() const { return Width(); }
    [[nodiscard]] int ClientHeight() const { return Height(); }
    void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
    /// Puts the form at (left, top) on the screen (its frame's corner) from its next showing.
    void Place(int left, int top);
    [[nodiscard]] TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { Assign(position_, position); }
    [[nodiscard]] TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { Assign(borderStyle_, style); }
    [[nodiscard]] TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style) { Assign(formStyle_, style); }
    /// Shown without taking the keyboard from the window that has it, and never taking it.
    [[nodiscard]] bool ShowWithoutActivating() const { return showWithoutActivating_; }
    void SetShowWithoutActivating(bool on) { Assign(showWithoutActivating_, on); }
    /// The form's OnKeyDown sees every key before the focused control does.
    [[nodiscard]] bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { Assign(keyPreview_, on); }
    /// The font of the form, which its controls take unless they have their own.
    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }
    /// The background (BGR); kClNone keeps the platform's.
    [[nodiscard]] int Color() const { return color_; }
    void SetColor(int bgr) { Assign(color_, bgr); }
    /// Sizes `label`, which stands on the form itself, to show its caption whole in the font the
    /// form host shows it in: its lines wrapped at `leastWidth`, as tall as they need and never
    /// less than `leastWidth` x `leastHeight`, wider only for a word that cannot wrap. The controls
    /// below the label move down and those right of it move right, and the client area grows or
    /// shrinks, by as much as the label did; a caption that fits the least size brings the design
    /// back. A host that lays out no text (headless) gives the least size.
    void FitLabelToCaption(TLabel &label, int leastWidth, int leastHeight);
    /// The help topic F1 opens; 0 for none.
    [[nodiscard]] int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { Assign(helpContext_, context); }

    // ---- events -----------------------------------------------------------------------------
    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    /// Once per showing, at the first activation: a window activated again after a box of its
    /// own (or after another window had the focus) does not run it again.
    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;
    std::function<void()> OnPaint;
    std::function<void(bool &CanClose)> OnCloseQuery;
    std::function<void(TCloseAction &Action)> OnClose;
    std::function<void()> OnHide;
    std::function<void()> OnDestroy;
    /// A key pressed in the form (all keys, before the controls, when KeyPreview); a handler
    /// that sets Key to 0 keeps it from going further.
    std::function<void(int &Key, int Shift)> OnKeyDown;
    /// The hint route hands every shown form the current long hint.
    std::function<void(const std::u16string &)> OnShowHint;

    // ---- showing ----------------------------------------------------------------------------
    /// Runs OnCreate once; the first showing does it when the owner has not.
    void Create();
    /// Shows the form modally and returns how its showing ended.
    TModalResult ShowModal();
    /// Shows the form beside the other windows (brings it to the front when shown already).
    void Show();
    /// Paints the shown form now, for the work that follows handles no messages for a while.
    void Update();
    void Hide();
    /// The user's or the program's close: a modal form takes mrCancel and ends at its next
    /// check; another asks OnCloseQuery, then OnClose decides: caNone keeps it, any other action
    /// hides it (its owner frees a form). True when it was hidden.
    bool Close();
    /// Runs OnDestroy once (after hiding a shown form) and lets the form host drop its window.
    void Destroy();

    [[nodiscard]] bool Created() const { return created_; }
    [[nodiscard]] bool Modal() const { return modal_; }
    [[nodiscard]] bool Active() const { return active_; }
    [[nodiscard]] TModalResult ModalResult() const { return modalResult_; }
    /// A modal result other than mrNone ends a modal showing at its next check.
    void SetModalResult(TModalResult result) { Assign(modalResult_, result); }
    /// The button Enter presses (the first one marked Default), or null.
    [[nodiscard]] TButton *DefaultButton() const;
    /// The button Esc presses (the first one marked Cancel), or null.
    [[nodiscard]] TButton *CancelButton() const;
    /// The innermost form being shown modally, or null.
    [[nodiscard]] static TForm *ActiveModal();
    /// The forms shown now, in the order they were shown.
    [[nodiscard]] static const std::vector<TForm *> &ShownForms();

    // ---- what the platform reports ----------------------------------------------------------
    /// The window became the active one: OnActivate at the first activation of a showing.
    void Activate();
    void Deactivate();
    /// The window was painted.
    void Paint();
    /// A modal showing's check after a user action: with a modal result set, asks OnCloseQuery
    /// and OnClose; true when the showing ends, else the result is back to mrNone.
    bool CloseModal();
    /// A key pressed anywhere in the form, before the focused control: OnKeyDown when
    /// KeyPreview. True when the handler took it (Key set to 0).
    bool PreviewKey(int &key, int shift);
    /// A key the focused control did not take: Enter presses the default button, Esc the cancel
    /// button (a modal form without one closes), F1 opens the form's help topic. True when used.
    bool DialogKey(int key, int shift);
    /// A key pressed where no control takes it (a script's key press): both of the above.
    bool PressKey(int key, int shift = ssNone);

protected:
    /// Registers components the form holds as members, in their order.
    void Register(std::initializer_list<TComponent *> components);
    /// The host that shows the form (the current one, which the form joins now).
    FormHost &Host();

private:
    friend class FormHost;
    void Adopt(TComponent &component);
    void UncheckSiblings(TRadioButton &checked);
    void SetShown(bool on);

    std::vector<TComponent *> components_;
    std::deque<std::unique_ptr<TComponent>> extras_;
    std::u16string caption_;
    TPosition position_ = TPosition::poDesigned;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TFormStyle formStyle_ = TFormStyle::fsNormal;
    bool showWithoutActivating_ = false;
    bool keyPreview_ = false;
    TFont font_;
    int color_ = kClNone;
    int helpContext_ = 0;
    TModalResult modalResult_ = TModalResult::mrNone;
    bool created_ = false;
    bool destroyed_ = false;
    bool modal_ = false;
    bool active_ = false;
    bool activatedThisShowing_ = false;
    FormHost *host_ = nullptr;
};

} // namespace orvanta
