#pragma once
// The desktop's shell: opens an address (a web page, a local file) with the program the desktop
// chooses for it, the user's browser. The Qt layer implements it; the default records each call.

#include <string>
#include <vector>

namespace orvanta {

class ShellService {
public:
    virtual ~ShellService() = default;
    /// Opens the address; `maximised` asks for a maximised window where the desktop can. False
    /// when the desktop could not open it (no program for it, no such file).
    virtual bool Open(const std::u16string &address, bool maximised) = 0;
};

/// Records every call and answers as the test says; the default when no window is installed.
class RecordingShellService : public ShellService {
public:
    struct Call {
        std::u16string address;
        bool maximised = false;
        friend bool operator==(const Call &, const Call &) = default;
    };
    bool Open(const std::u16string &address, bool maximised) override {
        calls.push_back({address, maximised});
        return answer;
    }

    std::vector<Call> calls;
    bool answer = true; ///< what every Open returns
};

} // namespace orvanta
