/*
 * Holds the fixed wording of the main window and picks the Japanese or English form of it when a
 * language is given. The constants are read directly by the window's code, while the pop-up
 * captions stay private to the file and leave it as spans over static tables, valid for the whole
 * run. One text is put together on demand, from the record of a folder that could not be made or a
 * sample that could not be copied.
 */
#include "ui/TMFormTexts.h"

#include "platform/SourceFile.h"

namespace orvanta::mform_texts {

// The head ends in "lang = " and the tail opens with a line break, so the number belongs between
// the two.
const std::u16string_view kSetLanguageHead =
    u"Warnig at setLanguage(int) in Caption!\nArgument of lang = ";
const std::u16string_view kSetLanguageTail =
    u"\nThe argument was corrected to be zero as Japanese!";
// The trailing spaces are part of the caption: ShowMFormCaption appends the file name directly,
// with no separator of its own.
const std::u16string_view kStartCaption = u"Orvanta   ";
const std::u16string_view kFileCaptionHead = u"Orvanta:   ";
// The samples the settings fall back to, and the start-up default before they are read.
const std::u16string_view kSampleJpn = u"/SRC/CopyOrvantaJPN.txt";
const std::u16string_view kSampleEnu = u"/SRC/CopyOrvantaENU.txt";
const std::u16string_view kInitFieldsJpn = u"/SRC/copyOrvantaJPN.txt";
const JaEn kAskCloseRunning = {
    u"Orvanta をすべて閉じますか？\n現在、COMET2 は演算実行中です。\n「はい」 を押すとCASL2 "
    u"全体を安全に終了します。",
    u"Do you want to close all the Orvanta? \nCOMET2 is running now.  When you click on "
    u"[Yes],\nall the Orvanta will be safely closed."};
const JaEn kAskSaveChanges = {u"ソースコードが変更されています。\nソースコードを保存しますか？\n「"
                              u"はい」 を押すと「上書き保存」をして終了します。",
                              u"Your code has changed.\nDo you want to save the changes?"};
const JaEn kAskCaption = {u"確認の問い合わせ！", u"Orvanta"};
const std::u16string_view kVersion = u"6.16.4";
const std::u16string_view kCopyright = u"© The Orvanta project";

namespace {

// Both grids' items copy the chosen messages and, once pressed, read alike.
constexpr std::u16string_view kCopyEn = u"Copy the selected messages on click";
constexpr std::u16string_view kCopyJa = u"コピーする";

// The English words stand in the last column, where the two tables below keep their Japanese ones.
const CaptionRow kGridMenuDesign[] = {
    {u"Copytheselectedmessagesonclick1", {}, kCopyEn},
    {u"MenuItem_0", {}, u"Copy"},
};

const CaptionRow kMsgGridMenu[] = {
    {u"Copytheselectedmessagesonclick1", kCopyEn, kCopyJa},
};

const CaptionRow kErrorGridMenu[] = {
    {u"MenuItem_0", kCopyEn, kCopyJa},
};

} // namespace

std::span<const CaptionRow> GridMenuDesignTexts() {
    return kGridMenuDesign;
}

std::span<const CaptionRow> MsgGridMenuTexts() {
    return kMsgGridMenu;
}

std::span<const CaptionRow> ErrorGridMenuTexts() {
    return kErrorGridMenu;
}

// Any trouble other than SampleNotCopied takes the second message, so a new kind of trouble would
// be reported as a folder that cannot be made. Only that message ends with the SRC path under
// made.folder, as it must say where programs go meanwhile.
std::u16string UserFolderTroubleText(const UserFolderMade &made, Language lang) {
    const std::u16string failed = Utf8ToU16(made.failed.string());
    const std::u16string reason = SystemErrorWords(made.error.value(), lang);
    const std::u16string src = Utf8ToU16((made.folder / "SRC").string());
    if (made.trouble == UserFolderTrouble::SampleNotCopied)
        return Pick(lang, u"サンプルを自分のプログラムのフォルダにコピーできません：\n",
                    u"A sample cannot be copied into the folder of your own programs:\n") +
               failed + u"\n" + reason;
    return Pick(lang, u"自分のプログラムを置くフォルダを作れません：\n",
                u"The folder for your own programs cannot be made:\n") +
           failed + u"\n" + reason + u"\n" +
           Pick(lang, u"作れるようになるまで、プログラムは次のフォルダで開いて保存します：\n",
                u"Until it can be, your programs are opened and saved in:\n") +
           src;
}

} // namespace orvanta::mform_texts
