#pragma once
// A character-conversion helper that the main window's controller creates at start and deletes
// at close. Its two conversion buffers must be released by then; the close checks that.

#include <string>
#include <vector>

namespace orvanta {

class MoziTool {
public:
    MoziTool() = default;
    ~MoziTool();
    MoziTool(const MoziTool &) = delete;
    MoziTool &operator=(const MoziTool &) = delete;

    /// Called by the controller at close: releases a buffer still held and reports it in a
    /// "Prg Error!" box. Nothing fills the buffers in normal use, so no box appears.
    void DeleteMoziTool();

    std::vector<char> MbCharH;    ///< multibyte conversion buffer; empty when none is held
    std::vector<char16_t> WCharH; ///< wide conversion buffer; empty when none is held
};

} // namespace orvanta
