/*
 * Holds the wording of the file commands as plain data, with no logic of its own. Texts that
 * follow the user's language are JaEn pairs, Japanese first, and the caller picks one side at the
 * moment of showing; the plain views read the same in both languages. Several entries are
 * fragments that callers join to paths and reasons, so their leading line breaks, slashes and dots
 * are part of how they work.
 */
#include "dialogs/SourceFileCommandTexts.h"

namespace orvanta::file_texts {

const JaEn kAskSaveAtNew = {u"テキストに変更があります。\n保存をしますか？",
                            u"Do you want to save changes?"};
const JaEn kAskSaveAtNewCaption = {u"上書き保存しますか？", u"Save and overwrite it or not?"};
const JaEn kAskSaveAtTemplateCaption = {u"上書き保存しますか？", u"Overwrite it or not?"};
// AskKExitWhileRunning shows this with Yes and No, and any answer but Yes makes it return -1, so
// the wording must keep Yes as the consent to end the run.
const JaEn kAskKExit = {u"comet2 が実行中です。\n\ncomet2を終了しますか？",
                        u"The comet2 is on running at present.\n\nDo you terminate the comet2?"};
const JaEn kAskKExitCaption = {u"COMET2 実行中", u"COMET2 is on running."};
// Shown with Yes, No and Cancel through AskToSaveText: Yes saves, No goes on without saving,
// Cancel holds the command back. A new wording has to fit all three answers.
const JaEn kAskSaveModified = {
    u"ソースコードは変更されています。\n変更を「上書き保存」しますか？",
    u"Your source code has been modified.\nDo you save the modified source code?"};
const JaEn kAskSaveModifiedCaption = {u"問い合わせ：テキスト変更の保存",
                                      u"Do you save the modified text?"};

// WriteSourceLines puts the path, a line break and the reason in front of this, so the two leading
// line breaks leave an empty line between reason and question.
const JaEn kAskUtf8Instead = {
    u"\n\n代わりに UTF-8 で保存しますか？（改行コードはそのままです）\n"
    u"「いいえ」なら何も保存せず、ファイルはそのままです。",
    u"\n\nSave the file in UTF-8 instead (its line ends stay as they are)?\n"
    u"If you choose No, nothing is saved and the file stays as it is."};
const JaEn kAskUtf8InsteadCaption = {u"UTF-8 で保存しますか？", u"Save in UTF-8?"};

// SourceFileRequest appends this to the user folder and then removes the last character, counting
// on it being the slash; without the slash here the folder would end in "/SR".
const std::u16string_view kSrcFolder = u"/SRC/";
const JaEn kUntitled = {u"無題.txt", u"Untitled.txt"};
const std::u16string_view kUntitledLast = u"/Untitled.txt";
const std::u16string_view kNewProgramStem = u"NewProgram";
const std::u16string_view kSourceSuffix = u".txt";
const std::u16string_view kTemplateCaptionText = u"  ";
const std::u16string_view kTemplateNote = u"(A template file to make a new program.)";
const std::u16string_view kTemplateNoteGap = u"     ";

const std::u16string_view kOpenTitle = u"ファイル（ソースコード）を開く";
const std::u16string_view kOpenFilter = u"ソース (*.txt *.asm);;すべてのファイル (*)";
const std::u16string_view kSaveAsFilter =
    u"ソースコード　テキスト　ファイル (*.txt *.asm);;すべてのファイル (*)";
// Without a dot, as it fills the dialog request's suffix field; kSourceSuffix carries its own dot.
const std::u16string_view kDefaultSuffix = u"txt";

const JaEn kNameHoldsControlCharacter = {
    u"このファイル名には、画面に表示されない文字（タブや改行などの制御文字）が含まれています。\n"
    u"何も保存していません。ファイル名を入力し直してください。",
    u"This file name holds a character that is not shown on the screen (a tab, a line break or "
    u"another control character).\nNothing was saved. Type the file name again."};

const std::u16string_view kNotFoundThere = u"The file is not found there.";
const std::u16string_view kNotFoundName = u"\nfilename=";
const std::u16string_view kNotFoundTail = u"\nFileOpen1Accept(Sender), FileExists(), MainA";
const JaEn kRecentMissing = {
    u"ファイルが見つかりません。\n既に削除された可能性があります。\nファイルが存在しないのでメニ"
    u"ュアイテムから\nファイル名とパスを削除します。 E913C26A",
    u"The file is not found at the location. The filename will be removed off\nfrom the menu "
    u"list.  E913C26B"};
const std::u16string_view kRecentEmpty = u"RecentFileName is empty at IniFile.";
const std::u16string_view kRecentReadDefault = u"1: Error at readFileNameAtIniFile().txt";

} // namespace orvanta::file_texts
