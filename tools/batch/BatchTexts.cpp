// The batch driver's own lines in both languages. A path or an option the learner wrote is put in
// as its bytes, never decoded, so that a name that is no UTF-8 is quoted as it is.

#include "BatchTexts.h"

#include "foundation/MainMemory.h"
#include "platform/SystemErrorNaming.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <initializer_list>

namespace orvanta::batch {

namespace {

constexpr std::string_view kProgram = "orvanta-batch: ";

std::string Say(Language lang, std::u16string_view ja, std::u16string_view en) {
    return U16ToUtf8(JaEn{ja, en}.Pick(lang));
}

// The reasons of the refusals, in the order of Refusal; "%" stands for what the learner wrote.
// clang-format off
constexpr std::array<JaEn, 11> kRefusals{{
    {u"「%」というオプションはありません", u"unknown option '%'"},
    {u"「%」に当てはまるオプションが複数あります（%）", u"option '%' is ambiguous (%)"},
    {u"% には値を付けられません", u"% takes no value"},
    {u"--lang には ja か en を指定してください", u"--lang takes ja or en"},
    {u"--offset には 0、5、10 のどれかを指定してください", u"--offset takes 0, 5 or 10"},
    {u"--max-steps には 1 から 10^15 までの命令数を指定してください",
     u"--max-steps takes a number of instructions from 1 to 10^15"},
    {u"--dump には 開始-終了 を、開始 <= 終了 <= % となるように指定してください",
     u"--dump takes FROM-TO with FROM <= TO <= %"},
    {u"ファイルが指定されていません", u"missing FILE"},
    {u"ファイルは 1 つしか指定できません", u"more than one FILE"},
    {u"「-」はファイルとして指定できません。ソースはファイルから読み込み、標準入力は IN 命令が読みます",
     u"'-' cannot be FILE: the source is read from a file, and standard input is what IN reads"},
    {u"--max-steps は --run と一緒に指定してください", u"--max-steps needs --run"},
}};

static_assert(kRefusals.size() == static_cast<std::size_t>(Refusal::MaxStepsWithoutRun) + 1,
              "a reason for each refusal");

// clang-format on

// `text` with each "%" replaced by the next of `parts` (bytes as they are).
std::string Fill(std::u16string_view text, std::initializer_list<std::string_view> parts) {
    std::string filled;
    auto part = parts.begin();
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(u'%', from)) != std::u16string_view::npos; from = at + 1) {
        filled += U16ToUtf8(text.substr(from, at - from));
        if (part != parts.end())
            filled += *part++;
    }
    return filled + U16ToUtf8(text.substr(from));
}

// The system's error in words of the language: never English in a Japanese line.
std::string ErrorWords(int sysError, Language lang) {
    return U16ToUtf8(SystemErrorWords(sysError, lang, UnknownSystemError::Numbered));
}

} // namespace

std::string UsageLine(Language lang) {
    return Say(lang,
               u"使い方：orvanta-batch [--lang ja|en] [--offset 0|5|10] [--run] [--max-steps "
               u"命令数] [--regs] [--dump 開始-終了] ファイル（開始と終了は 10 進数のアドレス。"
               u"# か 0x を前に付けると 16 進数）",
               u"usage: orvanta-batch [--lang ja|en] [--offset 0|5|10] [--run] [--max-steps N] "
               u"[--regs] [--dump FROM-TO] FILE; FROM and TO are decimal addresses (hexadecimal "
               u"after # or 0x)");
}

