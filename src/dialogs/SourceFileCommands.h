#pragma once
// What the file commands share among themselves: the tests and parts of a path, and the writing
// and reading that tell the user of a failure.

#include "platform/FileDialogs.h"
#include "platform/SourceFile.h"
#include "platform/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class TMForm;
class TMainForm;

/// Whether a regular file (or a link to one) stands at `path`.
[[nodiscard]] bool IsExistingSourceFile(const std::u16string &path);
/// Whether nothing at all stands at `path` (or it is empty), so that a text meant for it has no
/// file yet. A folder, a device, or a path that runs through a file is something: writing there
/// fails and says why, where asking for another name would hide it.
[[nodiscard]] bool NothingAtPath(const std::u16string &path);
/// The folder part of a path, without its last "/"; empty for a bare name.
[[nodiscard]] std::u16string FolderOfPath(const std::u16string &path);

/// An open or save-as dialog's request for a source file: the title, the filters, the suffix
/// "txt", and the folder and name of `currentFile` (the sources' folder when there is none).
[[nodiscard]] FileDialogRequest SourceFileRequest(const std::u16string &currentFile,
                                                  std::u16string_view title,
                                                  std::u16string_view filter);

/// How writing a text to its file went.
enum class SourceWrite {
    Written,
    Failed,   ///< shown with the reason; the file there stays as it was
    Declined, ///< the learner kept the file rather than change its encoding: nothing written
};

/// Writes `lines` to `path` in `format`. A text the format's encoding cannot hold is never written
/// lossily: the learner is asked (in language `lang`) whether the file goes to UTF-8 instead, and
/// only a Yes writes it so and makes `format` UTF-8. A failure is shown with the reason.
SourceWrite WriteSourceLines(const std::u16string &path, const std::vector<std::u16string> &lines,
                             SourceFormat &format, Language lang);
/// Shows why the file at `path` was not read as a source text.
void ShowSourceReadFailure(const std::u16string &path, const SourceFileError &error, Language lang);

/// The window ready for another text: the editor panel at least `EditPanelWidth` wide, no
/// message-and-warning panel, the error and message grids blank, no breakpoint.
void ClearViewsForNewText(TMainForm &mainForm, TMForm &form);

} // namespace orvanta
