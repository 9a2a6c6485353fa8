#pragma once
// The address the machine's stack starts from. It lives here, below the machine, because the
// window's stand-ins hold it as the stack top of a run before any machine exists.

namespace orvanta::stack_top {

/// The highest word address (#FFFF): stack cell 0, where SP starts and a push goes below.
inline constexpr int kAddress = 65535;

} // namespace orvanta::stack_top
