/*
 * Supplies the wording of the about boxes as constants and as tables of caption rows that tie a
 * text to a component name. The four functions at the end hand out the tables as spans; these own
 * nothing, but stay valid because the arrays live as long as the program.
 */
#include "dialogs/AboutBoxTexts.h"

namespace orvanta::about_texts {

const JaEn kCaption = {u"バージョン情報", u"About Orvanta ENU"};
const std::u16string_view kProductName = u"CASL2 / COMET2";
const std::u16string_view kOrvanta = u"Orvanta";
const std::u16string_view kVersionPrefix = u"Ver. ";
const std::u16string_view kAuthor = u"The Orvanta project";
const std::u16string_view kPlace = u"";
const std::u16string_view kOk = u"OK";
const JaEn kMailSubject1 = {u"ここを直すともっと良くなる！ Orvanta", u"About Orvanta  "};
const JaEn kMailSubject = {u"ここを直すともっと良くなる！ Orvanta", u"About Orvanta ENU  "};
const std::u16string_view kMailBody = u"&body=次のような不具合ありました。";
const std::u16string_view kMailerFailedHead = u"Fail to execute a mailer.\n";
const std::u16string_view kMailerFailedTail = u"=iRt ABOUT  2E01BF53";
const std::u16string_view kIconTestText = u"ProgramIconDblClick()";
const std::u16string_view kIconTestTitle = u"Test";

namespace {

constexpr TextField kHint = TextField::Hint;

// clang-format off
const CaptionRow kFrame[] = {
    {u"OKButton", {}, kOk},
};

// The order turns round here: kCaption is written Japanese first, while a caption row takes
// English before Japanese.
const CaptionRow kAboutBox[] = {
    {u"AboutBox", kCaption.en, kCaption.ja},
};

const CaptionRow kAboutBoxGA[] = {
    {u"AboutBoxGA", kCaption.en, kCaption.ja},
};

// AuthorLabel has two rows because they set different fields: the one marked kHint gives its hint,
// the other its visible text.
const CaptionRow kAboutBox1[] = {
    {u"AuthorLabel", u"|You can mail to the author by clicking there.",
     u"|クリックすると作者にメールを送ることができます。", kHint},
    {u"VersionLabel", u"|Clicking leads to a web page for supports and updates. ",
     u"|クリックすると 公開後 補足情報と新版情報を掲載したサポートのホームページを開きます。 ", kHint},
    {u"AboutBox1", kCaption.en, kCaption.ja},
    {u"AuthorLabel", kAuthor, {}},
};
// clang-format on

} // namespace

std::span<const CaptionRow> FrameTexts() {
    return kFrame;
}

std::span<const CaptionRow> AboutBoxTexts() {
    return kAboutBox;
}

std::span<const CaptionRow> AboutBoxGATexts() {
    return kAboutBoxGA;
}

std::span<const CaptionRow> AboutBox1Texts() {
    return kAboutBox1;
}

} // namespace orvanta::about_texts
