// The lines of a program's DC/DS block: brought into one form (comments cut, single blanks,
// none at the end or beside a comma outside strings), their strings checked, and each line
// handed to the DC splitter or the DS operand check.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_DcDsTexts.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <algorithm>
#include <string>

namespace orvanta {

namespace {

/// What a scan found at an apostrophe.
struct StringScan {
    enum class State { Closed, Open, Lone };
    std::size_t end = 0; ///< index after the string (after its closing apostrophe when closed)
    int count = 0;       ///< characters in it, a doubled apostrophe counting once
    State state = State::Closed;
};

/// Scans the string whose opening apostrophe stands at `open`.
StringScan ScanString(std::u16string_view s, std::size_t open) {
    std::size_t j = open + 1;
    if (j >= s.size())
        return {j, 0, StringScan::State::Lone};
    int count = 0;
    while (j < s.size()) {
        if (s[j] == u'\'') {
            if (j + 1 < s.size() && s[j + 1] == u'\'') {
                ++count;
                j += 2;
                continue;
            }
            return {j + 1, count, StringScan::State::Closed};
        }
        ++count;
        ++j;
    }
    return {j, count, StringScan::State::Open};
}

enum class Pass { A, B, C };
enum class PassOutcome { Done, NotClosed, Empty };

/// One of the passes A, B, C over a line, in place. Strings are copied unchanged; an empty one
/// cuts the line after it, an unclosed one leaves the line as it was.
PassOutcome RunPass(Pass pass, std::u16string &line) {
    const std::u16string s = line;
    std::u16string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const char16_t c = s[i];
        if (c == u'\'') {
            const StringScan st = ScanString(s, i);
            out.append(s, i, st.end - i);
            if (st.state == StringScan::State::Open) {
                // Pass A stops the step here, so the later passes never meet an open string.
                if (pass == Pass::A)
                    return PassOutcome::NotClosed;
                break;
            }
            if (st.state == StringScan::State::Lone)
                break; // the constant check reports it
            if (st.count == 0) {
                line = out;
                return PassOutcome::Empty;
            }
            i = st.end;
            continue;
        }
        if (pass == Pass::A && Tool::IsTabOrSpace(c)) {
            while (i < s.size() && Tool::IsTabOrSpace(s[i]))
                ++i;
            if (i < s.size())
                out += u' ';
            continue;
        }
        if (pass == Pass::B && c == u' ' && i + 1 < s.size() && s[i + 1] == u',') {
            out += u',';
            i += 2;
            if (i < s.size() && s[i] == u' ')
                ++i;
            continue;
        }
        if (pass == Pass::C && c == u',' && i + 1 < s.size() && s[i + 1] == u' ') {
            out += u',';
            i += 2;
            continue;
        }
        out += c;
        ++i;
    }
    line = out;
    return PassOutcome::Done;
}

const dcds::Msg &EmptyMsg(Pass pass) {
    switch (pass) {
    case Pass::A:
        return dcds::kEmptyA;
    case Pass::B:
        return dcds::kEmptyB;
    case Pass::C:
        break;
    }
    return dcds::kEmptyC;
}

} // namespace

int CorrectScode::EditBlanksOutsideQuotes(const std::u16string &source, int k,
                                          std::u16string &dest) {
    const std::u16string s = source; // dest may be source itself
    const std::size_t from = std::min(static_cast<std::size_t>(std::max(k, 0)), s.size());
    std::u16string out = dest.substr(0, std::min(dest.size(), from));
    if (out.size() < from)
        out += s.substr(out.size(), from - out.size());
    std::size_t i = from;
    int result = 0;
    while (i < s.size()) {
        const char16_t c = s[i];
        if (c == u'\'') {
            const StringScan st = ScanString(s, i);
            out.append(s, i, st.end - i);
            i = st.end;
            if (st.state != StringScan::State::Closed) {
                result = static_cast<int>(out.size());
                break;
            }
        } else if (IsTabOrSpace(c)) {
            out += u' ';
            while (i < s.size() && IsTabOrSpace(s[i]))
                ++i;
        } else {
            out += c;
            ++i;
        }
    }
    dest = out;
    return result;
}

int CorrectScode::CkDcStrConst(int p, TBasicData &bd) {
    const int from = GetDefLine(p);
    const int to = GetEndLine(p);
    for (int l = from; l < to; ++l) {
        std::u16string line = bd.GetPSc4(l);
        EditBlanksOutsideQuotes(line, 0, line);
        CutSemiColonComment(line, 0);
        bd.SetPSc4(l, line);
    }
    for (const Pass pass : {Pass::A, Pass::B, Pass::C}) {
        for (int l = from; l < to; ++l) {
            std::u16string line = bd.GetPSc4(l);
            const PassOutcome outcome = RunPass(pass, line);
            bd.SetPSc4(l, line);
            if (outcome == PassOutcome::Done)
                continue;
            dcds::Write(*this,
                        outcome == PassOutcome::NotClosed ? dcds::kNotClosedA : EmptyMsg(pass),
                        {{u'n', IntToU16(l + 1)}});
            Count(MsgKind::Error);
            if (outcome == PassOutcome::NotClosed)
                return 1;
        }
    }
    return 0;
}

int CorrectScode::CkDcdsLine(int p, TBasicData &bd) {
    const int to = GetEndLine(p);
    for (int l = GetDefLine(p); l < to; ++l) {
        const std::u16string s = bd.GetPSc4(l);
        const std::u16string n = IntToU16(l + 1);
        bool found = false;
        for (std::size_t j = 0; !found && j + 2 < s.size(); ++j) {
            if (!IsTabOrSpace(s[j]))
                continue;
            const std::u16string_view op = std::u16string_view(s).substr(j + 1, 2);
            const bool dc = op == asm_op::kDc;
            if (!dc && op != asm_op::kDs)
                continue;
            if (j + 3 >= s.size()) {
                dcds::Write(*this, dc ? dcds::kDcMissing : dcds::kDsMissing, {{u'n', n}});
                Count(MsgKind::Error);
                return 1;
            }
            if (!IsTabOrSpace(s[j + 3]))
                continue; // DCX and the like: look further on
            found = true;
            const int column = static_cast<int>(j) + 4;
            if (dc) {
                if (SplitDcOprnds(p, l, column, bd) >= 1)
                    return 1;
            } else {
                CkDsOperand(l, column, bd);
            }
        }
        if (found || s.empty() || IsTabOrSpace(s[0]))
            continue;
        // A line that begins with a label but holds no DC or DS. A label alone would otherwise
        // pass here and stop the word count without naming the line.
        dcds::Write(*this, s.size() >= 2 ? dcds::kNoDcDs : dcds::kLoneLabel,
                    {{u'n', n}, {u'l', s}});
        Count(MsgKind::Error);
    }
    return 0;
}

} // namespace orvanta
