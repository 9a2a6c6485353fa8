#include "ui/ZenToHanSpace.h"

#include "CorrectScode/OpcodeTable.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/MachineInstructions.h"
#include "platform/Text.h"
#include "platform/components/TMemo.h"

#include <string_view>

namespace orvanta {

namespace {

/// A line left as it is: empty, blanks only, or a comment line (after blanks or not).
bool KeptWhole(const std::u16string &line) {
    const std::size_t first = line.find_first_not_of(u' ');
    return first == std::u16string::npos || line[first] == u';';
}

/// Every character from U+3000 up becomes a blank outside constants and the comment.
std::u16string Blanks(std::u16string line) {
    bool inConstant = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (inConstant) {
            if (c == u'\'') {
                // Two apostrophes stand for one and do not end the constant.
                if (i + 1 < line.size() && line[i + 1] == u'\'')
                    ++i;
                else
                    inConstant = false;
            }
            continue;
        }
        if (c == u'\'')
            inConstant = true;
        else if (c == u';')
            break;
        else if (c >= 0x3000)
            line[i] = u' ';
    }
    return line;
}

/// An op code the assembler takes, or END; not EXIT, which it refuses.
bool TakesATab(std::u16string_view op) {
    // END, which the assembler's list leaves to the frame checks, takes a tab too (START does
    // not).
    if (op == asm_op::kEnd)
        return true;
    if (OpcodeTable::Find(op) == 0)
        return false;
    const instr::Instruction *i = instr::FindMnemonic(op);
    return i == nullptr || i->assembled;
}

bool BeginsWithOpCode(const std::u16string &line) {
    const std::size_t blank = line.find_first_of(u" \t");
    if (blank != std::u16string::npos && TakesATab(std::u16string_view(line).substr(0, blank)))
        return true;
    return IsBareOpCode(line);
}

} // namespace

std::u16string ZenToHanSpaceLine(const std::u16string &line) {
    if (KeptWhole(line))
        return line;
    std::u16string cleaned = Blanks(line);
    return BeginsWithOpCode(cleaned) ? u"\t" + cleaned : cleaned;
}

int ZenToHanSpaceExe(TMemo &memo) {
    std::u16string text = memo.Text();
    // The platform's right trim: every character up to the blank, line breaks included.
    const auto end = std::find_if(text.rbegin(), text.rend(), [](char16_t c) { return c > u' '; });
    text.erase(end.base(), text.end());
    std::vector<std::u16string> lines = SplitMemoText(text);
    for (auto &line : lines)
        line = ZenToHanSpaceLine(line);
    const int caret = std::min(memo.SelStart(), static_cast<int>(text.size()));
    memo.EditLines(lines, caret, 0);
    return 0;
}

} // namespace orvanta