std::string RefusalLine(Refusal why, std::string_view what, Language lang) {
    const JaEn &text = kRefusals.at(static_cast<std::size_t>(why));
    std::string reason;
    if (why == Refusal::AmbiguousOption) {
        // "--r --run --regs": the option, then the options it may be.
        std::size_t space = what.find(' ');
        const std::string_view option = what.substr(0, space);
        std::string candidates;
        while (space != std::string_view::npos) {
            const std::size_t next = what.find(' ', space + 1);
            if (!candidates.empty())
                candidates += lang == Language::English
                                  ? (next == std::string_view::npos ? " or " : ", ")
                                  : U16ToUtf8(u"、");
            candidates += what.substr(space + 1, next - space - 1);
            space = next;
        }
        reason = Fill(text.Pick(lang), {option, candidates});
    } else if (why == Refusal::BadDump) {
        reason = Fill(text.Pick(lang), {std::to_string(main_memory::kLastAddress)});
    } else {
        reason = Fill(text.Pick(lang), {what});
    }
    const std::string usage = UsageLine(lang);
    // Every Japanese line ends with its full stop, the usage after the reason too.
    return std::string(kProgram) + reason +
           (lang == Language::English ? " (" + usage + ")" : "。" + usage + "。");
}

std::string CannotReadLine(std::string_view file, const SourceFileError &error, Language lang) {
    // Nothing at the path is the reading's own reason; a path the system cannot follow ("a.cas/",
    // a loop of links, a name too long) has the system's.
    const bool systemSays =
        error.fault == SourceFileFault::NotFound && error.sysError != 0 && error.sysError != ENOENT;
    const std::string reason =
        systemSays ? ErrorWords(error.sysError, lang)
                   : U16ToUtf8(SourceFileReason(error, lang, UnknownSystemError::Numbered));
    if (lang == Language::English)
        return std::string(kProgram) + "cannot read '" + std::string(file) + "': " + reason;
    // Every Japanese line ends with its full stop; the reading's own reason has one.
    return std::string(kProgram) + Fill(u"「%」を読み込めません", {file}) +
           (systemSays ? "（" + reason + "）。" : "。" + reason);
}

std::string InPastEndNote(Language lang) {
    return std::string(kProgram) +
           Say(lang,
               u"IN が入力の終わりより先を読もうとしました。この IN とこれ以降の IN は、どれも空"
               u"行（長さ 0）を読みます。",
               u"IN read past the end of the input; this IN and every later one read an empty "
               u"line (length 0)") +
           "\n";
}

std::string InLineCutNote(Language lang) {
    return std::string(kProgram) +
           Say(lang,
               u"IN が受け取るのは 1 行の先頭から 256 個の UTF-16 コード単位までです（256 "
               u"個目で、絵文字のように 2 単位で表す文字が分かれてしまうときは 255 "
               u"個まで）。これより長い入力行はそこで切り、その行の残りは読み飛ばしました。以降の"
               u"長い行も同じように切りますが、この注意はもう表示しません。",
               u"IN keeps the first 256 UTF-16 units of a line (255 where the 256th would split a "
               u"character of two units, such as an emoji). A longer input line was cut there "
               u"and the rest of that line was skipped. Later long lines are cut the same way "
               u"without a further note.") +
           "\n";
}

std::string StepLimitLine(std::int64_t steps, Language lang) {
    const std::string n = std::to_string(steps);
    return std::string(kProgram) +
           (lang == Language::English
                ? "the run was ended after " + n + (steps == 1 ? " instruction" : " instructions") +
                      " (--max-steps)"
                : Fill(u"% 命令を実行したところで実行を打ち切りました（--max-steps）。", {n})) +
           "\n";
}

std::string WriteFailedLine(int sysError, Language lang) {
    return std::string(kProgram) +
           Fill(JaEn{u"標準出力に書き込めません（%）。書き出せなかった出力は失われました。",
                     u"cannot write to standard output (%); the output that could not be "
                     u"written is lost"}
                    .Pick(lang),
                {ErrorWords(sysError, lang)}) +
           "\n";
}

std::string ReadFailedLine(int sysError, Language lang) {
    return std::string(kProgram) +
           Fill(
               JaEn{u"標準入力を読み込めません（%）。1 行を読もうとした IN のところで実行を打ち切り"
                    u"ました。",
                    u"cannot read standard input (%); the run was ended at the IN that asked "
                    u"for a line"}
                   .Pick(lang),
               {ErrorWords(sysError, lang)}) +
           "\n";
}

} // namespace orvanta::batch
