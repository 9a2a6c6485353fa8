#pragma once
// What other parts of the program call of the file commands: loading a file into the editor as
// the current file, and putting a file first in the recent-file list.

#include <string>

namespace orvanta {

class TMForm;
class TMainForm;

/// Loads the file at `path` into the editor and makes it the current file: the caption, the
/// status bar and the recent-file list follow, and the editor is left unmodified. 0 when
/// loaded. -1 when it was not: a missing file is silent the first time in a run and named every
/// later time; a file that is no source text is named with the reason. On -1 the editor, the
/// current file and the recent list stay as they were.
int FileOpen1Accept(TMForm &form, const std::u16string &path);

/// How often FileOpen1Accept has not found its file in this run (the first time is silent).
int &FileOpen1AcceptMissKazu();

/// Puts `path` first in the recent-file list, unchanged (no test for its existence; letter case
/// counts): the drop-down of the open button, its stored names and the settings file. The list
/// keeps at most MaxItemNr + 1 names; an empty path is refused with a message.
void ReadWriteRecentFileAtIniFile(TMainForm &mainForm, const std::u16string &path);

} // namespace orvanta
