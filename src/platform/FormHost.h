#pragma once
// What puts a form's window on the screen: showing it beside the main window, hiding it, and
// running its modal showing until the form says it is over. The Qt layer builds one window per
// form; the headless ScriptedFormHost runs a test's script while a form is shown modally, one
// step per user action, and records what was shown.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

class TForm;
class TLabel;

/// The room a text takes on the screen, in pixels.
struct TTextExtent {
    int Width = 0;
    int Height = 0;
};

class FormHost {
public:
    FormHost() = default;
    virtual ~FormHost();
    FormHost(const FormHost &) = delete;
    FormHost &operator=(const FormHost &) = delete;

    /// The form became shown (not modal): its window appears, in front unless the form shows
    /// without activation. Also called for a form already shown, to bring it to the front.
    virtual void ShowForm(TForm &form) = 0;
    /// The form was hidden: its window goes.
    virtual void HideForm(TForm &form) = 0;
    /// Shows the form modally and returns when its showing is over: after a user action has left
    /// a modal result the form accepts (`TForm::CloseModal`).
    virtual void RunModal(TForm &form) = 0;
    /// Paints the shown form's window at once: the program goes on without handling messages.
    virtual void PaintForm(TForm & /*form*/) {}
    /// The room `text` takes in the form's label `label`, in the label's font, with its lines
    /// wrapped at `width` pixels: wider than `width` only where a word cannot be broken. Empty
    /// where the host lays out no text (headless), so the design's sizes stand.
    [[nodiscard]] virtual TTextExtent WrappedTextExtent(TForm & /*form*/, const TLabel & /*label*/,
                                                        const std::u16string & /*text*/,
                                                        int /*width*/) {
        return {};
    }

protected:
    /// The form is being destroyed: drop its window.
    virtual void ReleaseForm(TForm & /*form*/) {}

private:
    friend class TForm;
    void Attach(TForm &form);
    void Detach(TForm &form);
    std::vector<TForm *> forms_;
};

/// The headless host: a shown form is activated and painted at once; a modal showing runs the
/// steps queued for the form, checking after each whether the showing is over.
class ScriptedFormHost : public FormHost {
public:
    /// One user action on the shown form: a click, a choice, a typed text, a key.
    using Step = std::function<void(TForm &)>;
    enum class Kind {
        Shown,      ///< shown beside the main window
        Hidden,     ///< hidden
        ModalBegin, ///< a modal showing began
        ModalEnd,   ///< it ended
        CloseBox,   ///< the steps ran out and the window's close box was pressed
        Abandoned,  ///< the form refused the close box too: ended with mrCancel
    };
    struct Event {
        Kind kind;
        std::u16string form;
        friend bool operator==(const Event &, const Event &) = default;
    };

    /// Queues the user's actions for the next modal showing of the form named `form`. When the
    /// steps run out before the showing is over, the window's close box is pressed.
    void ScriptModal(const std::u16string &form, std::vector<Step> steps);
    /// Scripts queued and not used yet.
    [[nodiscard]] std::size_t PendingScripts() const { return scripts_.size(); }

    [[nodiscard]] const std::vector<Event> &Events() const { return events_; }
    /// Returns the recorded events and forgets them.
    std::vector<Event> TakeEvents() { return std::exchange(events_, {}); }

    void ShowForm(TForm &form) override;
    void HideForm(TForm &form) override;
    void RunModal(TForm &form) override;

private:
    std::vector<Step> TakeScript(const std::u16string &form);

    std::deque<std::pair<std::u16string, std::vector<Step>>> scripts_;
    std::vector<Event> events_;
};

} // namespace orvanta
