#pragma once
// The steps around the operand pass as test stand-ins: instruction handlers that call the real
// operand parsers the way the handlers do, DC/DS word counts, the operand pass with its error
// gate, and a load that places the programs, gives every line its address and writes the words
// into a recorded memory. They run after the source road (FrontPipeline's stepsAfterSplit) or
// after a quick split of "LABEL OP OPERANDS" lines (AdrConstTest::Build). The real handlers,
// DC/DS steps and loader replace them.

#include "foundation/StoreFixture.h"

#include "foundation/AssemblerSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::test {

constexpr int kJa = 0;
constexpr int kEn = 1;

inline void UseLang(int lang) {
    CS.SetLang(LanguageOf(lang));
    CS.EngFlag = LanguageOf(lang);
}

namespace backend {

inline void SetCurrent(int i) {
    BD.SetPrgNrAtPresent(i);
    CS.SetPrgNrAtPresent(i);
}

inline int Words(int from, int to) {
    int sum = 0;
    for (int a = from; a < to; ++a)
        sum += CS.GetWordKazu(a);
    return sum;
}

/// The n of "DS n": from operand 1, or from the source row when the split left the DC/DS
/// block alone.
inline int DsWords(int n) {
    const std::u16string &slot = CS.GetOprndStr(n, 1);
    if (!slot.empty())
        return ParseDecimal(slot).value;
    const std::u16string &row = BD.GetPSc4(n);
    const std::size_t ds = row.find(u"DS");
    return ds == std::u16string::npos ? 0 : ParseDecimal(row, ds + 2).value;
}

/// The r,adr handler: the register of operand 1, then the address operand and index.
inline void RAdr(int n, std::u16string_view m, int code) {
    CS.SetFirstWord(n, 0);
    if (CS.CkOpTypeOprndOne(n, m) > 0)
        return;
    const std::u16string r = CS.GetOprndStr(n, 1);
    CS.SetFirstWord(n, (r[2] - u'0') << 4);
    CS.SetOprndStr(n, 1, r.substr(0, 3));
    const std::u16string r2 = CS.GetOprndStr(n, 2);
    if (r2.size() >= 3 && r2[0] == u'G' && r2[1] == u'R' && r2[2] >= u'0' && r2[2] <= u'7' &&
        CS.IsRegOprnd(n, 2)) {
        CS.r2(n);
        CS.SetWordKazu(n, 1);
        CS.SetOprndKazu(n, 2);
        CS.SetFirstWord(n, CS.GetFirstWord(n) | (code + 4) << 8 | (r2[2] - u'0'));
        return;
    }
    CS.adr_oprnd1(n, 2);
    CS.SetFirstWord(n, CS.GetFirstWord(n) | code << 8);
    CS.xreg(n, 3);
}

/// The adr handler: the address operand first, then the index.
inline void Adr(int n, std::u16string_view m, int code) {
    CS.SetFirstWord(n, 0);
    if (CS.CkOpTypeOprndAdr(n, m, u"") > 0)
        return;
    CS.SetFirstWord(n, code << 8);
    CS.SetOprndStr(n, 3, u"");
    CS.SetOprndStr(n, 4, u"");
    CS.adr_oprnd1(n, 1);
    CS.xreg(n, 2);
}

inline void Handle(int n) {
    const std::u16string op = CS.GetOpCodeStr(n);
    static const std::vector<std::pair<std::u16string_view, int>> kRAdr = {
        {u"LD", 0x10}, {u"ST", 0x11}, {u"LAD", 0x12}, {u"ADDA", 0x20}, {u"CPA", 0x40}};
    static const std::vector<std::pair<std::u16string_view, int>> kAdr = {
        {u"JUMP", 0x64}, {u"JZE", 0x63}, {u"PUSH", 0x70}, {u"CALL", 0x80}, {u"SVC", 0xF0}};
    for (const auto &[name, code] : kRAdr) {
        if (op == name) {
            RAdr(n, name, code);
            return;
        }
    }
    for (const auto &[name, code] : kAdr) {
        if (op == name) {
            Adr(n, name, code);
            return;
        }
    }
    if (op == u"START") {
        CS.SetWordsOfSTART(n);
    } else if (op == u"IN" || op == u"OUT") {
        // Operand 1 loses the comma after it, and a blank before that comma.
        std::u16string first = CS.GetOprndStr(n, 1);
        if (!first.empty() && first.back() == u',')
            first.pop_back();
        if (!first.empty() && first.back() == u' ')
            first.pop_back();
        CS.SetOprndStr(n, 1, first);
        CS.SetWordKazu(n, 12);
    } else if (op == u"RPUSH" || op == u"RPOP") {
        CS.SetWordKazu(n, op == u"RPUSH" ? 14 : 7);
    } else if (op == u"RET") {
        CS.SetFirstWord(n, 0x8100);
        CS.SetWordKazu(n, 1);
    } else if (op == u"DS") {
        CS.SetWordKazu(n, DsWords(n));
    } else if (op == u"DC") {
        CS.SetWordKazu(n, 1);
        CS.SetFirstWord(n, ParseDecimal(CS.GetOprndStr(n, 1)).value);
    } else {
        CS.SetWordKazu(n, 0); // END, NOP and empty lines take no word here
    }
}

/// The handlers and DC/DS counts of program i's lines.
inline void HandleProgram(int i) {
    SetCurrent(i);
    for (int a = CS.GetStartLine(i); a < CS.GetEndLine(i); ++a)
        Handle(a);
}

/// The operand pass over every program in file order, each followed by the error gate.
/// The result of the last pass run; -1 when the gate stopped the file.
inline int PassAll() {
    int result = 0;
    for (int i = 0; i < CS.GetPrgKazuInFile(); ++i) {
        SetCurrent(i);
        result = CS.AdrCkByOpcode(i, BD);
        if (CS.ErrKazu > 0)
            return result == 0 ? -1 : result;
    }
    return result;
}

inline void PlaceLines(int i, ArrayMemory &memory) {
    int adr = BD.GetAbAdrAtStart(i);
    for (int a = CS.GetStartLine(i); a < CS.GetEndLine(i); ++a) {
        PrgTable.SetAbAdrAtLine(adr, a);
        BD.SetAbAdrAtLine(a, adr);
        CS.SetLabelAbAdr(a, adr);
        const std::vector<int> &macro = CS.GetMacroWordsOfLine(a);
        const int k = CS.GetWordKazu(a);
        if (!macro.empty()) {
            for (std::size_t w = 0; w < macro.size(); ++w)
                memory.cells[static_cast<std::size_t>(adr) + w] = macro[w];
        } else if (k >= 1 && k <= 2) {
            memory.cells[static_cast<std::size_t>(adr)] = CS.GetFirstWord(a);
            if (k == 2)
                memory.cells[static_cast<std::size_t>(adr + 1)] = CS.GetSecondWord(a) & 0xFFFF;
        }
        adr += k;
    }
}

/// Places the programs in use one after another from the load offset (or at the given starts),
/// runs the operand pass again with the final addresses, sets every line's address and writes
/// every word into the memory.
inline void LoadAll(ArrayMemory &memory, const std::vector<int> &starts = {}) {
    int next = BD.GetBinCodeOffsetPoint();
    for (int i = 0; i < CS.GetPrgKazuInFile(); ++i) {
        if (!BDG.GetPrgInUse(i))
            continue;
        const int adr =
            i < static_cast<int>(starts.size()) ? starts[static_cast<std::size_t>(i)] : next;
        BD.SetAbAdrAtStartOfPrg(i, adr);
        PrgTable.SetRecordAbAdr(i, adr);
        next = adr + Words(CS.GetStartLine(i), CS.GetEndLine(i));
    }
    PassAll();
    for (int i = 0; i < CS.GetPrgKazuInFile(); ++i) {
        if (BDG.GetPrgInUse(i))
            PlaceLines(i, memory);
    }
}

/// The next run of non-blank characters from i on; i moves past it.
inline std::u16string NextToken(std::u16string_view text, std::size_t &i) {
    while (i < text.size() && text[i] == u' ')
        ++i;
    const std::size_t b = i;
    while (i < text.size() && text[i] != u' ')
        ++i;
    return std::u16string(text.substr(b, i - b));
}

inline void SplitLine(int n, std::u16string_view text) {
    std::size_t i = 0;
    const bool labelled = !text.empty() && text[0] != u' ';
    std::u16string label = labelled ? NextToken(text, i) : u"";
    std::u16string op = NextToken(text, i);
    if (op.empty())
        std::swap(label, op); // a lone word such as END is an op code
    while (i < text.size() && text[i] == u' ')
        ++i;
    const std::u16string field(text.substr(i));
    CS.SetLabelStr(n, label);
    CS.SetOpCodeStr(n, op);
    CS.SetOprndStr(n, 0, field);
    // Each operand keeps the comma that followed it, as the line splitter leaves it.
    std::size_t b = 0;
    for (int k = 1; k <= 4; ++k) {
        if (b >= field.size()) {
            CS.SetOprndStr(n, k, u"");
            continue;
        }
        const std::size_t comma = field.find(u',', b);
        const std::size_t e = comma == std::u16string::npos ? field.size() : comma + 1;
        CS.SetOprndStr(n, k, field.substr(b, e - b));
        b = e;
    }
}

} // namespace backend

