#pragma once
// The desktop's shell: opens an address (a web page, a local file) with the program the desktop
// chooses for it, the user's browser. The Qt layer implements it; the default records each call.

#include <string>
#include <vector>

namespace orvanta {

class ShellService {
public:
    virtual ~ShellService() = default;
    /// Opens the address; `maximised` asks for a maximised window where the desktop can.
    virtual void Open(const std::u16string &address, bool maximised) = 0;
};

/// Records every call; the default when no window is installed.
class RecordingShellService : public ShellService {
public:
    struct Call {
        std::u16string address;
        bool maximised = false;
        friend bool operator==(const Call &, const Call &) = default;
    };
    void Open(const std::u16string &address, bool maximised) override {
        calls.push_back({address, maximised});
    }

    std::vector<Call> calls;
};

} // namespace orvanta
