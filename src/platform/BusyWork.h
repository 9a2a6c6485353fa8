#pragma once
// Long work on the one GUI thread (a walk through a home folder): the busy cursor while it lasts,
// and a pump that lets the windows paint without taking the user's input meanwhile. The Qt layer
// implements it; the headless default counts the calls.

namespace orvanta {

class BusyWork {
public:
    virtual ~BusyWork() = default;
    /// The busy cursor on; calls nest, the last End takes it off.
    virtual void Begin() = 0;
    virtual void End() = 0;
    /// Lets the windows handle their pending paints and timers; clicks and keys wait.
    virtual void PumpPaints() = 0;
};

/// Counts the calls; the default when no window is installed.
class RecordingBusyWork : public BusyWork {
public:
    void Begin() override { ++begins; }
    void End() override { ++ends; }
    void PumpPaints() override { ++pumps; }

    int begins = 0;
    int ends = 0;
    int pumps = 0;
};

/// The busy cursor for the lifetime of this object.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace orvanta
