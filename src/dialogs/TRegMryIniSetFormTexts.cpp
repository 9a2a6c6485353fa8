/*
 * Keeps the wording of the initial-values dialog as constant tables; nothing here reads a setting
 * or fills memory. Two row tables name a component and give its texts, and DesignTexts and
 * ShownTexts hand them out as spans. The group items, their hints, the memo lines and the messages
 * are constants that the dialog takes directly, by group and item index where there is one. The
 * design rows are written when the dialog is made and the shown rows go over them when it comes
 * up. The groups keep one order throughout: memory, DS areas, registers.
 */
#include "dialogs/TRegMryIniSetFormTexts.h"

namespace orvanta::reg_mry_ini_texts {

namespace {

// Marks a row that fills a component's hint; a row without this fourth cell sets a caption.
// ApplyBitBtn can therefore have one row of each kind below without either replacing the other. In
// a hint the bar separates the short text from the long one, so a hint that begins with the bar
// has only a long part, the one meant for the status bar.
constexpr TextField kHint = TextField::Hint;

// clang-format off
const CaptionRow kDesign[] = {
    {u"TRegMryIniSetForm", {}, u"RegMryIniSetForm"},
    {u"MrySetRadioGroup", {}, kGroupCaptions[0]},
    {u"DSmSetRadioGroup", {}, kGroupCaptions[1]},
    {u"RegSetRadioGroup", {}, kGroupCaptions[2]},
    {u"OkBitBtn", {}, u"O&K"},
    {u"CancelBitBtn", {}, u"&Cancel"},
    {u"ApplyBitBtn", {}, u"適用 (&A)"},
    {u"HelpBitBtn", {}, u"&Help"},
};

/// The Apply button's hint, the same in both languages.
constexpr std::u16string_view kApplyHint =
    u"| 各TEditに入力した値をチェックします。#FFFF "
    u"よりも大きい値は下１６ビットを取り出します。例えば、 65539　の場合は、 65539 = 65536 + 3 "
    u"で３に修正入力します。";

// The cells run name, English, Japanese, field, while the item tables further down put Japanese
// first. A swapped pair still compiles and shows only as the wrong language. ApplyBitBtn needs no
// Japanese caption here because its design row has given it one and the dialog is made anew for
// each showing. The names must be the ones the dialog gives its components; the first row names
// the form itself.
const CaptionRow kShown[] = {
    {u"TRegMryIniSetForm",
     u"Initialization of the contents of the Memories and General Registers",
     u"メモリとレジスタの初期化"},
    {u"ApplyBitBtn", u"&Apply", {}},
    {u"OkBitBtn", u"| 設定します。", u"|設定します。", kHint},
    {u"CancelBitBtn", u"| 設定を行わずに閉じます。", u"|設定を行わずに閉じます。", kHint},
    {u"ApplyBitBtn", kApplyHint, kApplyHint, kHint},
    {u"MrySetRadioGroup",
     u"| To set how to initialize the memory area and the stack area during assebling.",
     u"|CASL2 "
     u"のプログラムにより確保されたメモリ領域以外のメモリ領域とスタック領域をアセンブル時に初期化し"
     u"ます。", kHint},
    {u"MryValEdit",
     u"| You can enter values using the CASL2 hexadecimal format.   Example: #78AF  "
     u"その他、全部で３通りの書式で入力できます。  半角数字で入力します。",
     u"|CASL2 の１６進数の書式で入力できます。  例： #78AF  "
     u"　その他、全部で３通りの書式で入力できます。  半角数字で入力します。", kHint},
    {u"DSmSetRadioGroup",
     u"| To set how to initialize the memory area reserved by DS assembler instruction during "
     u"assembling.",
     u"|アセンブラ命令 DS により確保されたメモリ領域をアセンブル時に初期化します。", kHint},
    {u"DSmValEdit",
     u"| You can enter values in hexadecimal.  Example: 0x78AF   ",
     u"|C/C++ 言語の１６進数の書式でも入力できます。 例： 0x78AF   つまり、ゼロ、エックス、78AF "
     u"です。", kHint},
    {u"RegSetRadioGroup",
     u"| To set how to initialize the eight general registers (GR0 - GR7) during assembling.",
     u"|GR0 から GR7 までの８個のレジスタをアセンブル時に初期化します。", kHint},
    {u"RegValEdit",
     u"| You can enter values in decimal.  Example: 5675  If the value is outside of the range of "
     u"-32,758 to 32,767,only the lower 16 bits are set. ",
     u"|１０進数でも入力できます。 例： 5875   １６進数の最大値 65535 (#FFFF) "
     u"を超えた場合は下位１６ビットを設定します。", kHint},
};
// clang-format on

} // namespace

// The span only points at the table, which has static storage, so it stays valid after the call.
// Its length comes from the array, so a new row needs no count changed.
std::span<const CaptionRow> DesignTexts() {
    return kDesign;
}

// Captions and hints share this table, so one pass in the window's language sets both. It has to
// be written after the design rows: the other way round, the Japanese Apply caption would replace
// the English one.
std::span<const CaptionRow> ShownTexts() {
    return kShown;
}

// The position of an item is its meaning: the settings keep the chosen index, and kStarItem = 3
// stands for the "*" line with the typed value. Inserting or reordering items would give stored
// choices another sense. Item 0, zero, is also what a stored index out of range becomes. Only the
// third item differs between the groups: #BFFF, #ABCD, #AFFF. These are labels, so editing one
// does not by itself change the word that is filled in.
const std::array<GroupItems, 3> kItems = {{
    {{{u"ゼロで初期化する　（推奨）", u"乱数値を配置する", u"#BFFF で初期化する （次に推奨）", u"*",
       u"初期化しない（不定値）"}},
     {{u"Zero (Recommended)", u"Random Values", u"#BFFF", u"*", u"Non-Initialization"}}},
    {{{u"ゼロで初期化する　（推奨）", u"乱数値を配置する", u"#ABCD で初期化する （次に推奨）", u"*",
       u"初期化しない（不定値）"}},
     {{u"Zero (Recommended)", u"Random Values", u"#ABCD", u"*", u"Non-Initialization"}}},
    {{{u"ゼロで初期化する　（推奨）", u"乱数値を配置する", u"#AFFF で初期化する （次に推奨）", u"*",
       u"初期化しない（不定値）"}},
     {{u"Zero (Recommended)", u"Random Values", u"#AFFF", u"*", u"Non-Initialization"}}},
}};

// Indexed by group and then item, in step with kItems: kItemHints[1][2] explains #ABCD for the DS
// areas, kItemHints[2][3] the "*" of the registers. If one table is reordered alone, hints end up
// on the wrong choices and the compiler cannot notice.
const std::array<std::array<JaEn, 5>, 3> kItemHints = {{
    {{
        {u"|メモリをゼロで初期化します。学習のはじめの段階はこの設定を推奨します。メモリの中を読み"
         u"やすい。",
         u"| Initialize all memory with the value #0000. This is recommended for the initial "
         u"stages of learning. メモリの中を読みやすい。"},
        {u"|乱数表により乱数を生成して不定値としてメモリに格納します。　",
         u"| Generated random values are stored in memory as uninitialized. "},
        {u"|すべてのメモリに ＃BFFF の値を格納して初期化します。",
         u"| Initialize all memory with the value #BFFF."},
        {u"|メモリの初期化の値として任意の値を設定することができます。　半角数字で入力します。",
         u"| You can set an arbitrary value for memory initialization.  "},
        {u"|Orvanta "
         u"は何もしません。　　コンパイラやユーザのパソコンの状態に任せて自然に不定値がメモリに入り"
         u"ます。",
         u"| Orvanta performs no acction for initialization.  Indeterminate values are stored in "
         u"memory, depending on the state of the compiler or the user's computer. "},
    }},
    {{
        {u"|DS "
         u"アセンブラ命令で確保したメモリ領域をすべてゼロで初期化します。　学習のはじめの段階はこの"
         u"設定を推奨します。メモリの中を読みやすい。",
         u"| Initialize all the memory area reserved by DS assembler instructions with zero "
         u"(#0000). 学習のはじめの段階はこの設定を推奨します。メモリの中を読みやすい。"},
        {u"|乱数表により乱数を生成して不定値として DS "
         u"アセンブラ命令で確保したメモリ領域に格納します。",
         u" The assembler generates a random value and stores it in the memory allocated by the DS "
         u"assembler directive."},
        {u"|DS アセンブラ命令で確保したメモリ領域をすべて ＃ABCD で初期化します。",
         u"| Initialize all the memory area allocated by DS assembler directive with a value of "
         u"#ABCD. "},
        {u"|DS "
         u"アセンブラ命令で確保したメモリ領域に初期化の値として任意の値を設定することができます。　"
         u"半角数字で入力します。",
         u" You can specify an arbitrary value to initialize the memory area allocated by the DS "
         u"assembler directive.  Input a  value in half-width numeral. "},
        {u"|Orvanta は何もしません。　不定値が格納されます。",
         u"| The assembler does nothing. Indeterminate values are stored in memory, depending on "
         u"the state of assembler or your PC. "},
    }},
    {{
        {u"|アセンブル直後のレジスタ(GR0 - GR7)をすべてゼロで初期化します。",
         u"| Initialize all general registers (GR0-GR7) with the value #0000 just after a "
         u"successful assembling."},
        {u"|アセンブル直後のレジスタ(GR0 - GR7)に生成させた乱数値を不定値として格納します。",
         u"| Random values are stored in the registers (GR0 to GR7) just after assembly "
         u"(compilation). "},
        {u"|アセンブル直後のレジスタ(GR0 - GR7)をすべて ＃AFFF で初期化します。",
         u"| Initialize all general registers (GR0 to GR7) with the value #AFFF just after a "
         u"successful assembling."},
        {u"|アセンブル直後のレジスタ(GR0 - "
         u"GR7)"
         u"に初期化の値として任意の値を設定できます。　ただし、各レジスタに異なる値を設定することは"
         u"できません。",
         u"| Initialize all general registers (GR0 to GR7) with your arbitrary value just after "
         u"assembling."},
        {u"|Orvanta は何もしません。　不定値が格納されます。",
         u"| The assembler in Orvanta does nothing. In other words, this means that the assembelr "
         u"leaves the initialization values up to the condition of your PC or Windows OS or C/C++ "
         u"compiler."},
    }},
}};

// The dashed rules count as entries too, which makes sixteen. Neighbouring literals without a
// comma join into one entry, so a lost comma merges two paragraphs and leaves an empty view at the
// end without a compile error; one entry too many does not compile.
const std::array<std::u16string_view, 16> kMsgMemoJpn = {
    u"１、CASL2の仕様に定めがないので COMET2 のアセンブル直後のメモリとレジスタの値は不定です。 ",
    u"２．こちらから、アセンブル直後のメモリとレジスタの値を不定にすることも特定の値で初期化するこ"
    u"ともできます。 ただし、",
    u"    PR, Flags(OVF, SF, ZF), SP は除きます。",
    u"３．1番目のゼロで初期化するまたは３番目の #BFFF, #ABCD, #AFFF で初期化するを推奨します。",
    u"//------------------------------------------------------------------>",
    u"４．２番目の「乱数値を配置する」は、「初期化しない」と同じです。乱数表により乱数値を格納しま"
    u"す。",
    u"５．５番目の「初期化しない（不定値）」は、アセンブラは何もせずに、 C/C++ "
    u"コンパイラとユーザ使用のパソコンの状態（つまり、Windows OS "
    u"の現在のメモリの使用状態）にまかせるの意味です。 これが、C/C++ "
    u"言語では「メモリに不定値が入る」ことの元々の意味です。",
    u"//----------------------------------------------",
    u"６．Java や C# では変数はゼロやNULLに自動的にコンパイル時に初期化します。　一方、 C/C++ "
    u"では変数の初期化はコンパイラは行いません。　プログラマが初期化が必要か、必要でないかを判断し"
    u"て、必要ならばソースコードを記述して初期化します。",
    u"//------------------------------------------------",
    u"７．Orvanta "
    u"では　このウインドウから、初期化をする場合も初期化をしない場合もどちらでも選択できます。",
    u"//----------------------------------------------",
    u"８．変数の初期化はそろばんで言えば「ご破算に願いましては」とそろばんの上下の玉をゼロに払うこ"
    u"とに類似しています。　しかし、プログラミングでは、初期化の値は必ずしもゼロとは限りません。 "
    u"プログラムの内容に応じて適切な値を記述します。",
    u"//------------------------------------------------",
    u"９．この設定ウインドウの目的は、CASL2の学習者が初期化の重要性を学ぶためにあります。アセンブラ"
    u"が常にメモリやレジスタをゼロに初期化するように設定してあると、学習者が初期化を忘れたにもかか"
    u"わらず偶然に正しい結果得られる場合があり得ます。　これを防ぎ、学習者に初期化の重要性を認識で"
    u"きるようにします。",
    u"//----EOF-------------------------------------------",
};

// A shorter text, not a line-by-line translation, so its length and type differ from the Japanese
// array's. The last paragraph is numbered 9 like its Japanese counterpart, although it follows 3.
const std::array<std::u16string_view, 4> kMsgMemoEng = {
    u"1. The primary aim of this form is for CASL2 learners to know how to initialize the memory "
    u"and General Registers.",
    u"2. They can be initialized with specified values or random values. ",
    u"3. The PR, Flags(OVF, SF, ZF), and SP are excluded from initialization.",
    u"9. This configuration window is designed to help our CASL2 learners understand the "
    u"importance of initialization.  If the assembler is always set to initialize memory and "
    u"registers to zero, learners might accidentally get an expected result even if they forget to "
    u"initialize them manually. This prevents them from encountering errors caused by missing "
    u"initialization.  Therefor, this feature is useful for helping learners recognize why "
    u"initialization matters. ",
};

// Tells the learner that the edit is blank and that work goes on with zero, so it fits only a path
// that really continues with 0.
const std::u16string_view kEmptyMsg =
    u"入力がありません。 空白です。\nとりあえず、ゼロで初期化して続行します。\nReEditValStr(), "
    u"GetSetRMS!";
// For text that has characters but no digits: it counts as blank and gets the same zero.
const std::u16string_view kNoDigitsMsg = u"数値の入力がないので空白と同じです。\nとりあえず、ゼロで"
                                         u"初期化して続行します。\nReEditValStr(), GetSetRMS!";
// Japanese first, as in every JaEn here; the rest of the question exists in Japanese only.
const JaEn kConfirmTitle = {u"入力内容を確認します。", u"To make sure of your input."};
// The leading line break ends the line of the group's caption; the trailing one puts the final
// text on a line of its own.
const std::u16string_view kConfirmCorrected = u"\n入力数字が書式に合致しないので修正しました。\n";
// Points from the old text to the new: with a final text of 3 and a typed 65539 the line reads 3
// <---   65539.
const std::u16string_view kConfirmArrow = u"   <---   ";
// The first words finish that line by marking the text beside them as the one before correction.
// The rest explains the answers OK and Cancel, so the question needs a box with both buttons.
const std::u16string_view kConfirmTail =
    u" （修正前）\n修正内容でよいならば「ＯＫ」ボタンを押す。\n再入力をするならば「キャンセル」ボタ"
    u"ンを押してください。\n半角文字と数字で入力してください。";

} // namespace orvanta::reg_mry_ini_texts
