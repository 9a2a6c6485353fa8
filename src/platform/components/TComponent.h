#pragma once
// The base of every component model of a window: its name, whether it is shown and enabled, its
// hint, its place, and the one listener the widget layer installs to mirror it. The models hold
// the state; a widget draws from them and reports user changes back through the setters.

#include <functional>
#include <string>

namespace orvanta {

/// Which edge of its parent a control sticks to (the order panels take their room in).
enum class TAlign { None, Top, Bottom, Left, Right, Client };

/// What a component is, so that a widget layer builds the right widget for it.
enum class TComponentKind {
    Command,
    MenuItem,
    PopupMenu,
    ToolButton,
    Memo,
    StringGrid,
    Panel,
    Splitter,
    TrackBar,
    Timer,
    Label,
    CheckBox,
    GroupBox,
    Button,
    StatusBar,
    Edit,
    Dialog,
    Other,
    RadioButton,
    RadioGroup,
    Form,
    Image,
};

/// A font as the window describes it; a negative height is in pixels, a positive size in points.
struct TFont {
    std::u16string Name;
    int Height = 0;
    int Size = 0;
    int Color = 0; ///< BGR
    bool Bold = false;
    friend bool operator==(const TFont &, const TFont &) = default;
};

class TComponent {
public:
    TComponent(std::u16string name, TComponentKind kind) : name_(std::move(name)), kind_(kind) {}
    virtual ~TComponent() {
        if (FocusOwner() == this)
            FocusOwner() = nullptr;
    }
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    [[nodiscard]] const std::u16string &Name() const { return name_; }
    [[nodiscard]] TComponentKind Kind() const { return kind_; }

    [[nodiscard]] bool Visible() const { return visible_; }
    void SetVisible(bool on) { Assign(visible_, on); }
    /// A control that carries a command shows and sets the command's state instead.
    [[nodiscard]] virtual bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool on) { Assign(enabled_, on); }
    /// "tooltip|long hint" as the window's hints are written.
    [[nodiscard]] const std::u16string &Hint() const { return hint_; }
    void SetHint(const std::u16string &text) { Assign(hint_, text); }
    [[nodiscard]] int Tag() const { return tag_; }
    void SetTag(int tag) { Assign(tag_, tag); }
    /// The control's place in the Tab key's order among its siblings; -1 (the default) follows
    /// the layout, top to bottom, left to right, after the controls that have a number.
    [[nodiscard]] int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { Assign(tabOrder_, order); }

    [[nodiscard]] int Left() const { return left_; }
    [[nodiscard]] int Top() const { return top_; }
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    void SetWidth(int w) { Assign(width_, w); }
    void SetHeight(int h) { Assign(height_, h); }
    /// Moves and sizes the control (a design step, or a form that moves one of its controls).
    void SetBounds(int left, int top, int width, int height) {
        if (left_ == left && top_ == top && width_ == width && height_ == height)
            return;
        ReportBounds(left, top, width, height);
        Changed();
    }
    /// The place the widget reports back after a layout; it does not call the listener.
    void ReportBounds(int left, int top, int width, int height) {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
    }

    /// The control this one lies on (a panel, a group box), or null for the window itself.
    [[nodiscard]] TComponent *Parent() const { return parent_; }
    void SetParent(TComponent *parent) { Assign(parent_, parent); }

    [[nodiscard]] TAlign Align() const { return align_; }
    void SetAlign(TAlign align) { Assign(align_, align); }

    /// Asks for the input focus; the widget takes it through OnFocusRequest. One component of
    /// the process has the focus at a time.
    void SetFocus() {
        FocusOwner() = this;
        if (OnFocusRequest)
            OnFocusRequest();
    }
    [[nodiscard]] bool Focused() const { return FocusOwner() == this; }
    /// The widget took the focus by the user's hand.
    void ReportFocus() { FocusOwner() = this; }
    std::function<void()> OnFocusRequest;

    /// Called after every change of a property, with the component; one listener (the widget).
    std::function<void(TComponent &)> OnChanged;
    /// Counts the changes, so that a test or a batching view sees whether anything moved.
    [[nodiscard]] unsigned long Revision() const { return revision_; }

protected:
    template <class T, class U> void Assign(T &field, const U &value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }
    void Changed() {
        ++revision_;
        if (OnChanged)
            OnChanged(*this);
    }
    /// A change that a listener of its own mirrors: counted, OnChanged not called.
    void ChangedQuietly() { ++revision_; }

private:
    static TComponent *&FocusOwner() {
        static TComponent *owner = nullptr;
        return owner;
    }

    std::u16string name_;
    TComponentKind kind_;
    bool visible_ = true;
    bool enabled_ = true;
    std::u16string hint_;
    int tag_ = 0;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TComponent *parent_ = nullptr;
    TAlign align_ = TAlign::None;
    int tabOrder_ = -1;
    unsigned long revision_ = 0;
};

} // namespace orvanta
