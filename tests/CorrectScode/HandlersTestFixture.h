#pragma once
// A source text through the front of the pass, then the instruction step and the operand pass
// as the per-program assembly runs them: the dispatcher, a small DC/DS word count, the
// address pass. What the dispatcher reported is kept apart from what the address pass adds.

#include "support/FrontPipeline.h"
#include "support/LineBlocks.h"
#include "support/TestSupport.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/SrcLineList.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::test {

constexpr bool kEnglish = true;
constexpr bool kJapanese = false;

/// The tested line stands on line 2 (index 1) of MAIN; LOOP, BEGIN, BUF, LEN and TABLE are its
/// labels, SUB the program after it.
inline std::u16string InFrame(std::u16string_view line) {
    return u"MAIN\tSTART\n" + std::u16string(line) +
           u"\n\tRET\nLOOP\tNOP\nBEGIN\tNOP\nBUF\tDS\t256\nLEN\tDS\t1\nTABLE\tDC\t0\n\tEND\n"
           u"SUB\tSTART\n\tRET\n\tEND";
}

/// Addresses of InFrame's labels when the tested line takes `words` words.
inline int LoopAdr(int words) {
    return 1 + words + 1;
}
inline int BeginAdr(int words) {
    return LoopAdr(words) + 1;
}
inline int BufAdr(int words) {
    return BeginAdr(words) + 1;
}
inline int LenAdr(int words) {
    return BufAdr(words) + 256;
}

class HandlerTest : public ::testing::Test {
protected:
    static constexpr int kLine = 1; ///< the tested line of InFrame

    ~HandlerTest() override { SrcLineList.Clear(); }

    /// Assembles the text; the display list gets one blank per editor line first, as the pass
    /// prepares it. Returns the pipeline's result.
    int Assemble(std::u16string_view text, bool english = kEnglish, bool operandPass = true) {
        pipeline_.reset();
        pipeline_.emplace(english);
        pipeline_->reportAtEnd = false;
        SrcLineList.FillBlanks(static_cast<int>(FrontPipeline::Lines(text).size()));
        opCkMsgs.clear();
        opCkErrors = opCkWarnings = 0;
        pipeline_->stepsAfterSplit = {[this](int i) { OpCkStep(i); }, [](int i) { DcDsWords(i); }};
        if (operandPass)
            pipeline_->stepsAfterSplit.emplace_back([](int i) { CS.AdrCkByOpcode(i, BD); });
        return pipeline_->Run(text);
    }

    /// What the instruction step added to CS's list, over all programs.
    std::vector<std::u16string> opCkMsgs;
    int opCkErrors = 0;
    int opCkWarnings = 0;

private:
    void OpCkStep(int i) {
        // The frame checks name every program before the first one is assembled.
        if (i == 0) {
            for (int k = 0; k < BD.PeekPrgKazuInFile(); ++k)
                CS.CkPrgName(k);
        }
        const std::size_t before = CS.MainMsgList.size();
        const int errors = CS.ErrKazu;
        const int warnings = CS.WarnKazu;
        CS.OpCk(i);
        opCkMsgs.insert(opCkMsgs.end(), CS.MainMsgList.begin() + static_cast<long>(before),
                        CS.MainMsgList.end());
        opCkErrors += CS.ErrKazu - errors;
        opCkWarnings += CS.WarnKazu - warnings;
    }

    /// The words of the DC/DS block, enough for label addresses: DS n takes n words, DC one.
    static void DcDsWords(int i) {
        for (int n = CS.GetDefLine(i); n < CS.GetEndLine(i); ++n) {
            const std::u16string &row = BD.GetPSc4(n);
            const std::size_t op = row.find(u' ');
            if (op == std::u16string::npos)
                continue;
            if (row.compare(op + 1, 3, u"DS ") == 0)
                CS.SetWordKazu(n, ParseDecimal(row, op + 4).value);
            else if (row.compare(op + 1, 3, u"DC ") == 0)
                CS.SetWordKazu(n, 1);
        }
    }

    std::optional<FrontPipeline> pipeline_;
};

} // namespace orvanta::test
