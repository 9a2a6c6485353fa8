#pragma once
// A program of a few lines in CS for the operand parsers, and two handlers that call the parsers
// the way the instruction handlers do: an r,adr handler (LD and its kin) and an adr handler
// (JUMP and its kin). The real handlers come with the instruction assembly; these follow the
// same calling order so the parsers are seen as the handlers will use them.

#include "foundation/StoreFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::test {

constexpr int kJa = 0;
constexpr int kEn = 1;

/// The line under test: index 1, shown as line 2.
constexpr int kLine = 1;

/// Operand slots 1 to 4 of a line, as the line splitter leaves them (a comma stays at the end
/// of the operand it follows).
using Slots = std::vector<std::u16string>;

/// Whether the program defines the label ADR (line 2).
inline void SetAdrLabel(bool defined) {
    CS.SetLabelStr(2, defined ? u"ADR" : u"");
    CS.SetOpCodeStr(2, u"DC");
}

inline void SetLang(int lang) {
    CS.SetLang(LanguageOf(lang));
    CS.EngFlag = LanguageOf(lang);
}

/// Line n := op code, operand field and slots 1 to 4 (missing slots empty).
inline void SetLine(int n, std::u16string_view op, std::u16string_view field, const Slots &slots) {
    CS.SetOpCodeStr(n, op);
    CS.SetOprndStr(n, 0, field);
    for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        CS.SetOprndStr(n, k, i < slots.size() ? slots[i] : std::u16string());
    }
}

/// The r,adr handler: operand 1 a register, then r1,r2 or adr[,x].
inline int RAdrHandler(int n, std::u16string_view m, int rAdrOp, int r1r2Op) {
    CS.SetFirstWord(n, 0);
    const int checked = CS.CkOpTypeOprndOne(n, m, u"");
    if (checked > 0)
        return checked;
    const std::u16string op1 = CS.GetOprndStr(n, 1);
    CS.SetFirstWord(n, CS.GetFirstWord(n) | (op1[2] - u'0') << 4);
    CS.SetOprndStr(n, 1, op1.substr(0, 3));
    const std::u16string op2 = CS.GetOprndStr(n, 2);
    if (op2.size() >= 3 && op2[0] == u'G' && op2[1] == u'R' && op2[2] >= u'0' && op2[2] <= u'7' &&
        CS.IsRegOprnd(n, 2)) {
        CS.r2(n);
        CS.SetWordKazu(n, 1);
        CS.SetOprndKazu(n, 2);
        CS.SetFirstWord(n, CS.GetFirstWord(n) | r1r2Op << 8 | (op2[2] - u'0'));
        return 0;
    }
    CS.SetFirstWord(n, CS.GetFirstWord(n) & ~0xF);
    CS.adr_oprnd1(n, 2);
    CS.SetFirstWord(n, CS.GetFirstWord(n) | (CS.GetWordKazu(n) == 2 ? rAdrOp : r1r2Op) << 8);
    return CS.xreg(n, 3) != 0 ? 1 : 0;
}

inline int Ld(int n) {
    return RAdrHandler(n, u"LD", 0x10, 0x14);
}

/// The adr handler: operand 1 an address, then [,x].
inline int AdrHandler(int n, std::u16string_view m, std::u16string_view name, int op) {
    CS.SetFirstWord(n, 0);
    const int checked = CS.CkOpTypeOprndAdr(n, m, name);
    if (checked > 0)
        return checked;
    CS.SetFirstWord(n, op << 8);
    CS.SetOprndStr(n, 3, u"");
    CS.SetOprndStr(n, 4, u"");
    CS.adr_oprnd1(n, 1);
    if (CS.GetWordKazu(n) != 2) {
        CS.AddMsg(u"some error about word_kazu[i]; 0BADC0DE");
        CS.DetZenKakuMojiShurui(CS.GetOprndStr(n, 1), n);
    }
    return CS.xreg(n, 2) != 0 ? 1 : 0;
}

inline int Jump(int n) {
    return AdrHandler(n, u"JUMP", u"無条件分岐命令", 0x64);
}

class OperandTest : public StoreTest {
protected:
    OperandTest() { ResetProgram(); }

    /// Every store reset, then the program: PRG START / line under test / ADR DC / LOOP DC / END.
    static void ResetProgram() {
        ResetStores();
        SetFrames({{0, 4}});
        // The current program is not part of any reset; an earlier test may have moved it.
        CS.SetPrgNrAtPresent(0);
        BD.SetPrgNrAtPresent(0);
        CS.SetDefLine(2, 0);
        CS.SetLabelStr(0, u"PRG");
        CS.SetOpCodeStr(0, u"START");
        CS.SetLabelStr(3, u"LOOP");
        CS.SetOpCodeStr(3, u"DC");
        CS.SetOpCodeStr(4, u"END");
        SetAdrLabel(true);
    }
};

} // namespace orvanta::test
