#pragma once
// A splitter between two aligned panels.

#include "platform/components/TComponent.h"

namespace orvanta {

class TSplitter : public TComponent {
public:
    explicit TSplitter(std::u16string name)
        : TComponent(std::move(name), TComponentKind::Splitter) {}
    /// Whether dragging below the minimum size snaps the neighbour shut.
    [[nodiscard]] bool AutoSnap() const { return autoSnap_; }
    void SetAutoSnap(bool on) { Assign(autoSnap_, on); }

private:
    bool autoSnap_ = true;
};

} // namespace orvanta
