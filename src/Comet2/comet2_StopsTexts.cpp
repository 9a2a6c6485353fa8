/*
 * Builds the wording of the stop boxes and run captions, in English or Japanese, as plain values
 * that the caller shows. The box builders take the addresses, words and tag as arguments, so the
 * machine's registers and memory are not read here and no state is kept between calls. The longer
 * texts test for English first and fall through to Japanese, while the short captions choose by
 * language in one expression. Numbers pass through two small formatters, one decimal and one
 * hexadecimal, and the pieces are joined into one string. The tag a caller gives ends up in the
 * text, which tells its callers apart.
 */
#include "Comet2/comet2_StopsTexts.h"

#include "Comet2/comet2.h"
#include "foundation/MainMemory.h"
#include "platform/Text.h"

#include <cstdint>

namespace orvanta::stop_texts {

namespace {

// Keeps the sign and the full value, so D(-1) reads -1 and D(65536) reads 65536, where H would cut
// both to 16 bits.
std::u16string D(long long v) {
    return IntToU16(v);
}
/// Four upper-case hexadecimal digits of the low 16 bits.
std::u16string H(int v) {
    // The cast to unsigned comes before the mask, so a word held as a negative int gives its bit
    // pattern: -1 becomes FFFF and -32768 becomes 8000.
    return HexToU16(static_cast<std::uint32_t>(v) & 0xFFFFu, 4);
}
// The tags arrive as views, which the + chains below do not take directly, so each is copied into
// a string first.
std::u16string S(std::u16string_view v) {
    return std::u16string(v);
}

} // namespace

// pr is the address that could not be reached. It is printed twice, in hexadecimal and in decimal,
// so 32 reads as #0020 = 32; tag names the place that raised the stop.
Box MaxMemory(Language lang, int pr, std::u16string_view tag) {
    if (lang == Language::English) {
        return {u"OS: The comet2 has been terminated.\n\nBecause the OS detected the comet2 was "
                u"trying\nto access a non-existing address in memory.\nThis simulator of comet2 "
                u"has only " +
                    D(6795) + u" words \nin memory for the sake of simplicity.\n\nAddress: #" +
                    H(pr) + u" = " + D(pr) + u" (Decimal Nr)\n\n" + u"0F2ADCBA224C  " + S(tag),
                u"Runtime Error"};
    }
    // Adjacent literals merge at compile time, but each + needs a std::u16string on one side. The
    // chain runs left to right and meets D first, so the bare literals that follow are added to a
    // string; two literals joined by + at the start would not compile.
    return {u"中止しました。\n\n本来の COMET2 では PR = 65535 番地までアクセス可能です。\nしかし、"
            u"この COMET2 シュミレータ では、パソコンのメモリの節約のためアクセスできるのは最大 " +
                D(6500) + u" 番地までです。\n" +
                u"\nこの制限を越えて COMET2 がアクセスしようとしたので実行を中止しました。 "
                u"確保したメモリ領域の中ですべての実行が完結するようにプログラムを修正してご利用"
                u"ください。\n " +
                u"\nアクセスしようとしたのは、  #" + H(pr) + u" = " + D(pr) +
                u"（十進数）番地　です。　この番地は存在しないからです。\n\n" +
                u"DealMaxMemoryMsg(), " + S(tag),
            u"実行時エラー"};
}

// pr is the address of the instruction's second word; first and second are the contents of cells
// pr - 1 and pr. The caller must pass them in that order, as the text prints each beside its
// address.
Box MaxAdrEf(Language lang, int pr, int first, int second) {
    // Address of the instruction's first word: with pr = 33 the text lists memory[32] and then
    // memory[33].
    const int a = pr - 1;
    if (lang == Language::English) {
        // This first part holds what differs from stop to stop. Each word appears in hexadecimal
        // and in decimal, so one held as -1 reads #FFFF=-1.
        std::u16string text =
            u"OS: The comet2 has been terminated.\nThis is why the comet2 was going to access a "
            u"non-existing address of " +
            D(main_memory::kLastAddress) + u" in memory.\nThis simulator of the comet2 has only " +
            D(main_memory::kWords) +
            u" words in memory.\nSo the comet2 cannot access any address beyond " +
            D(main_memory::kLastAddress) +
            u".\nIt was occured when the comet2 was executing the following machine code:\n" +
            u"Address=" + D(a) + u"   " + u"memory[" + D(a) + u"]=#" + H(first) + u"=" + D(first) +
            u" (Decimal)\n" + u"Address=" + D(pr) + u"   memory[" + D(pr) + u"]=#" + H(second) +
            u"=" + D(second) + u" (Decimal)\n\n";
        // The advice takes no argument, so it reads the same at every stop. The right-hand side is
        // built as its own string, starting from literal + D, and then appended.
        text += u"特別の場合を除き、次のようにプログラムを作ることを推奨します。\n1. Your reserved "
                u"memory should be limited to " +
                D(6797) +
                u" words.\n2. The comet2 should read and write a memory value in your reserved "
                u"memory area.\n3. You should specify an address constant with a label, not with "
                u"an absolute value.  The calculation of an absolute address should be left to an "
                u"assembler of the orvanta.\nMsgComet21  04A9EFB1";
        // text is a local that is not used again. Inside the braces it initializes a member of the
        // Box, where a plain name would be copied, so the move has to be written out.
        return {std::move(text), u"OS: Termination of the comet2."};
    }
    // Same order as in English: the address and content of the first word, then those of the
    // second. Here the addresses carry the label PR=, although the first one is pr - 1.
    std::u16string text = u"OS: 実行途中ですが comet2 を安全に終了させました。\n" + D(6797) +
                          u" 番地を超えてアクセスしようとしたので実行を中止しました。 "
                          u"ソースコードを見直してください。\n" +
                          u"PR=" + D(a) + u" 番地の " + u"memory[" + D(a) + u"]=#" + H(first) +
                          u"=" + D(first) + u"(十進数)\n" + u"PR=" + D(pr) + u" 番地の memory[" +
                          D(pr) + u"]=#" + H(second) + u"=" + D(second) + u"(十進数) \n" +
                          u"を実行した時に発生。 この付近を調べてください｡\n";
    // Fixed advice again, with no value from the stop in it; whatever depends on the fault belongs
    // in the part above.
    text += u"本来の COMET2 では #0000 から #FFFF まで 65536個 のメインメモリがあります｡ "
            u"したがって､ PR = 65535 番地までアクセス可能です。 しかし、この COMET2 シュミレータ "
            u"では、パソコンのメモリの節約のため、メインメモリとして " +
            D(6797) + u" 個 のメモリを用意しているだけです。 したがって、アクセスできるのは最大 " +
            D(6797) +
            u" 番地までです。\n特別の場合を除き、次のようにプログラムを作ることを推奨します。\n１．"
            u"使用するメモリを最大 " +
            D(6797) +
            u" 番地までに限定する。 "
            u"さらに、\n２．あなたのプログラムで確保したメモリ領域の中ですべての実行が完結する。  "
            u"（重要）\n３．アドレスを絶対番地で指定しない。 "
            u"アドレス定数（ラベル）で指定して、絶対番地の計算はアセンブラに任せる。\nMsgComet21  "
            u"07AA19B1";
    return {std::move(text), u"OS: COMET2の実行中止"};
}

// sp is printed in decimal alone. The stop is for a pointer above #FFFF, and H keeps 16 bits:
// 65536 would read 0000 there, while D shows it in full.
Box PopSPOver(Language lang, int sp, std::u16string_view tag) {
    if (lang == Language::English) {
        return {u"OS: The comet2 was terminated.\nWhy has the comet2 stopped?  Because an "
                u"abnormal value of the stack pointer SP (#FFFF < SP) has been detected.\nStack "
                u"Pointer(SP)=" +
                    D(sp) +
                    u" (on execution of POP instruction)\nSo the small OS has made the comet2 "
                    u"stop running.\nThe number of PUSH and the number of POP are usually the "
                    u"same.  But the number of POP might be larger than that of PUSH in your "
                    u"CASL2 code.\nIt would be better for you to review your source code "
                    u"again.\nPOP,  B3F694DB  " +
                    S(tag),
                u"OS: COMET2 Runtime Error"};
    }
    // The bound is written both as #FFFF and as 65535, so the decimal sp above can be compared
    // with it directly.
    return {u"OS: 実行時エラー： COMET2 を強制的に終了させました。\nなぜ止めたか？： #FFFF < SP "
            u"となったからです。\nStack Pointer(SP)=" +
                D(sp) +
                u"  （POP 命令 実行時）\nスタックポインタが #FFFF=65535 を超えた状態で\nPOP "
                u"命令を実行しようとしたので実行を途中中止しました。\n通常 PUSH と POP "
                u"命令の数は同数のはずです。　それにもかかわらず、PUSH 命令の数よりも POP "
                u"命令の数のほうが多い可能性があります。 ソースコードの点検が必要です。\nPOP  "
                u"642741AF  " +
                S(tag),
            u"OS: COMET2 実行時エラー"};
}

// word must be the cell at pr, the instruction that names a missing register. It is shown as four
// hexadecimal digits of machine code, while pr appears in both bases.
Box BadReg(Language lang, int pr, int word, std::u16string_view tag) {
    if (lang == Language::English) {
        return {u"Runtime Error: The comet2 has been terminated.\nAn invalid machine code is "
                u"executed \nwith GR8-GR9, which are non-existing general register.\nOr, The "
                u"machine code might be rewritten during the execution. Machine Code:\n#" +
                    H(word) +
                    u"\nHow to find the cause of this problem?\n1. To review your source "
                    u"code.\n2. To look up all the machine code in memory.\n3. To detect a change "
                    u"of the memory value  while step-by-step execution.\n4. To know when and "
                    u"where the change happens.\nProgram Register(PR)=#" +
                    H(pr) + u"= " + D(pr) + u" (Decimal Nr.) Address Nr.\n" + S(tag) +
                    u", comet2::Run();  84BB6D4D",
                u"Runtime Error!"};
    }
    // Carries the same values in the same order as the English text: the word, then pr in both
    // bases, then the tag.
    return {u"OS： 実行時エラー による実行中止\nGR0-GR7 "
            u"以外のレジスターを指定した機械語命令がありました。 "
            u"あるいは、実行中に機械語命令がそのように変更されてしまった。 "
            u"実行しようとした命令コード：\n#" +
                H(word) +
                u"\n原因を知るためには、1. ソースコードを調べる。\n2. "
                u"アセンブル直後のメモリの内容を調べる。\n3. "
                u"ステップ実行でメモリの内容の変化を調べる。\nProgram Register(PR)=#" +
                H(pr) + u"= " + D(pr) + u" （十進数）番地\n" + S(tag) + u", comet2::Run(), Run.",
            u"実行時エラー"};
}

// Returns the text alone, not a Box, because comet2::DealUnknownOpMsg passes on a plain string;
// the title comes separately from UnknownOpCaption.
std::u16string UnknownOp(Language lang, int pr, int word) {
    if (lang == Language::English) {
        return u"An unregistered machine code of\n#" + H(word) +
               u"\nis going to be executed\nat PR(Program Register or Program Counter)\n" + u"=#" +
               H(pr) + u"=dec" + D(pr) + u".\n\n" +
               u"The comet2 is goint to be out of control.\nThe small OS implemented in "
               u"orvantacmd has\nsafely made the comet2(::Run()) terminate. \n" +
               u"926BD12A <----------- AE7E1FC74575";
    }
    return u"登録されていない命令コード\n#" + H(word) +
           u"\nを実行しようとしたので安全に実行を\n中止しました。\n\nProgram Register(PR)=" +
           u"=#" + H(pr) + u"=" + D(pr) + u"(Dec)\n\n" + u"2322E620 <----------- B9895AC294CF";
}

// a is the address of the storing instruction and e the address it tried to write. Mixing them up
// would still compile, as both are int; a is printed in both bases, e in decimal.
Box StNoAdr(Language lang, int a, int e, std::u16string_view tag) {
    if (lang == Language::English) {
        return {u"OS: The comet2 is terminated!\nThe comet2 was trying to save a datum at "
                u"non-existing address. So the OS has made comet2 terminated to avoid running "
                u"out of control. A come2 should have 65536 words in memory. But this simulator "
                u"has only " +
                    D(6795) +
                    u" words for the sake of simplicity.\nIt has occured when the comet2 was "
                    u"executing a machine code at an address of #" +
                    H(a) + u" = " + D(a) +
                    u" (Dec),\nThe comet2 was going to save a datum at an address of " + D(e) +
                    u" in decimal.  This is non-existing address of this simulator.\nPlease "
                    u"review your source code.\nMsgST511  EFC74CE8, " +
                    S(tag),
                u"Runtime Error"};
    }
    // Here e follows the phrase about the missing address, after a; a reordering of the sentence
    // has to keep each number with its own noun.
    return {u"OS: 実行 中止 \n本来 comet2 は 0 番地 から 65535 番地 までメモリがあります。 "
            u"しかし､ このシミュレイタで用意しているメモリは " +
                D(6795) + u" 番地まです。 \n#" + H(a) + u" = " + D(a) +
                u" （10進数）番地の命令の実行時に" + D(6795) + u" 番地 を超えて、存在しない " +
                D(e) +
                u"  （10進数）番地にデータを格納（ＳＴ）しようとしたので comet2 "
                u"が暴走をしないように実行を中止しました。\nもしも、ここで comet2 "
                u"を停止させなければ、このシミュレータorvanta "
                u"自体もダウンするので見逃すことはできず終了させました。 "
                u"ソースコードを若干修正してお使いください。\nMsgST511, EFC74CE7, " +
                S(tag),
            u"実行時 エラー"};
}

// The languages use different arguments: English prints e and the tag, Japanese also a, word and
// the end of the reserved area. An argument that looks idle in one branch is therefore needed by
// the other.
Box StOutOfArea(Language lang, int a, int e, int word, int maxMemoryInFile,
                std::u16string_view tag) {
    if (lang == Language::English) {
        return {u"OS: Temporary Stop of comet2\n\nYour program is going to save a datum\nat an "
                u"address of " +
                    D(e) + u" (dec) beyond your\n" +
                    u"reserved area in memory.\nIs this your intention?\nMsgST511   " + S(tag),
                u"Runtime Warnig!"};
    }
    // maxMemoryInFile is one past the last reserved cell, hence the - 1: a value of 100 is
    // reported as an area that ends at address 99.
    return {u"OS: COMET2の一時停止\nあなたが作成したプログラムが確保したメモリ領域は " +
                D(maxMemoryInFile - 1) + u"（10進数）番地までです。  確保したメモリ領域の外側の " +
                D(e) +
                u"（10進数）番地にデータを格納（ST）しようとしています。 "
                u"これはあなたが意図したものですか。\n#" +
                H(a) + u" = " + D(a) + u"（10進数）番地の機械語命令 #" + H(word) +
                u" の実行時に発生しました。 "
                u"確保したメモリ領域の中ですべての処理が行われるようにプログラムを若干修正すること"
                u"が望ましい。\n「OK」 ボタンを押すととりあえず実行を再開します。\nMsgST511  " +
                S(tag),
            u"実行時 警告"};
}

// Takes no language, so this text is English whatever the machine's setting.
std::u16string TimerDisabled(std::u16string_view tag) {
    return u"An Error has occurred.\n" + S(tag) +
           u"\n\nIt got mTimer disabled.\nMsgComet21   EED12035";
}

// The lower bound comes from comet2::kStackBottom and the size from comet2::MaxStackArea, so these
// figures follow the constants; the upper bound #FFFF is part of the wording.
Box StackRange(Language lang, int sp) {
    if (lang == Language::English) {
        return {u"Stack Pointer SP = #" + H(sp) +
                    u"\nThe comet2 is terminated. The range of the Stack Area is between #" +
                    H(comet2::kStackBottom) +
                    u" and #FFFF. Your program was going to access an address beyond the stack "
                    u"area in memory. The numbers of RPUSH and RPOP are usually the same in a "
                    u"program.  A difference between RPUSH and RPOP in number could cause this "
                    u"Runtime Error.\ncomet2::ret581();   E798967B",
                u"OS: comet2 Runtime Error"};
    }
    // Japanese also states the number of cells in the stack area, which the English text leaves
    // out.
    return {u"スタックポインター SP = ＃" + H(sp) +
                u"\n中止：このシュミレータで用意しているスタックエリアの範囲\n＃" +
                H(comet2::kStackBottom) + u" から " + u"＃FFFF までの合計 " +
                D(comet2::MaxStackArea) +
                u" 個を超えて\nアクセスしようとしたので COMET2 "
                u"の実行を中止しました。\nPUSHとPOP命令の数はひとつのプログラムの中で通常同数で"
                u"す。\n（ただし、特別な意図的な使い方は除く。）\nどちらかが多いまたは少ないこと"
                u"はありませんか？\n上記の範囲に収まるようにプログラムを修正してご利用ください｡"
                u"\ncomet2::ret581();   E798967A",
            u"OS: comet2 実行時エラー"};
}

// Pick takes the Japanese wording first and the English second, the reverse of the branch order in
// the box builders; swapped arguments would compile and show the wrong language.
std::u16string PopSPOverCaption(Language lang) {
    return Pick(lang, u"実行時エラー：実行途中中止 ", u"Runtime Error: The comet2 has stopped.");
}

// Title for a store refused because its address is at or past MaxMemory; the run does not go on
// after it.
std::u16string StoreStopCaption(Language lang) {
    return Pick(lang, u"警告と中止", u"Warning and Stop");
}

// Title while the warning about the first store outside the program's area is up; StoreRunCaption
// replaces it once the box call returns.
std::u16string StoreWarnCaption(Language lang) {
    return Pick(lang, u"警告と一時停止", u"Warning and Temporary Stop");
}

// Undoes StoreWarnCaption, so the window does not keep saying that the run is paused.
std::u16string StoreRunCaption(Language lang) {
    return Pick(lang, u"実行再開", u"Run");
}

// fastestRun changes the English wording alone; Japanese has one caption for both kinds of run.
std::u16string RunningCaption(Language lang, bool fastestRun) {
    if (lang == Language::Japanese)
        return u"演算実行中 ";
    // The two literals differ in length but both decay to pointers, so the conditional has one
    // type and the result becomes a string on return.
    return fastestRun ? u"The comet2 is running. " : u"COMET2 is running. ";
}

// from says where the stop was asked for: the Esc key, the input window or the output window.
// fastestRun matters to the Japanese texts alone, which name the kind of run.
Box LearnerStop(Language lang, bool fastestRun, StopFrom from) {
    if (lang == Language::English) {
        if (from != StopFrom::EscKey) {
            // A source other than EscKey and InWindow gets the OUT wording, so a new StopFrom
            // value needs its own case here and in the Japanese branch. The view points at a
            // literal, which outlives it.
            const std::u16string_view window = from == StopFrom::InWindow
                                                   ? u"input window of the IN"
                                                   : u"output window of the OUT";
            return {u"The run was stopped from the " + S(window) +
                        u" macro.\nMemory and the registers keep the values the program left.",
                    u"Termination of the comet2"};
        }
        return {u"Esc key was pressed.\nIt has forced to terminate the comet2.\nAll the results "
                u"are valid in the memory area.\nAll the values of registers are also "
                u"valid.\nFD78854B",
                u"Termination of the comet2"};
    }
    // Chosen before the branch because both Japanese texts insert it; the quotation marks are part
    // of the name.
    const std::u16string_view run = fastestRun ? u"「リスク付き最速実行」" : u"「高速実行」";
    if (from != StopFrom::EscKey) {
        const std::u16string_view window = from == StopFrom::InWindow
                                               ? u"入力ウィンドウ（IN マクロ命令）"
                                               : u"出力ウィンドウ（OUT マクロ命令）";
        return {S(window) + u"で実行が止められたので、\n" + S(run) +
                    u"を強制終了しました。\n強制終了までの演算結果は有効です。\nメモリとレジ"
                    u"スタの内容をご覧ください。",
                u"強制 終了"};
    }
    return {u"「Esc」　キイが押されたので、\n" + S(run) +
                u"を 安全 に強制終了します。\n強制終了までの演算結果は有効です。\nメモリとレジ"
                u"スタの内容をご覧ください。\nFD78854A",
            u"強制 終了"};
}

// The Japanese wording equals kStopCaption in comet2_Stops.cpp but is a separate literal, so
// changing one leaves the other as it was. As in RunningCaption, fastestRun affects English alone.
std::u16string UnknownOpCaption(Language lang, bool fastestRun) {
    if (lang == Language::Japanese)
        return u"演算実行 -> 中止  ";
    return fastestRun ? u"The comet2 is terminated." : u"Termination of the comet2";
}

} // namespace orvanta::stop_texts
