#pragma once
// How a pass or a fast loop ended, by name in failure messages ("AdrEfOut"), not as the byte
// the enumerator holds. Every test of the machine sees these through its fixture, so the whole
// test program prints them one way.

#include "Comet2/comet2.h"

#include <ostream>

namespace orvanta {

inline const char *ResultName(StepResult result) {
    switch (result) {
    case StepResult::Go:
        return "Go";
    case StepResult::End:
        return "End";
    case StepResult::PrOut:
        return "PrOut";
    case StepResult::BadReg:
        return "BadReg";
    case StepResult::AdrEfOut:
        return "AdrEfOut";
    case StepResult::PopSPOver:
        return "PopSPOver";
    case StepResult::StRefused:
        return "StRefused";
    case StepResult::StackRefused:
        return "StackRefused";
    case StepResult::StackFull:
        return "StackFull";
    case StepResult::UnknownOp:
        return "UnknownOp";
    case StepResult::Slow:
        return "Slow";
    }
    return "?";
}

inline const char *ResultName(comet2::RunEnd end) {
    using RunEnd = comet2::RunEnd;
    switch (end) {
    case RunEnd::None:
        return "None";
    case RunEnd::End:
        return "End";
    case RunEnd::Esc:
        return "Esc";
    case RunEnd::PrOut:
        return "PrOut";
    case RunEnd::BadReg:
        return "BadReg";
    case RunEnd::AdrEfOut:
        return "AdrEfOut";
    case RunEnd::PopSPOver:
        return "PopSPOver";
    case RunEnd::StRefused:
        return "StRefused";
    case RunEnd::StackRefused:
        return "StackRefused";
    case RunEnd::StackFull:
        return "StackFull";
    case RunEnd::UnknownOp:
        return "UnknownOp";
    }
    return "?";
}

// Found by the test framework through the enumerations' namespace.
inline void PrintTo(StepResult result, std::ostream *os) {
    *os << ResultName(result);
}
inline void PrintTo(comet2::RunEnd end, std::ostream *os) {
    *os << ResultName(end);
}

} // namespace orvanta
