// Captions and hints of the IN and OUT macros' windows, Japanese and English.

#include "ui/InOutFormTexts.h"

namespace orvanta::in_out_texts {

namespace {

// Marks a row that writes a component's hint; a row without it takes the default field of
// CaptionRow.
constexpr auto kHint = TextField::Hint;

// clang-format off
const CaptionRow kInDesign[] = {
    {u"InForm", {}, u"COMET2    IN マクロ命令による入力要求"},
    {u"Label1", {}, u"入力後メモリを観察して確認すると安心！"},
    {u"Label1", {}, u"|ただし、高速実行時は確認ができないので除く。", kHint},
    {u"OkButton", {}, u"入力する"},
    {u"HelpButton", {}, u"ヘルプ(&H)"},
};

// The columns run English, then Japanese, the reverse of a JaEn pair. Rows with an empty Japanese
// text rely on kInDesign having been written first. MsgLabel1 has no design row, so it must carry
// both languages here.
const CaptionRow kInCreated[] = {
    {u"InForm", u"COMET2: Input call by IN macro instruction.", {}},
    {u"Label1", u"Make sure how all the characters have been\nsaved in the memories after your input.", {}},
    {u"OkButton", u"Input", {}},
    {u"HelpButton", u"&Help", {}},
    {u"MsgLabel1",
     u"1. OS: Input some letters.\n2. Max. input is 256 characters.\n3. OS saves your inputs "
     u"into the memories in Unicode.",
     u"１．OS：文字を入力してください。\n２．英数大小２５６文字まで入力できます（CASL2の仕様）。"
     u"\n３．ひらがな漢字も含む（Orvantaの独自追加仕様）。"},
    {u"MsgLabel1", u"|Clicking there leads to open a help file.", u"|クリックすると関連ヘルプが開きます。", kHint},
};

const CaptionRow kOutDesign[] = {
    {u"OutForm1", {}, u"Orvanta's COMET2     OUT マクロ命令 による出力"},
    {u"OkButton1", {}, u"O&K"},
    {u"HelpButton1", {}, u"ヘルプ(&H)"},
};

// MemoOut's hint has no design row either, hence its two languages.
const CaptionRow kOutCreated[] = {
    {u"OutForm1", u"OS: Output Display by OUT macro instruction.", {}},
    {u"HelpButton1", u"&Help", {}},
    {u"MemoOut", u"OS: Output Display by OUT macro instruction.", u"OS からの出力命令による出力", kHint},
};
// clang-format on

} // namespace

// The span views a static array, so it stays valid for the whole run and callers own nothing.
std::span<const CaptionRow> InDesignTexts() {
    return kInDesign;
}

std::span<const CaptionRow> InCreatedTexts() {
    return kInCreated;
}

// The leading space parts the word from the number before it. Counts 0 and 1 take the singular, 2
// and above the plural; Japanese has one form.
std::u16string_view CountWord(Language lang, std::size_t n) {
    return JaEn{u" 文字入力", n > 1 ? u" letters input" : u" charcter input"}.Pick(lang);
}

// Takes no count, so the English is plural even for one character.
std::u16string_view CountWordAfterClick(Language lang) {
    return JaEn{u" 文字入力", u" letters input"}.Pick(lang);
}

std::span<const CaptionRow> OutDesignTexts() {
    return kOutDesign;
}

std::span<const CaptionRow> OutCreatedTexts() {
    return kOutCreated;
}

} // namespace orvanta::in_out_texts
