#pragma once
// Hooks the assembly pass calls at fixed places for a diagnostics facility that is switched
// off. They keep their place in the call sequence and change nothing a learner can see.

namespace orvanta {

class TDbgHook {
public:
    constexpr TDbgHook() = default;
    /// In the pass's reset sequence, right after the program table is reset.
    void Reset() const {}
    /// When reading the file fails, after the program table's clean-up.
    void FreeWork() const {}
    /// After the label steps; the label counts of the line tables and of the label store.
    void CkLabelKazu(int /*csLabelKazu*/, int /*lsLabelKazu*/) const {}
};

inline constexpr TDbgHook DbgHook;

} // namespace orvanta
