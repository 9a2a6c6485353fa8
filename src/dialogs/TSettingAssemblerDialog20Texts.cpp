/*
 * Keeps the wording of the assembler settings dialog in two constant tables and hands them out as
 * spans. The design table captions the four buttons and is written once, in the constructor. The
 * shown table is written at every showing in the window's language and holds the hints, the
 * window's title and the captions of the six check boxes. Changing a text here changes no option:
 * the keys, defaults and setters are in the dialog's own code, and the numbers 1 to 6 that open
 * the captions follow the order of the options there.
 */
#include "dialogs/TSettingAssemblerDialog20Texts.h"

namespace orvanta::assembler_settings_texts {

namespace {

// Marks a row as a hint; without it the row sets a caption, which is why most boxes have two rows
// below. The text before the bar is the short hint and the text after it the long one; only the
// English hints of options 5 and 6 have a short part.
constexpr TextField kHint = TextField::Hint;

/// The Help button's hint, the same in both languages.
constexpr std::u16string_view kHelpHint = u"|このダイアログの詳しい内容を読むことができます。";

// clang-format off
const CaptionRow kDesign[] = {
    {u"DefaultBitBtn", {}, u"&Default"},
    {u"OkBitBtn", {}, u"&OK"},
    {u"CancelBitBtn", {}, u"&Cancel"},
    {u"HelpBitBtn", {}, u"&Help"},
};

// The limit of the warnings' box (option 4) has no hint.
const CaptionRow kShown[] = {
    {u"CheckBoxGR1SpaceCommaError",
     u"| LD GR1  , GR2  ; Error: Spaces before commas are not allowed. (Not "
     u"Recommended)　(Recommended) Uncheck the box.チェックをつけると LD GR1, GR2 "
     u"と記述しないとエラーとなる。 ",
     u"|LD GR1  , GR2  ; をエラーとする。 "
     u"　コンマの前の空白を認めない。（非推奨）　チェックをつけると LD GR1, GR2 "
     u"と記述しないとエラーとなる。", kHint},
    {u"CheckBoxNoFreeLineDCDS",
     u"| Force DC DS to be grouped before END.  (Recommended) Check the box.",
     u"|DC DSを END の前にまとめることを強制する。 （推奨：チェックマークを付ける） "
     u"チェックをつけなければDC や DS を START と END "
     u"行の間の自由な行に記述できる。一方、ソースコードの読みやすさ（可読性）は低下する。", kHint},
    {u"CheckBoxCommentSemiColon",
     u"| (Recommended) Check the box for beginners. You must always place a semicolon (;) just "
     u"before your comment text. Otherwise it causes an assemble error. For example: LD GR1,GR2 ; "
     u"Comments",
     u"|コメントの文字列の直前にはコメント記号であるセミコロン(;)を必ず記述する。  LD GR1,GR2 ;  "
     u"コメント文字列　の GR2 "
     u"の後にはコードがないことは明らかです。セミコロンがなくてもコメントであるとわかる。その場合で"
     u"も必ずセミコロンを記述する。そうしなければエラーとする設定です。（推奨）初心者用にチェックマ"
     u"ークを付ける。", kHint},
    {u"CheckBoxCompactAssemble",
     u"No Link, No Bin Code| This setting prevents programs that are never called or executed from "
     u"being loaded into main memory.  Recommended: Uncheck the box for beginners.",
     u"|ひとつのソースコードファイルに３個のプログラム　A、B、C　があるとする。　実行が A->C->A "
     u"と遷移するのみで B の呼び出しがなくB が一度も実行されない場合、プログラム B "
     u"をアセンブル時にメインメモリに配置しない設定である。（中級者用）", kHint},
    {u"CheckBoxRetSemiColError",
     u"RET; Error,   RET ; Good!| The RET, NOP, RPUSH, and RPOP instructions take no operands. "
     u"They must be followed by by one or more whitespaces. CASL2 Spec. 2 2.1 (4)  Example 1: RET; "
     u"is treated as an error.  Example 2: RET ; is good, treated as non-error.  Recommended: "
     u"Uncheck the box. ",
     u"|オペランドを取らない命令語の直後には必ず一個以上の空白を置く。\nオペランドを取らない命令語"
     u"： RET, NOP, RPUSH, RPOP, START　例えば、\nRET; をエラーとする。   "
     u"（推奨：チェックマークを付けず、エラーにしないを選択する）\nCASL2の仕様 "
     u"２　の　2.1　の　(4)  ", kHint},
    {u"DefaultBitBtn",
     u"| If you are a novice to CASL2 learning, we recommend pressing this default button to use "
     u"the default settings.",
     u"|学習の初心者はこのデフォルトのボタンを押してデフォルトでの設定で学習をおすすめします。", kHint},
    {u"HelpBitBtn", kHelpHint, kHelpHint, kHint},
    {u"TSettingAssemblerDialog20", u"Assembler Settings", u"アセンブラの設定"},
    {u"MsgLabel", u"", u""},
    {u"CheckBoxGR1SpaceCommaError",
     u"1.  LD GR1  , GR2  ; Error!  Spaces before commas are not allowed.\n     (Recommended: "
     u"Uncheck the box.)",
     u"1.  LD GR1  , GR2  ; をエラーとする。 　コンマの前の空白を認めない。（非推奨）　"},
    {u"CheckBoxNoFreeLineDCDS",
     u"2.  All data declarations such as DC and DS must be placed between\n     the last "
     u"instruction and the END directive in a program. \n     (Recommended: Check the box.)",
     u"2.  DC DSを END の前にまとめて記述する。 （推奨：チェックマークを付ける）\n     CASL2 "
     u"の仕様ではDC DS は、START とEND の間のどこに書いてもよい。"},
    {u"CheckBoxCommentSemiColon",
     u"3.  A semicolon (;) is needed in front of any comment line. \n     (Recommended: Check the "
     u"box.)",
     u"3.  コメントは、必ずセミコロン ; を前置して記述する。　（推奨：チェックマークを付ける）\n   "
     u"  CASL2の仕様： セミコロンなしにコメントを書ける場合がある。例： LD GR1,GR2"},
    {u"CheckBoxMaxNoRefLabelWarnKazuAtDsp",
     u"4. \"Warining: Unreferenced label\"　This message is limited to three in display.\n         "
     u"(Recommended: Check the box.)",
     u"4. 「警告：参照されないラベル」　の表示を３個までに制限をする。\n       "
     u"（推奨：チェックマークを付ける）"},
    {u"CheckBoxCompactAssemble",
     u"5.  Unlinked programs are not deployed as binary code. (A kind of optimization)\n    "
     u"Because they are not executed even if they are expanded to the main memory. \n     "
     u"(Deprecated for Novice.)  (Recommended: Uncheck the box.)",
     u"5.  呼び出し（リンク）のないプログラムはメインメモリに配置しない。 （中級者用）"},
    {u"CheckBoxRetSemiColError",
     u"6. The RET, NOP, RPUSH, RPOP, and START instructions take no operands.\n     They must be "
     u"followed by one or more spaces. (Spec. of CASL2: 2.1 (4))\n      Error: RET;  RPOP;  NOP;   "
     u"  Good!: RET ;  RPOP ;  NOP  ;Comments  \n     (Recommended: Uncheck this box.)",
     u"6.  "
     u"オペランドを取らない命令語の直後には必ず一個以上の空白を置く。\nオペランドを取らない命令語："
     u" RET, NOP, RPUSH, RPOP, START　例えば、\nRET; をエラーとする。    CASL2の仕様 "
     u"２　の　2.1　の　(4)  \n（推奨：チェックマークを付けず、エラーにしないを選択する）"},
};
// clang-format on

} // namespace

// Holds Japanese cells only, so it has to be written with Language::Japanese, as the constructor
// does.
std::span<const CaptionRow> DesignTexts() {
    return kDesign;
}

// The line breaks in these captions are tied to the box heights in the dialog's constructor. A box
// there has 16 for each line of its longest caption plus 8: two lines give 40, three give 56, and
// the four of option 6 give 4 * 16 + 8 = 72. A caption that grows by a line needs a taller box,
// and the boxes under it must move down, as only 6 lie between neighbours.
std::span<const CaptionRow> ShownTexts() {
    return kShown;
}

} // namespace orvanta::assembler_settings_texts
