// What orvanta-batch --help and --version print. The help names every option of the table
// ParseArgs reads (a test holds the two together) and says only what the program does: each
// statement here has its test or its line in the code it describes.

#include "BatchTexts.h"

#include <string>

#ifndef ORVANTA_VERSION
#error "ORVANTA_VERSION comes from the project's version in CMake"
#endif

namespace orvanta::batch {

namespace {

// clang-format off
constexpr JaEn kHelpBody{
    u"ファイル（CASL II のソース）をウィンドウと同じようにアセンブルし、--run を付けると\n"
    u"COMET II で実行します。アセンブルの結果は標準エラー出力に、OUT の出力は標準出力に出し、\n"
    u"IN は標準入力から 1 行ずつ読みます。\n"
    u"\n"
    u"オプション（ファイルの前後どちらにも置けます。--名前=値 は --名前 値 と同じです。\n"
    u"長いオプションは、ほかと区別できる長さまで縮められます。-- より後ろはすべて\n"
    u"ファイル名として扱います）：\n"
    u"  --lang ja|en       アセンブルの結果、実行中のメッセージ、orvanta-batch 自身が出す行の\n"
    u"                     言語（既定：en）\n"
    u"  --offset 0|5|10    オフセット：最初のプログラムを置く番地（既定：0）\n"
    u"  --run              アセンブルの後でプログラムを実行します（既定：アセンブルだけ）\n"
    u"  --max-steps 命令数 --run と一緒に使い、指定した命令数（1〜10^15）を実行したところで\n"
    u"                     実行を打ち切って、終了コード 4 で終わります（既定：制限なし）\n"
    u"  --regs             最後にレジスタを標準出力に 1 行で出します：GR0=#hhhh … GR7=#hhhh\n"
    u"                     PR=#hhhh SP=#hhhh OF=b SF=b ZF=b（16 進数）。実行した後は、続けて\n"
    u"                     steps=命令数 を出します（既定：出さない）\n"
    u"  --dump 開始-終了   開始番地から終了番地までのメモリの内容を、1 行に 8 語ずつ\n"
    u"                     「#AAAA: #hhhh #hhhh …」の形で標準出力に出します。\n"
    u"                     開始 <= 終了 <= 6800（#1A90）（既定：出さない）\n"
    u"  -h, --help         このヘルプを出して終了コード 0 で終わります\n"
    u"  --version          プログラムの名前とバージョンを出して終了コード 0 で終わります\n"
    u"\n"
    u"実行はウィンドウの「最速実行 リスク付き」と同じです。メモリ（DS の領域も）と GR0〜GR7 は\n"
    u"ゼロ、OF と SF は 0、ZF は 1（値がゼロのときのフラグ）、PR はオフセット（最初の\n"
    u"プログラムの先頭）、SP はスタックの先頭 #FFFF から始まります。アセンブラの設定は、\n"
    u"アセンブラの設定ダイアログの Default ボタンの設定（どの項目も推奨のとおり）です。\n"
    u"\n"
    u"終了コード：\n"
    u"  0  正常終了（--help、--version も）\n"
    u"  1  ソースにエラーがある（実行しない）\n"
    u"  2  実行が途中で止まった（理由は標準エラー出力に出す）\n"
    u"  3  コマンドラインが正しくないか、ファイルを読み込めない\n"
    u"  4  --max-steps で実行を打ち切った\n"
    u"  5  標準出力に書き込めなかった（ほかのどのコードよりも優先）\n"
    u"  6  標準入力を読み込めなかった（5 の次に優先）\n"
    u"\n"
    u"詳しい説明：インストールした Orvanta の share/doc/orvanta/orvanta-batch.md\n"
    u"（ソースでは tools/batch/README.md）\n",
    u"Assembles the CASL II source FILE as the window does and, with --run, runs it on the\n"
    u"COMET II. The assembly report goes to stderr, what OUT prints to stdout, and IN reads stdin\n"
    u"a line at a time.\n"
    u"\n"
    u"Options (before or after FILE; --name=value is --name value; a long option may be shortened\n"
    u"to any prefix that names it alone; everything after -- is FILE):\n"
    u"  --lang ja|en       the language of the report, of the run's messages and of every line\n"
    u"                     orvanta-batch says itself (default: en)\n"
    u"  --offset 0|5|10    the load offset: the address of the first program (default: 0)\n"
    u"  --run              runs the program after assembling it (default: assembles only)\n"
    u"  --max-steps N      with --run: ends the run after N instructions, N from 1 to 10^15,\n"
    u"                     and exits 4 (default: no limit)\n"
    u"  --regs             prints the registers at the end on one line of stdout: GR0=#hhhh ...\n"
    u"                     GR7=#hhhh PR=#hhhh SP=#hhhh OF=b SF=b ZF=b (hexadecimal), and after a\n"
    u"                     run steps=N, the instructions it ran (default: not printed)\n"
    u"  --dump FROM-TO     prints the memory words FROM to TO on stdout, eight a line, as\n"
    u"                     \"#AAAA: #hhhh #hhhh ...\"; FROM <= TO <= 6800 (#1A90) (default: not\n"
    u"                     printed)\n"
    u"  -h, --help         prints this help and exits 0\n"
    u"  --version          prints the program's name and version and exits 0\n"
    u"\n"
    u"A run is the window's \"Run the fastest at risk\": memory (DS areas too) and GR0 to GR7\n"
    u"start at zero, OF and SF at 0, ZF at 1 (the flags of a zero value), PR at the load offset\n"
    u"(where the first program starts) and SP at the stack top #FFFF. The assembler settings are\n"
    u"those of the Default button of the Assembler Settings dialog, each box as recommended.\n"
    u"\n"
    u"Exit status:\n"
    u"  0  done (--help and --version too)\n"
    u"  1  the source has errors (nothing runs)\n"
    u"  2  the run stopped before its end (the reason is on stderr)\n"
    u"  3  a bad command line or a FILE that cannot be read\n"
    u"  4  --max-steps ended the run\n"
    u"  5  stdout could not be written (before any other code)\n"
    u"  6  stdin could not be read (before any code but 5)\n"
    u"\n"
    u"The manual: share/doc/orvanta/orvanta-batch.md where Orvanta is installed\n"
    u"(tools/batch/README.md in its source tree).\n",
};
// clang-format on

} // namespace

// Builds the whole text of --help: the usage line, a line break added here, then the body in the
// same language. The body already ends in a line break, so BatchMain puts the result into
// BatchOutcome::out as it is, with exit code Ok and before FILE is read. ParseArgs goes through
// all the options before it returns, so "--help --lang ja" gives the Japanese help just as "--lang
// ja --help" does; a --lang value it refuses leaves the language at the English default, and the
// help still comes.
std::string HelpText(Language lang) {
    // Pick takes one of the two UTF-16 texts of kHelpBody, and U16ToUtf8 turns it into the UTF-8
    // that BatchOutcome::out holds. The figures in both texts are typed by hand: the step limit of
    // ParseMaxSteps, the offsets ParseArgs accepts, the last dump address (6800, which is #1A90),
    // the eight words a line of FormatDump and the numbers of BatchExit. Changing one of them in
    // the code means changing it here too, in both languages.
    return UsageLine(lang) + "\n" + U16ToUtf8(kHelpBody.Pick(lang));
}

// Returns one line that is the same in every language, hence no Language parameter. Unlike
// HelpText it has no line end; BatchMain adds it. ParseArgs sets the version flag only when help
// was not asked for, so "--version --help" prints the help and never comes here.
std::string VersionLine() {
    // The std::string on the left makes + append text; two bare literals could not be added.
    // ORVANTA_VERSION has to expand to a quoted string, so the build must pass the quotes along: a
    // bare number would not compile here, and leaving the macro undefined already stops at the
    // #error above.
    return std::string("orvanta-batch (Orvanta) ") + ORVANTA_VERSION;
}

} // namespace orvanta::batch
