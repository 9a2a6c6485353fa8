#pragma once
// The form host on Qt: each form gets one window (QtFormView), made at its first showing and
// kept while the form lives, transient for the main window. Showing, hiding and modal showing
// go to that window; the window goes when the form is destroyed or the main window closes.

#include "platform/FormHost.h"

#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace orvanta {

class QtFormView;

class QtFormHost : public FormHost {
public:
    QtFormHost() = default;
    ~QtFormHost() override;
    QtFormHost(const QtFormHost &) = delete;
    QtFormHost &operator=(const QtFormHost &) = delete;

    /// The main window the forms' windows stand over; null for windows of their own.
    void SetOwner(QWidget *owner) { owner_ = owner; }
    [[nodiscard]] QWidget *Owner() const { return owner_.data(); }

    /// The window of `form`, made now when it has none.
    QtFormView &ViewOf(TForm &form);
    /// The window of `form`, or null while it has none.
    [[nodiscard]] QtFormView *FindView(const TForm &form) const;

    void ShowForm(TForm &form) override;
    void HideForm(TForm &form) override;
    void RunModal(TForm &form) override;
    void PaintForm(TForm &form) override;
    [[nodiscard]] TTextExtent WrappedTextExtent(TForm &form, const TLabel &label,
                                                const std::u16string &text, int width) override;

protected:
    void ReleaseForm(TForm &form) override;

private:
    QPointer<QWidget> owner_;
    std::unordered_map<const TForm *, QPointer<QtFormView>> views_;
};

} // namespace orvanta
