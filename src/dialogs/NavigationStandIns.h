#pragma once
// The file operations the result window of find in files calls, as their own step will declare
// them; their bodies stand in NavigationStandIns.cpp until then.

#include <string>

namespace orvanta {

class TMForm;
class TMainForm;

/// Loads the file into the editor and makes it the current file: 0 loaded, -1 not.
int FileOpen1Accept(TMForm &form, const std::u16string &path);
/// Puts the file at the head of the recent files.
void ReadWriteRecentFileAtIniFile(TMainForm &controller, const std::u16string &path);

} // namespace orvanta
