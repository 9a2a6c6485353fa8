#include "BatchApp.h"

#include "foundation/MainMemory.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

namespace orvanta::batch {

namespace {

constexpr int kMaxDumpAddress = main_memory::kLastAddress;
constexpr int kDumpWordsPerLine = 8;

// A number of the dump range: decimal, or hexadecimal after "#" or "0x"; false when the text
// is not wholly such a number or exceeds the memory's last address.
bool ParseAddress(std::string_view text, int &value) {
    int base = 10;
    if (text.starts_with("#")) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return false;
    // Leading zeros change no number; only its digits after them could overflow.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    if (text.size() > 8)
        return false;
    long long v = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        v = v * base + digit;
    }
    if (v > kMaxDumpAddress)
        return false;
    value = static_cast<int>(v);
    return true;
}

std::string Hex4(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%04X", static_cast<unsigned>(value) & 0xFFFFu);
    return buffer;
}

// A C1 control, 0x80 to 0x9F, as "M-^@" to "M-^_".
void AppendC1(std::string &shown, unsigned code) {
    shown += "M-^";
    shown += static_cast<char>((code - 0x80) ^ 0x40);
}

ParsedArgs Refuse(std::string reason) {
    return {std::nullopt, "orvanta-batch: " + reason + " (" + std::string(kUsage) + ")"};
}

} // namespace

bool ParseDumpRange(std::string_view text, int &from, int &to) {
    // The separator is the first "-" after the first character (no number has a sign).
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos)
        return false;
    int a = 0;
    int b = 0;
    if (!ParseAddress(text.substr(0, dash), a) || !ParseAddress(text.substr(dash + 1), b))
        return false;
    if (a > b)
        return false;
    from = a;
    to = b;
    return true;
}

bool ParseMaxSteps(std::string_view text, std::int64_t &steps) {
    constexpr std::int64_t kMaxSteps = 1'000'000'000'000'000;
    if (text.empty())
        return false;
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    if (text.size() > 16)
        return false;
    std::int64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > kMaxSteps)
        return false;
    steps = v;
    return true;
}

ParsedArgs ParseArgs(const std::vector<std::string> &args) {
    // Whoever asks for help gets it, whatever else the line holds.
    if (std::ranges::find(args, "--help") != args.end())
        return {std::nullopt, {}, true};
    BatchOptions o;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--run") {
            o.run = true;
        } else if (a == "--regs") {
            o.regs = true;
        } else if (a == "--lang") {
            if (!hasValue || (args[i + 1] != "ja" && args[i + 1] != "en"))
                return Refuse("--lang takes ja or en");
            o.lang = args[++i] == "en" ? Language::English : Language::Japanese;
        } else if (a == "--offset") {
            if (!hasValue || (args[i + 1] != "0" && args[i + 1] != "5" && args[i + 1] != "10"))
                return Refuse("--offset takes 0, 5 or 10");
            o.offset = std::stoi(args[++i]);
        } else if (a == "--max-steps") {
            std::int64_t steps = 0;
            if (!hasValue || !ParseMaxSteps(args[i + 1], steps))
                return Refuse("--max-steps takes a number of instructions from 1 to 10^15");
            o.maxSteps = steps;
            ++i;
        } else if (a == "--dump") {
            if (!hasValue || !ParseDumpRange(args[i + 1], o.dumpFrom, o.dumpTo))
                return Refuse("--dump takes FROM-TO with FROM <= TO <= " +
                              std::to_string(kMaxDumpAddress));
            o.dump = true;
            ++i;
        } else if (a.starts_with("-") && a.size() > 1) {
            return Refuse("unknown option '" + a + "'");
        } else if (haveFile) {
            return Refuse("more than one FILE");
        } else {
            o.file = a;
            haveFile = true;
        }
    }
    if (!haveFile)
        return Refuse("no FILE");
    // A limit that nothing would obey must not look obeyed.
    if (o.maxSteps && !o.run)
        return Refuse("--max-steps needs --run");
    return {o, {}};
}

std::string WriteFailedLine(std::string_view reason) {
    return "orvanta-batch: cannot write to standard output (" + std::string(reason) +
           "); what was printed there is lost\n";
}

std::string ReadFailedLine(std::string_view reason) {
    return "orvanta-batch: cannot read standard input (" + std::string(reason) +
           "); the run was ended at the IN that asked for a line\n";
}

std::string ShowControls(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    // The bytes before `bad` are whole UTF-8 characters; the byte at `bad` begins none.
    std::size_t bad = FindBadUtf8(utf8);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (i == bad) {
            // A byte of no character: 0x80 to 0x9F are the C1 controls of a terminal that takes
            // bytes as characters, 0x9B the one-byte CSI among them.
            if (byte >= 0x80 && byte < 0xA0)
                AppendC1(shown, byte);
            else
                shown += static_cast<char>(byte);
            const std::size_t next = FindBadUtf8(utf8.substr(i + 1));
            bad = next == std::string_view::npos ? next : i + 1 + next;
        } else if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F) {
            shown += '^';
            shown += static_cast<char>(byte ^ 0x40);
        } else if (const unsigned next =
                       i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
                   byte == 0xC2 && next >= 0x80 && next < 0xA0) {
            // U+0080 to U+009F, the C1 controls: a terminal may obey them as it obeys ESC.
            AppendC1(shown, next);
            ++i;
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return shown;
}

std::string FormatRegs(const RegSnapshot &regs) {
    std::string text;
    for (std::size_t n = 0; n < regs.gr.size(); ++n)
        text += "GR" + std::to_string(n) + "=" + Hex4(regs.gr[n]) + " ";
    text += "PR=" + Hex4(regs.pr) + " SP=" + Hex4(regs.sp);
    text += std::string(" OF=") + (regs.of != 0 ? "1" : "0") + " SF=" + (regs.sf != 0 ? "1" : "0") +
            " ZF=" + (regs.zf != 0 ? "1" : "0");
    if (regs.steps)
        text += " steps=" + std::to_string(*regs.steps);
    return text;
}

std::string FormatDump(std::span<const int> memory, int from, int to) {
    std::string text;
    for (int line = from; line <= to; line += kDumpWordsPerLine) {
        text += Hex4(line) + ":";
        for (int a = line; a <= to && a < line + kDumpWordsPerLine; ++a) {
            const auto i = static_cast<std::size_t>(a);
            text += " " + Hex4(i < memory.size() ? memory[i] : 0);
        }
        text += "\n";
    }
    return text;
}

} // namespace orvanta::batch
