// Line decomposition: the op code of every line, its recognition, the place of the DC/DS
// block, and the operand field split into its slots.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_SourceFindings.h"
#include "CorrectScode/CorrectScode_SourceTexts.h"
#include "CorrectScode/OpcodeTable.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <cstddef>
#include <string>

namespace orvanta {

namespace st = source_texts;

namespace {

constexpr std::size_t kNone = std::u16string::npos;
constexpr int kMaxReportedErrors = 4; ///< unknown op codes stop here, per program

bool IsDcDs(std::u16string_view op) {
    return op == asm_op::kDc || op == asm_op::kDs;
}

char16_t At(std::u16string_view text, std::size_t j) {
    return j < text.size() ? text[j] : u'\0';
}

/// Step 1, over the whole file so a later step may look at any line's op code: the word after
/// a line's first blank. An op code over the limit is one error at once; 1 then, else 0.
int ReadOpCodesOfFile(CorrectScode &cs, const TBasicData &bd) {
    const int lines = bd.GetLineKazu();
    for (int k = 0; k < lines; ++k) {
        const std::u16string &row = bd.GetPSc4(k);
        if (row == u" ") {
            cs.SetOpCodeStr(k, u"");
            cs.SetWordKazu(k, 0);
            continue;
        }
        const std::size_t blank = row.find(u' ');
        if (blank == kNone)
            continue;
        const std::size_t end = row.find(u' ', blank + 1);
        const std::u16string_view op =
            std::u16string_view(row).substr(blank + 1, end == kNone ? kNone : end - blank - 1);
        if (op.size() > static_cast<std::size_t>(OpcodeTable::kMaxOpCodeLen)) {
            const std::u16string shown(op.substr(0, OpcodeTable::kMaxOpCodeLen + 1));
            cs.SetOpCodeStr(k, shown);
            st::AddFindingLines(cs, st::kOpCodeTooLong,
                                {{u'h', st::ErrorHead(cs, k)}, {u'o', shown}});
            cs.Count(MsgKind::Error);
            return 1;
        }
        cs.SetOpCodeStr(k, op);
    }
    return 0;
}

/// The first DC or DS line between START and END; END without one, the line after START when
/// nothing stands between them.
int FindDcDsLine(const CorrectScode &cs, int s, int e) {
    if (e <= s + 1)
        return s + 1;
    for (int k = s + 1; k < e; ++k) {
        if (IsDcDs(cs.GetOpCodeStr(k)))
            return k;
    }
    return e;
}

/// Calls `line` with every line of program i that holds code or END, in order: from START up to
/// the DC/DS block, and the END line; the block's own lines are split by the DC/DS pass.
template <class Line> void ForEachCodeLineAndEnd(const CorrectScode &cs, int i, Line line) {
    const int s = cs.GetStartLine(i);
    const int ret = cs.GetDefLine(i);
    const int e = cs.GetEndLine(i);
    for (int k = s; k <= e; ++k) {
        if (k >= ret && k < e)
            continue;
        line(k);
    }
}

} // namespace

int CorrectScode::CkOpCodeField(int i, TBasicData &bd) {
    if (ReadOpCodesOfFile(*this, bd) != 0)
        return 1;

    const int s = GetStartLine(i);
    const int e = GetEndLine(i);
    const int errorsBefore = ErrKazu;
    for (int k = s + 1; k < e; ++k) {
        const std::u16string &op = GetOpCodeStr(k);
        if (op.empty() || OpcodeTable::Find(op) != 0)
            continue;
        st::AddFindingLines(*this, st::kOpCodeUnknown,
                            {{u'h', st::ErrorHead(*this, k)}, {u'o', op}});
        AnalystOP2(k);
        CkLowerCaseMozi(op, k);
        AnalystCommaAfterOp(k);
        DetZenKakuMojiShurui(op, k);
        Count(MsgKind::Error);
        if (ErrKazu >= kMaxReportedErrors)
            return 1;
    }
    if (ErrKazu > errorsBefore)
        return 1;

    const int ret = FindDcDsLine(*this, s, e);
    SetDefLine(ret, i);
    bd.SetDefLine(i, ret);
    // The DC/DS block stands together right before END.
    for (int k = ret; k < e; ++k) {
        const std::u16string &op = GetOpCodeStr(k);
        if (op.empty() || IsDcDs(op))
            continue;
        st::AddFindingLines(*this, st::kDcDsPlacement, {{u'h', st::ErrorHead(*this, k)}});
        st::AddFindingLines(*this, st::kDcDsPlacementNote, {});
        Count(MsgKind::Error);
        return 1;
    }
    return 0;
}

int CorrectScode::ExtractOprndField(int i, TBasicData &bd) {
    ForEachCodeLineAndEnd(*this, i, [this, &bd](int k) {
        const std::u16string &row = bd.GetPSc4(k);
        const std::size_t first = row.find(u' ');
        const std::size_t second = first == kNone ? kNone : row.find(u' ', first + 1);
        if (second != kNone)
            SetOprndStr(k, 0, std::u16string_view(row).substr(second + 1));
    });
    return 0;
}

int CorrectScode::CkLiteralMoziConsts(int i) {
    ForEachCodeLineAndEnd(*this, i, [this](int k) {
        const std::u16string &field = GetOprndStr(k, 0); // the split writes slots 1 to 4 only
        int read = 0;
        int target = 1;
        bool lastDone = field.empty();
        while (target <= 3 && !lastDone) {
            int write = 0;
            lastDone = ExtractOneOprnd(k, target, write, read) == 1;
        }
        SetOprndKazu(k, target - 1);
        if (!lastDone) {
            // A fourth operand and whatever follows it stay together for the checks.
            SetOprndStr(k, 4, std::u16string_view(field).substr(static_cast<std::size_t>(read)));
            return;
        }
        // Slots the line did not fill hold nothing from an earlier pass.
        for (int slot = target; slot <= 4; ++slot)
            SetOprndStr(k, slot, u"");
    });
    return 0;
}

int CorrectScode::ExtractOneOprnd(int a, int &target, int &write, int &read) {
    const std::u16string &field = GetOprndStr(a, 0); // the split writes slots 1 to 4 only
    std::u16string out = GetOprndStr(a, target).substr(0, static_cast<std::size_t>(write));
    std::size_t r = static_cast<std::size_t>(read);
    const auto finish = [&](int result) {
        SetOprndStr(a, target, out);
        ++target;
        read = static_cast<int>(r);
        write = static_cast<int>(out.size());
        return result;
    };
    const auto fail = [&](const JaEnLines &lines) {
        st::AddFindingLines(*this, lines, {{u'h', st::ErrorHead(*this, a)}});
        Count(MsgKind::Error);
        read = static_cast<int>(r);
        return 1;
    };
    for (;;) {
        const char16_t c = At(field, r);
        if (c == u'\0')
            return finish(1);
        if (c == u'=' && At(field, r + 1) == u'\'') {
            // A literal character constant is taken whole: commas and blanks inside it are text.
            out += u"='";
            r += 2;
            for (;;) {
                const char16_t d = At(field, r);
                if (d == u'\0')
                    return fail(st::kLiteralEndMissing);
                out += d;
                ++r;
                if (d != u'\'')
                    continue;
                if (At(field, r) != u'\'')
                    break;
                out += u'\'';
                ++r;
            }
            const char16_t after = At(field, r);
            if (after != u'\0' && after != u' ' && after != u',')
                return fail(st::kLiteralBadClose);
            continue;
        }
        if (c == u' ') {
            std::size_t j = r;
            while (At(field, j) == u' ')
                ++j;
            r = j;
            if (At(field, j) == u',')
                continue;
            return finish(At(field, j) == u'\0' ? 1 : 0);
        }
        if (c == u',') {
            out += u',';
            ++r;
            while (At(field, r) == u' ')
                ++r;
            return finish(0);
        }
        out += c;
        ++r;
    }
}

} // namespace orvanta
