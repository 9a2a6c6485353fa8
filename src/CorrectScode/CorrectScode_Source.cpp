// The line edits of the source road: blanks around literals and the first "=", comments, and
// blanks next to commas and signs, on BD's rows of one program.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_SourceTexts.h"
#include "foundation/TBasicData.h"

#include <cstddef>
#include <string>

namespace orvanta {

namespace st = source_texts;

namespace {

constexpr std::size_t kNone = std::u16string::npos;

char16_t At(std::u16string_view row, std::size_t j) {
    return j < row.size() ? row[j] : u'\0';
}

// The edits below tell whether they changed the row, so that unchanged rows are not written
// back (they run on every row once per program and pass).

/// Removes the blanks and tabs that start at position j; true when there were any.
bool EraseSepsAt(std::u16string &row, std::size_t j) {
    std::size_t end = j;
    while (end < row.size() && IsBlankOrTab(row[end]))
        ++end;
    row.erase(j, end - j);
    return end > j;
}

/// Pass 1: "= 5" becomes "=5".
bool DropSepsAfterEquals(std::u16string &row) {
    const std::size_t eq = row.find(u'=');
    return eq != kNone && EraseSepsAt(row, eq + 1);
}

/// Pass 2: "=- 5" becomes "=-5", at the first "=" that a sign follows.
bool DropSepsAfterSign(std::u16string &row) {
    for (std::size_t eq = row.find(u'='); eq != kNone; eq = row.find(u'=', eq + 1)) {
        if (IsSign(At(row, eq + 1)))
            return EraseSepsAt(row, eq + 2);
    }
    return false;
}

/// Pass 3: a blank between "=#" and the digits is the learner's to remove, not ours.
bool HasSepAfterSharp(std::u16string_view row) {
    const std::size_t eq = row.find(u'=');
    return eq != kNone && At(row, eq + 1) == u'#' && IsBlankOrTab(At(row, eq + 2));
}

/// Whether pass 4 would change the row: a tab, or two blanks or tabs in a row, before the
/// first "=". Most rows need nothing, and this test spares them the copy.
bool HasSepsToReduce(std::u16string_view row) {
    for (std::size_t j = 0; j < row.size() && row[j] != u'='; ++j) {
        if (row[j] == u'\t' || (row[j] == u' ' && IsBlankOrTab(At(row, j + 1))))
            return true;
    }
    return false;
}

/// Pass 4: every run of blanks and tabs before the first "=" becomes one blank.
bool ReduceSepsBeforeEquals(std::u16string &row) {
    const std::size_t eq = row.find(u'=');
    const std::size_t end = eq == kNone ? row.size() : eq;
    // Squeezed in place: the write position never passes the read position.
    std::size_t w = 0;
    bool changed = false;
    for (std::size_t j = 0; j < end; ++j) {
        if (IsBlankOrTab(row[j])) {
            changed = changed || row[j] != u' ';
            row[w++] = u' ';
            while (j + 1 < end && IsBlankOrTab(row[j + 1])) {
                ++j;
                changed = true;
            }
        } else {
            row[w++] = row[j];
        }
    }
    row.erase(w, end - w);
    return changed;
}

/// Whether SqueezeAfterCommas would change the text: a ";", or a blank it drops.
bool NeedsSqueeze(std::u16string_view text, bool signs) {
    for (std::size_t j = 0; j < text.size(); ++j) {
        const char16_t c = text[j];
        const bool drops = c == u',' || (signs && IsSign(c));
        if (c == u';' || (drops && At(text, j + 1) == u' '))
            return true;
    }
    return false;
}

/// Appends to `out` the text with one blank dropped after each comma (and after each sign when
/// `signs`), cut at its first ";"; `cut` tells whether a ";" ended it.
void SqueezeAfterCommas(std::u16string_view text, bool signs, bool &cut, std::u16string &out) {
    cut = false;
    for (std::size_t j = 0; j < text.size(); ++j) {
        const char16_t c = text[j];
        if (c == u';') {
            cut = true;
            break;
        }
        out += c;
        const bool drops = c == u',' || (signs && IsSign(c));
        if (drops && At(text, j + 1) == u' ')
            ++j;
    }
}

/// The position of the apostrophe that closes the literal character constant whose opening
/// apostrophe is at `open`; two apostrophes in a row stand for one. kNone when the row ends.
std::size_t FindClosingApostrophe(std::u16string_view row, std::size_t open) {
    for (std::size_t j = open + 1; j < row.size(); ++j) {
        if (row[j] != u'\'')
            continue;
        if (At(row, j + 1) != u'\'')
            return j;
        ++j;
    }
    return kNone;
}

} // namespace

void CorrectScode::EditLiteralAndSharp(int i, TBasicData &bd) {
    const int s = GetStartLine(i);
    const int ret = GetDefLine(i);
    const Language lang = GetLang();
    std::u16string row; // one buffer for every row: this runs once per program and pass
    for (int pass = 1; pass <= 4; ++pass) {
        for (int k = s; k < ret; ++k) {
            // Passes 1 to 3 act only on a row with an "=".
            if (pass != 4 && bd.GetPSc4(k).find(u'=') == kNone)
                continue;
            if (pass == 4 && !HasSepsToReduce(bd.GetPSc4(k)))
                continue;
            row.assign(bd.GetPSc4(k));
            bool changed = false;
            switch (pass) {
            case 1:
                changed = DropSepsAfterEquals(row);
                break;
            case 2:
                changed = DropSepsAfterSign(row);
                break;
            case 3:
                if (HasSepAfterSharp(row)) {
                    const std::u16string head = Head(lang, MsgKind::Error, k);
                    explain::AddLines(MainMsgList, st::kBlankAfterSharp.Pick(lang),
                                      {{u'h', head}, {u't', row}}, false);
                    Count(MsgKind::Error);
                }
                break;
            default:
                changed = ReduceSepsBeforeEquals(row);
                break;
            }
            if (changed)
                bd.SetPSc4(k, row);
        }
    }
}

void CorrectScode::CutComments(int i, TBasicData &bd) {
    const int s = GetStartLine(i);
    const int ret = GetDefLine(i);
    const int e = GetEndLine(i);
    for (int k = s; k <= e; ++k) {
        const std::u16string &row = bd.GetPSc4(k);
        const std::size_t semi = row.find(u';');
        if (semi == kNone)
            continue;
        // In the DC/DS block and on END a ";" after an apostrophe may belong to a character
        // constant; the DC checks cut those comments themselves.
        const std::size_t apos = row.find(u'\'');
        if (k >= ret && apos != kNone && apos < semi)
            continue;
        bd.SetPSc4(k, std::u16string_view(row).substr(0, semi));
    }
}

int CorrectScode::EditOprndField(int i, TBasicData &bd) {
    const int s = GetStartLine(i);
    const int ret = GetDefLine(i);
    const Language lang = GetLang();
    std::u16string out; // one buffer for every row: this runs once per program and pass
    for (int k = s; k < ret; ++k) {
        const std::u16string &row = bd.GetPSc4(k);
        const std::size_t literal = row.find(u"='");
        if (literal == kNone)
            continue;
        const std::size_t close = FindClosingApostrophe(row, literal + 1);
        if (close == kNone) {
            // The literal check counts this error; here it is only explained.
            const std::u16string head = Head(lang, MsgKind::Error, k);
            explain::AddLines(MainMsgList, st::kLiteralUnclosedEdit.Pick(lang), {{u'h', head}},
                              false);
            continue;
        }
        bool cut = false;
        out.assign(row, 0, close + 1);
        SqueezeAfterCommas(std::u16string_view(row).substr(close + 1), false, cut, out);
        if (out.size() != row.size()) // the squeeze only drops characters
            bd.SetPSc4(k, out);
    }
    for (int k = s; k < ret; ++k) {
        const std::u16string &row = bd.GetPSc4(k);
        const std::size_t eq = row.find(u'=');
        const std::size_t end = eq == kNone ? row.size() : eq;
        if (!NeedsSqueeze(std::u16string_view(row).substr(0, end), true))
            continue;
        bool cut = false;
        out.clear();
        SqueezeAfterCommas(std::u16string_view(row).substr(0, end), true, cut, out);
        if (!cut)
            out += std::u16string_view(row).substr(end);
        if (out.size() != row.size()) // the squeeze only drops characters
            bd.SetPSc4(k, out);
    }
    return 0;
}

} // namespace orvanta
