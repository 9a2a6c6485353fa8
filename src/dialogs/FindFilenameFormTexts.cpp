/*
 * Holds the fixed wording of find in files as tables and constants. The tables are private arrays
 * handed out as spans, and their rows name a component, then its English and its Japanese text.
 * The JaEn constants run the other way, Japanese first, so a text moved between the two forms
 * needs its halves swapped. Messages that name a search term and a folder are split into pieces
 * around those values.
 */
#include "dialogs/FindFilenameFormTexts.h"

namespace orvanta::find_texts {

namespace {

// Marks a row as a component's hint; a component with both a caption and a hint, such as
// FindFileGroupBox, has two rows.
constexpr TextField kHint = TextField::Hint;

// clang-format off
const CaptionRow kRows[] = {
    {u"FindFilenameForm", u"Find File in Files", u"指定の条件を満たすファイルを探し出す"},
    {u"FindFileGroupBox", u"Find File in Files", u"ファイルを探し出す手がかりの選択"},
    {u"FNameRadioButton", u"by a part of filename.", u"ファイル名の一部分からそのファイルを探し出す。"},
    {u"StrRadioButton", u"by a symbol.", u"指定の文字列が書き込まれたフィルを探し出す。"},
    {u"FractionFilenameLabel", u"Input a fraction of filename to search.", u"ファイル名の一部分："},
    {u"InputLabel", u"Input a string to search:", u"指定の文字列："},
    {u"DirSetGroupBox", u"To specify a folder to look in.", u"検索するフォルダを指定する"},
    {u"SrcDirRadioButton", u"\"SRC\" folder (Recommended)", u"SRC フォルダの内部 （推奨）"},
    {u"ProfileRadioButton", u"User's Personal folder", u"個人用フォルダ　（時間がかかる）"},
    {u"FindFileGroupBox", u"|This dialog box allows you to search your specified files.",
     u"|指定条件を満足するファイルを探し出します。", kHint},
    {u"FNameRadioButton", u"|by a part of filename or a fraction of filename.",
     u"|ファイル名の一部分を指定すると該当するファイルを探し出します。", kHint},
    {u"StrRadioButton",
     u"|This allows you to specify any files which some specific strings or expression are "
     u"written in.",
     u"|指定した文字列が書き込まれているファイルを探し出します。", kHint},
    {u"FractionFilenameEdit", u"|Input a fraction of filename to search, ",
     u"|ファイル名の一部分をタイプしてください。該当するファイルを探し出します。", kHint},
    {u"InputEdit", u"|Input a specific string written in a file to search. ",
     u"|指定の文字列をタイプしてください。　該当するファイルを探し出します。", kHint},
    {u"DirSetGroupBox", u"|To seach in your specified folder of", u"|検索するフォルダを指定します。",
     kHint},
    {u"SrcDirRadioButton", u"|\"src\" folder.", u"|\"src\" フォルダの中を検索します。", kHint},
    {u"ProfileRadioButton", u"|User's folder",
     u"|個人フォルダの中から検索するフォルダを指定した後検索を実行します。", kHint},
    {u"OkBitBtn", kOk, kOk},
    {u"CancelBitBtn", kCancel, kCancel},
    {u"HelpBitBtn", kHelp, kHelp},
};
// clang-format on

} // namespace

std::span<const CaptionRow> FormTexts() {
    return kRows;
}

// The text says the SRC folder counts as chosen, so it fits only where the caller goes on with
// that folder.
const std::u16string_view kNoDirChosen =
    u"ディレクトリの選択を行わなかったので\nSRCフォルダを選択したものとみなします。\n"
    u"FindFilename_Form   67AA7C124F62";
const JaEn kSelectDirTitle = {u"検索するフォルダの選択", u"Choose a folder to look in"};

const JaEn kEmptyByName = {
    u"フォルダの中にファイルがひとつもなく空っぽなので終了します。 "
    u"拡張子を変更するファイルをフォルダの中に入れてから再試行してください。\n"
    u"CC8927BB  ImportAllSubDirScodeTxt!",
    u"The folder is empty.\nCC8927BA  ImportAllSubDirScodeTxt!"};
const JaEn kEmptyByString = {
    u"フォルダの中にファイルがひとつもなく空っぽなので終了します。\n"
    u"拡張子を変更するファイルをフォルダの中に入れてから再試行してください。\n2. 8832551A",
    u"The folder is empty.\n2. 8832551B"};
const JaEn kEmptyByStringCaption = {kEmptyCaption, u"Error!"};

// In English, the part "abc" and the folder "/src" give "Filename: abc", "Directory: /src" and the
// closing sentence, each on its own line, as the pieces bring their own line breaks. In Japanese
// the middle piece already ends the sentence, so the folder comes last.
const JaEn kNoNameBefore = {u"指定のファイル名(", u"Filename: "};
const JaEn kNoNameMiddle = {u")を持つ\n該当するファイルが指定のフォルダにひとつも存在しません。\n",
                            u"\nDirectory: "};
const JaEn kNoNameAfter = {u"", u"\nThe file is not found there.  70879AA6"};

const JaEn kNoStringBefore = {u"指定の文字列（ ",
                              u"There is not any matched file there.\nString: "};
// The Japanese bracket opened in kNoStringBefore is closed here, so change the two pieces
// together.
const JaEn kNoStringMiddle = {
    u" ）が書き込まれたファイルが指定のフォルダにひとつも存在しません。\n", u"\nFolder: "};
const JaEn kNoStringAfter = {u"\n55538E72", u"\n55538E71"};

const std::u16string_view kNoSearchKind = u"Error of else!\nFindFilename_Form\n29932BC9FB67";

namespace {

// clang-format off
const CaptionRow kResultDesign[] = {
    {u"DspResultFileForm", {}, u"DspResultFileForm"},
    {u"SearchLabel", {}, u"検索したディレクトリ："},
    {u"CloseBitBtn", {}, kClose},
    {u"HelpBitBtn", {}, kHelp},
};

// The window's caption has no Japanese text here because kResultDesign already carries one.
const CaptionRow kResultCreated[] = {
    {u"DspResultFileForm", u"Find Result Window", {}},
    {u"MsgLabel", u"Click on a filename or a file path, the file will open on the source code editor.",
     u"希望のファイル名、ファイルパスをマウスでクリックすると、そのファイルが開きます。"},
};
// clang-format on

} // namespace

std::span<const CaptionRow> ResultDesignTexts() {
    return kResultDesign;
}

std::span<const CaptionRow> ResultCreatedTexts() {
    return kResultCreated;
}

const std::u16string_view kOpenFailed =
    u"Error!\nFail to open the file.\nCheck it and ResultStrGrid.\n1. DspResultFile_Form\n"
    u"2. FileEx...MemoLoadFromFileMFA10\n3. E638C35A5A64";

} // namespace orvanta::find_texts
