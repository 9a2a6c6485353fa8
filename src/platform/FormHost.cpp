/*
 * Runs forms without a window, playing scripted steps where a user would act and logging what
 * happens as events. A modal run always ends: after the script comes the close box, and then a
 * forced cancel.
 */
#include "platform/FormHost.h"

#include "platform/ServiceSlot.h"
#include "platform/components/TForm.h"

#include <algorithm>

namespace orvanta {

template <> FormHost &DefaultService<FormHost>() {
    static ScriptedFormHost host;
    return host;
}

void ScriptedFormHost::ScriptModal(const std::u16string &form, std::vector<Step> steps) {
    scripts_.emplace_back(form, std::move(steps));
}

std::vector<ScriptedFormHost::Step> ScriptedFormHost::TakeScript(const std::u16string &form) {
    // Several scripts may wait under one name; the first one added is taken.
    const auto found = std::find_if(scripts_.begin(), scripts_.end(),
                                    [&form](const auto &script) { return script.first == form; });
    if (found == scripts_.end())
        return {};
    std::vector<Step> steps = std::move(found->second);
    // The script is removed before its steps run, so a step that opens the same form again gets
    // the next script.
    scripts_.erase(found);
    return steps;
}

void ScriptedFormHost::ShowForm(TForm &form) {
    events_.push_back({Kind::Shown, form.Name()});
    if (!form.ShowWithoutActivating())
        form.Activate();
    form.Paint();
}

void ScriptedFormHost::HideForm(TForm &form) {
    events_.push_back({Kind::Hidden, form.Name()});
}

void ScriptedFormHost::RunModal(TForm &form) {
    events_.push_back({Kind::ModalBegin, form.Name()});
    form.Activate();
    form.Paint();
    // Activating or painting may already have ended the form. Its script is still taken then, but
    // no step runs.
    bool over = form.CloseModal();
    for (const Step &step : TakeScript(form.Name())) {
        if (over)
            break;
        step(form);
        // Checked after each step, so steps left over once the form has ended are dropped.
        over = form.CloseModal();
    }
    if (!over) {
        events_.push_back({Kind::CloseBox, form.Name()});
        (void)form.Close();
        over = form.CloseModal();
    }
    if (!over) {
        // Nobody is left to answer the window: it ends as at the application's end.
        events_.push_back({Kind::Abandoned, form.Name()});
        form.SetModalResult(TModalResult::mrCancel);
    }
    events_.push_back({Kind::ModalEnd, form.Name()});
}

} // namespace orvanta
