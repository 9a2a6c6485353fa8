#pragma once
// A window made once at start-up and kept to the end (hidden between showings), reached through
// its global pointer: made, freed, and shown beside the main window at 1/6 of its height.

#include "platform/components/TForm.h"
#include "ui/TMForm.h"

#include <memory>

namespace orvanta {

template <class F> class ResidentForm {
public:
    explicit ResidentForm(F *&global) : global_(global) {}
    ResidentForm(const ResidentForm &) = delete;
    ResidentForm &operator=(const ResidentForm &) = delete;

    void Make() {
        made_ = std::make_unique<F>();
        global_ = made_.get();
        made_->Create();
    }
    /// Its destruction runs (the window's keys are written then); nothing when none was made.
    void Free() {
        if (made_ == nullptr)
            return;
        made_->Destroy();
        global_ = nullptr;
        made_.reset();
    }
    /// Shows it (a shown one stays) and places it over the main window. 0.
    int Show() {
        if (global_ == nullptr)
            return 0;
        global_->Show();
        if (MForm != nullptr) {
            TDialogPlace place{F::kClientWidth, F::kClientHeight};
            (void)MForm->PlaceDialog(place, 1, 6);
            global_->Place(place.Left, place.Top);
        }
        return 0;
    }

private:
    F *&global_;
    std::unique_ptr<F> made_;
};

} // namespace orvanta
