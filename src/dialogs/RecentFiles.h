#pragma once
// What other parts of the program call to put a file first in the recent-file list.

#include <string>

namespace orvanta {

class TMainForm;

/// Puts `path` first in the recent-file list, unchanged (no test for its existence; letter case
/// counts): the drop-down of the open button, its stored names and the settings file. The list
/// keeps at most MaxItemNr + 1 names; an empty path is refused with a message.
void ReadWriteRecentFileAtIniFile(TMainForm &mainForm, const std::u16string &path);

} // namespace orvanta
