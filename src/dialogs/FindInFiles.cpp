/*
 * Gathers the files of a folder tree and narrows them to those whose name or content holds a given
 * text. ListSearchFiles fills the paths and names in a SearchFiles, and then KeepFilesByName or
 * KeepFilesWithString drops what does not match. The lists inside it are parallel, so an index
 * means the same file in each. Walking and reading share one counter that lets the windows paint
 * now and then.
 */
#include "dialogs/FindInFiles.h"

#include "platform/BusyWork.h"
#include "platform/ServiceSlot.h"
#include "platform/SourceFile.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <system_error>

namespace orvanta {

namespace fs = std::filesystem;

namespace {

int &EntriesSincePump() {
    static int entries = 0;
    return entries;
}

/// One entry looked at: every kWalkEntriesPerPump of them, the windows paint.
void NoteEntry() {
    int &entries = EntriesSincePump();
    if (++entries < kWalkEntriesPerPump)
        return;
    // Zeroed before the pump, so a call that came back here during painting would start a new
    // count instead of pumping again at once.
    entries = 0;
    Current<BusyWork>().PumpPaints();
}

/// Calls `each` with every entry of `folder` (its name and the entry); a folder that cannot be
/// listed, or an entry that cannot be read further, ends the listing quietly.
void ForEachEntry(const std::u16string &folder,
                  const std::function<void(const fs::directory_entry &)> &each) {
    std::error_code error;
    fs::directory_iterator it(fs::path(U16ToUtf8(folder)), error);
    // Both the constructor and increment report through `error` instead of throwing, so an
    // unreadable folder costs only its own entries and the walk goes on elsewhere.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        NoteEntry();
        each(*it);
    }
}

/// The sub-folders the walk enters: real folders (no link to one) whose name does not start
/// with ".".
bool IsEnteredFolder(const fs::directory_entry &entry) {
    std::error_code error;
    // The link test is needed because is_directory follows links: a link back to a parent folder
    // would make the recursion endless.
    if (entry.is_symlink(error) || !entry.is_directory(error) || error)
        return false;
    const std::string name = entry.path().filename().string();
    return !name.empty() && name.front() != '.';
}

void AppendSubDirs(const std::u16string &folder, std::vector<std::u16string> &list) {
    ForEachEntry(folder, [&folder, &list](const fs::directory_entry &entry) {
        if (!IsEnteredFolder(entry))
            return;
        // A local copy, not a reference into `list`, because the recursion appends to `list` and
        // may move its elements.
        std::u16string sub = folder + u"/" + Utf8ToU16(entry.path().filename().string());
        list.push_back(sub);
        AppendSubDirs(sub, list);
    });
}

/// The name after the last "/" of a path.
std::u16string NameOf(const std::u16string &path) {
    const std::size_t slash = path.find_last_of(u'/');
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

/// Keeps the files `keep` accepts, the three lists index for index.
void KeepFiles(SearchFiles &files, const std::function<bool(std::size_t)> &keep) {
    SearchFiles kept;
    for (std::size_t i = 0; i < files.paths.size(); ++i) {
        // Asked before the moves below, since `keep` reads the name or line still stored at index
        // i.
        if (!keep(i))
            continue;
        kept.paths.push_back(std::move(files.paths[i]));
        kept.names.push_back(std::move(files.names[i]));
        // The line list is empty after ListSearchFiles, so a search by name has nothing to copy
        // here.
        if (i < files.lines.size())
            kept.lines.push_back(files.lines[i]);
    }
    files = std::move(kept);
}

} // namespace

// Compares without regard to ASCII case, then puts the shorter text first, so a folder precedes
// its sub-folders. Texts differing only in case fall back to the plain comparison ("A" before
// "a"), which keeps the order definite.
bool FolderOrderLess(std::u16string_view a, std::u16string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = AsciiToLower(a[i]);
        const char16_t y = AsciiToLower(b[i]);
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

void ListSubDirsRecursive(const std::u16string &folder, std::vector<std::u16string> &list) {
    AppendSubDirs(folder, list);
    // Sorts the whole list, including what the caller put in. The root that ListSearchFiles puts
    // there stays first, being a prefix of every other path.
    std::sort(list.begin(), list.end(), FolderOrderLess);
}

void ListFilesInDir(const std::u16string &folder, std::vector<std::u16string> &list) {
    // Only the part added by this call is sorted, so files stay grouped by folder in the order the
    // folders were visited.
    const std::size_t first = list.size();
    ForEachEntry(folder, [&folder, &list](const fs::directory_entry &entry) {
        std::error_code error;
        if (entry.is_regular_file(error))
            list.push_back(folder + u"/" + Utf8ToU16(entry.path().filename().string()));
    });
    std::sort(list.begin() + static_cast<std::ptrdiff_t>(first), list.end(), FolderOrderLess);
}

void RestartWalkPump() {
    EntriesSincePump() = 0;
}

FileListFault ListSearchFiles(const std::u16string &folder, SearchFiles &files) {
    std::error_code error;
    // Returns before `files` is touched; on Empty, by contrast, the old contents are already gone.
    if (!fs::is_directory(fs::path(U16ToUtf8(folder)), error))
        return FileListFault::NoFolder;
    std::vector<std::u16string> folders{folder};
    ListSubDirsRecursive(folder, folders);
    files = {};
    for (const std::u16string &f : folders)
        ListFilesInDir(f, files.paths);
    if (files.paths.empty())
        return FileListFault::Empty;
    files.names.reserve(files.paths.size());
    for (const std::u16string &path : files.paths)
        files.names.push_back(NameOf(path));
    return FileListFault::None;
}

void KeepFilesByName(std::u16string_view part, SearchFiles &files) {
    // The match respects case, and an empty part keeps every file.
    KeepFiles(files, [&files, part](std::size_t i) {
        return files.names[i].find(part) != std::u16string::npos;
    });
}

bool IsSearchedSource(std::u16string_view name) {
    static constexpr std::array<std::u16string_view, 5> kExtensions = {u".txt", u".asl", u".asm",
                                                                       u".cas", u".casl"};
    const std::size_t dot = name.find_last_of(u'.');
    if (dot == std::u16string_view::npos)
        return false;
    // Only the last extension counts: "a.txt.bak" is refused, "PROG.CAS" accepted. The entries in
    // kExtensions must be lower case, as only the name's side is lowered.
    const std::u16string_view ext = name.substr(dot);
    return std::any_of(kExtensions.begin(), kExtensions.end(), [ext](std::u16string_view e) {
        return ext.size() == e.size() &&
               std::equal(ext.begin(), ext.end(), e.begin(),
                          [](char16_t x, char16_t y) { return AsciiToLower(x) == y; });
    });
}

void KeepFilesWithString(std::u16string_view text, SearchFiles &files) {
    // -1 stands for no match. Files skipped for their extension or because they could not be read
    // keep it and are dropped at the end.
    files.lines.assign(files.paths.size(), -1);
    for (std::size_t i = 0; i < files.paths.size(); ++i) {
        if (!IsSearchedSource(files.names[i]))
            continue;
        NoteEntry();
        const SourceReadResult read = SourceFile::Read(files.paths[i]);
        if (!read.Ok())
            continue;
        const auto found =
            std::find_if(read.lines.begin(), read.lines.end(), [text](const std::u16string &line) {
                return line.find(text) != std::u16string::npos;
            });
        // Stores the zero-based index of the first matching line, so a hit on the third line gives
        // 2, and 0 is a valid hit.
        if (found != read.lines.end())
            files.lines[i] = static_cast<int>(found - read.lines.begin());
    }
    KeepFiles(files, [&files](std::size_t i) { return files.lines[i] >= 0; });
}

} // namespace orvanta
