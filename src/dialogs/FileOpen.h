#pragma once
// What other parts of the program call to load a file into the editor as the current file.

#include <string>

namespace orvanta {

class TMForm;

/// Loads the file at `path` into the editor and makes it the current file: the caption, the
/// status bar and the recent-file list follow, and the editor is left unmodified. 0 when
/// loaded. -1 when it was not: a missing file is silent the first time in a run and named every
/// later time; a file that is no source text is named with the reason. On -1 the editor, the
/// current file and the recent list stay as they were.
int FileOpen1Accept(TMForm &form, const std::u16string &path);

/// How often FileOpen1Accept has not found its file in this run (the first time is silent).
int &FileOpen1AcceptMissKazu();

} // namespace orvanta
