#pragma once
// The work of find in files without its windows: the walk over a folder tree as a Linux desktop
// has it, the list of files to look at, and the two ways of keeping some of them (a part of the
// file name, a string written in the file).
//
// On Linux a hidden folder is one whose name starts with "."; a symbolic link to a folder is
// never entered (a link to a parent would make the walk endless); a folder that cannot be listed
// is passed by. Paths are joined with "/". Folders and the files of a folder are sorted with ASCII
// case folded, ties by the text, since the directory's own order is arbitrary. Every
// kWalkEntriesPerPump entries looked at, the windows may paint (BusyWork::PumpPaints).

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// How many entries the walk and the string search look at between two paints of the windows.
inline constexpr int kWalkEntriesPerPump = 256;

/// The order of folders and of the files of a folder: ASCII letters compared without regard to
/// case, two texts equal so compared ordered by their code units.
[[nodiscard]] bool FolderOrderLess(std::u16string_view a, std::u16string_view b);

/// Appends every sub-folder of `folder`, at any depth, as a full path, each folder before the
/// folders in it; then sorts the whole list.
void ListSubDirsRecursive(const std::u16string &folder, std::vector<std::u16string> &list);

/// Appends the full path of every file directly in `folder`, hidden ones included, sorted.
void ListFilesInDir(const std::u16string &folder, std::vector<std::u16string> &list);

/// Starts counting the entries anew, so that a search's first paint comes after
/// kWalkEntriesPerPump entries.
void RestartWalkPump();

/// The files a search looks at, index for index: full paths and names. A string search adds the
/// index of each kept file's first matching line.
struct SearchFiles {
    std::vector<std::u16string> paths;
    std::vector<std::u16string> names;
    std::vector<int> lines;
};

enum class FileListFault { None, NoFolder, Empty };

/// Every file of `folder` and of its sub-folders, folder by folder in their order (the folder
/// itself first).
[[nodiscard]] FileListFault ListSearchFiles(const std::u16string &folder, SearchFiles &files);

/// Keeps the files whose name contains `part` (case-sensitive, any extension); an empty part
/// keeps them all.
void KeepFilesByName(std::u16string_view part, SearchFiles &files);

/// Whether find in files reads the file: its extension (from the last ".") is ".txt", ".asl",
/// ".asm", ".cas" or ".casl" without regard to case.
[[nodiscard]] bool IsSearchedSource(std::u16string_view name);

/// Keeps the source files (IsSearchedSource) that have a line containing `text`
/// (case-sensitive) and notes the index of the first such line of each. An empty text matches
/// the first line of a file that has one. A file the source reader refuses (unreadable, a NUL
/// byte, too large) is passed by.
void KeepFilesWithString(std::u16string_view text, SearchFiles &files);

} // namespace orvanta
