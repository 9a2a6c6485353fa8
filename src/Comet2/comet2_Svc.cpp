#include "Comet2/comet2.h"

#include "Comet2/MachineHost.h"
#include "foundation/CToolVcl.h"
#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"

#include <algorithm>
#include <cstddef>

namespace orvanta {

int comet2::svc5f0(int adrEf) {
    switch (adrEf & 0xFFFF) {
    case kSvcOut:
        SvcOut();
        break;
    case kSvcIn:
        SvcInFast();
        break;
    default:
        // Any other number acts as NOP, with a notice the first two times.
        SvcUndefinedNote(adrEf & 0xFFFF, true);
        break;
    }
    return 0;
}

std::u16string comet2::GetOutText() const {
    // The length word is read as a guarded read like IN writes it: beyond memory it is cell 6800.
    const int n = GetMryValAtAdr(GR[2]);
    std::u16string text;
    if (n <= 0)
        return text;
    const int first = GR[1] & 0xFFFF;
    const int count = std::min(n, kInOutMaxMozi);
    for (int i = 0; i < count; ++i) {
        const int address = first + i;
        if (address > MaxMemory)
            break;
        const auto c = static_cast<char16_t>(memory[static_cast<std::size_t>(address)] & 0xFFFF);
        if (c == u'\0')
            break; // the text is zero-terminated
        text.push_back(c);
    }
    return text;
}

void comet2::SvcOut() {
    Current<RunHost>().ShowOutForm(GetOutText());
}

void comet2::SvcInAskText() {
    // The window proposes the last text typed for IN.
    std::u16string text =
        Current<RunHost>().ShowInForm(RunOwner().GetInMacroText(), ToolVcl.GetLang());
    if (text.size() > static_cast<std::size_t>(kInOutMaxMozi))
        text.resize(static_cast<std::size_t>(kInOutMaxMozi));
    InText.fill(u'\0');
    std::copy(text.begin(), text.end(), InText.begin());
    InMoziKazu = static_cast<int>(text.size());
    RunOwner().SetInMacroText(text);
}

void comet2::SvcWriteWord(int value, int address) {
    const int row = SetMryValAtAdr(value, address) == 0 ? address : MaxMemory;
    Current<RunHost>().DspWordAtMryRow(value, row);
}

void comet2::HoldStopToEndOfSvc(StopFrom from) {
    StopAskedFrom = from;
    const int next = PR + 1; // the word after the SVC's two
    const auto wordAt = [](int a) {
        return a >= 0 && a <= MaxMemory ? memory[static_cast<std::size_t>(a)] : -1;
    };
    const bool macroTail =
        wordAt(next) == svc_word::kPopGr2 && wordAt(next + 1) == svc_word::kPopGr1;
    SvcStopAt = macroTail ? next + 2 : next;
    SvcStopWaits = SvcStopAt - next;
}

void comet2::SvcInFast() {
    SvcInAskText();
    SvcWriteWord(InMoziKazu, GR[2]);
    const int first = GR[1] & 0xFFFF;
    for (int i = 0; i < InMoziKazu; ++i)
        SvcWriteWord(InText[static_cast<std::size_t>(i)], first + i);
}

} // namespace orvanta
