#pragma once
// The editor of a test: a text split into its lines and handed to the fake window, prepared as
// the Assemble command prepares them.

#include "support/FakeMainFormHost.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::test {

/// `text` split at '\n' into lines; a text ending in '\n' ends in an empty line.
[[nodiscard]] std::vector<std::u16string> SplitEditorLines(std::u16string_view text);

/// The window's editor holds `lines`, prepared (tabs expanded) as the Assemble command does.
void SetEditorLines(FakeMainFormHost &host, const std::vector<std::u16string> &lines);

} // namespace orvanta::test
