#include "BatchApp.h"

#include "platform/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

namespace orvanta::batch {

namespace {

constexpr int kDumpWordsPerLine = 8;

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

} // namespace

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