class AdrConstTest : public StoreTest {
protected:
    AdrConstTest() { UseLang(kEn); }

public:
    /// Lines "LABEL OP OPERANDS" (a line beginning with a blank has no label): the tables
    /// filled, every program's handlers and DC/DS counts run. No operand pass yet.
    void Build(const std::vector<std::u16string> &lines) {
        int start = -1;
        std::vector<std::pair<int, int>> frames;
        for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
            backend::SplitLine(n, lines[static_cast<std::size_t>(n)]);
            if (CS.GetOpCodeStr(n) == u"START")
                start = n;
            if (CS.GetOpCodeStr(n) == u"END" && start >= 0) {
                frames.emplace_back(start, n);
                start = -1;
            }
        }
        SetFrames(frames);
        BD.IncFileInKazu();
        for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
            const int s = frames[static_cast<std::size_t>(i)].first;
            const int e = frames[static_cast<std::size_t>(i)].second;
            BD.SetPrgName(i, CS.GetLabelStr(s));
            BD.SetPrgNameLine(i, s);
            PrgTable.SetPrgNameH(i, CS.GetLabelStr(s));
            PrgTable.SetRecordEndLine(i, e);
            int def = e;
            for (int a = s; a < e && def == e; ++a) {
                const std::u16string &op = CS.GetOpCodeStr(a);
                if (op == u"DC" || op == u"DS")
                    def = a;
            }
            CS.SetDefLine(def, i);
            BD.SetDefLine(i, def);
            backend::HandleProgram(i);
        }
        BDG.SetFirstPrgInUse();
        backend::SetCurrent(0);
        mark = CS.MainMsgList.size();
    }

    static int Pass() { return backend::PassAll(); }
    void Load(const std::vector<int> &starts = {}) { backend::LoadAll(memory, starts); }

    /// The messages added since Build.
    [[nodiscard]] std::vector<std::u16string> NewMsgs() const {
        return {CS.MainMsgList.begin() + static_cast<std::ptrdiff_t>(mark), CS.MainMsgList.end()};
    }

    std::size_t mark = 0;
};

} // namespace orvanta::test
