// The two searches of find in files: the file list under the busy cursor, the files kept, the
// messages of a search that found nothing, and the result window over the hits.
#include "dialogs/DialogSupport.h"
#include "dialogs/FindFilenameFormTexts.h"
#include "dialogs/FindInFiles.h"
#include "dialogs/TDspResultFileForm.h"
#include "dialogs/TFindFilenameForm.h"
#include "platform/BusyWork.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "ui/StartUp.h"

#include <algorithm>

namespace orvanta {

namespace texts = find_texts;

namespace {

// All codes are negative, which sets them apart from the 0 of a search that showed its hits. The
// first two serve both searches; the last two tell which kind found no match.
constexpr int kNoFolder = -1;
constexpr int kNoFile = -2;
constexpr int kNoStringMatch = -4;
constexpr int kNoNameMatch = -5;

void PlainBox(const std::u16string &text) {
    (void)Current<MessageBox>().Show(text, std::u16string(kAppTitle), MsgBoxKind::Plain,
                                     MsgBoxButtons::Ok);
}

void InfoBox(std::u16string_view text, std::u16string_view caption) {
    (void)Current<MessageBox>().Show(std::u16string(text), std::u16string(caption),
                                     MsgBoxKind::Info, MsgBoxButtons::Ok);
}

/// The length in characters of the longest text.
int Longest(const std::vector<std::u16string> &list) {
    // Starting from 0 gives an empty list the length 0. Lengths count UTF-16 units, so a character
    // outside the basic plane counts as two.
    std::size_t n = 0;
    for (const std::u16string &s : list)
        n = std::max(n, s.size());
    return static_cast<int>(n);
}

/// Lists the files of the folder under the busy cursor and keeps those `keep` chooses.
template <class Keep>
FileListFault ListAndKeep(const std::u16string &folder, SearchFiles &files, Keep keep) {
    // The cursor object lives until the return, so it covers both the listing and the filtering,
    // and it is gone before the callers open a message box or the result window.
    const BusyCursor busy;
    RestartWalkPump();
    const FileListFault fault = ListSearchFiles(folder, files);
    // The filter runs only on a good listing. After a fault the callers return before they look at
    // the file lists.
    if (fault == FileListFault::None)
        keep(files);
    return fault;
}

} // namespace

int TFindFilenameForm::FindByFractionFilename() {
    // The untrimmed text is kept for the message. Typing " Exam " searches for "Exam", but a miss
    // quotes the text with its blanks. FindByString quotes the trimmed text instead.
    const std::u16string typed = FractionFilenameEdit.Text();
    SearchText = Trim(typed);
    SearchDir = ChooseSearchDir(false);
    SearchFiles files;
    const FileListFault fault =
        ListAndKeep(SearchDir, files, [this](SearchFiles &f) { KeepFilesByName(SearchText, f); });
    if (fault == FileListFault::NoFolder) {
        PlainBox(std::u16string(texts::kNoFolderByName) + SearchDir);
        return kNoFolder;
    }
    if (fault == FileListFault::Empty) {
        InfoBox(texts::kEmptyByName.Pick(lang), texts::kEmptyCaption);
        return kNoFile;
    }
    // Faults have been dealt with above, so an empty list here means that the filter kept no name.
    if (files.paths.empty()) {
        PlainBox(std::u16string(texts::kNoNameBefore.Pick(lang)) + typed +
                 std::u16string(texts::kNoNameMiddle.Pick(lang)) + SearchDir +
                 std::u16string(texts::kNoNameAfter.Pick(lang)));
        return kNoNameMatch;
    }
    // The widths are worked out before ShowResults runs, because it moves the paths and names out
    // of files.
    ShowResults(files, 2 * Longest(files.paths), 20 * Longest(files.names));
    return 0;
}

int TFindFilenameForm::FindByString() {
    SearchText = Trim(InputEdit.Text());
    // This may open the folder chooser, so it has to come before ListAndKeep turns the busy cursor
    // on.
    SearchDir = ChooseSearchDir(true);
    SearchFiles files;
    const FileListFault fault = ListAndKeep(
        SearchDir, files, [this](SearchFiles &f) { KeepFilesWithString(SearchText, f); });
    if (fault == FileListFault::NoFolder) {
        PlainBox(std::u16string(texts::kNoFolderByString) + SearchDir);
        return kNoFolder;
    }
    if (fault == FileListFault::Empty) {
        InfoBox(texts::kEmptyByString.Pick(lang), texts::kEmptyByStringCaption.Pick(lang));
        return kNoFile;
    }
    if (files.paths.empty()) {
        PlainBox(std::u16string(texts::kNoStringBefore.Pick(lang)) + SearchText +
                 std::u16string(texts::kNoStringMiddle.Pick(lang)) + SearchDir +
                 std::u16string(texts::kNoStringAfter.Pick(lang)));
        return kNoStringMatch;
    }
    // LineIndexes() hands out these line numbers while the result window is open, so they must be
    // set before ShowResults and cleared after it. Otherwise a later name search would still offer
    // the lines of this one.
    lines_ = files.lines;
    ShowResults(files, 2 * Longest(files.paths), 25 * Longest(files.names));
    lines_.reset();
    return 0;
}

void TFindFilenameForm::ShowResults(SearchFiles &files, int col1, int col2) {
    // The result window gets this form, and through it LineIndexes(). It is a local object, so it
    // lives just as long as the modal run below.
    TDspResultFileForm result(*this);
    result.Create();
    // Moving empties the caller's two lists, so neither search may read them after this call. Both
    // lists are handed over before the grid is filled.
    result.SetFilePathStl(std::move(files.paths));
    result.SetFilenameStl(std::move(files.names));
    result.WriteIntoStrGrid(result.ResultStrGrid);
    result.SetTargetDir(SearchDir);
    result.ResultStrGrid.SetColWidth(1, col1);
    result.ResultStrGrid.SetColWidth(2, col2);
    (void)ShowModalOverMainForm(result, 1, 5);
}

} // namespace orvanta
