/*
 * Builds the window that the print tests run against and predicts the lines it prints. The
 * constructor fixes heights, clock, language and file name and fills the three grids with marked
 * cells; the row-text functions join the same cells as a printout does. A change to a cell pattern
 * must therefore be made in both places. The search functions read the lines recorded by the job.
 */
#include "dialogs/PrintFixture.h"

#include "platform/Text.h"

#include <chrono>

namespace orvanta::test {

namespace {

// Row r of the stack grid stands for this address plus r, so its 500 rows end at 65535.
constexpr int kStackGridFirstAdr = 65036;

} // namespace

// Fills the digits from the right and keeps only the low 16 bits: 6800 gives 1A90.
std::u16string Hex4(int value) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string text(4, u'0');
    for (int i = 3; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

// Row 3 reads "#0003 A3|BC|D".
std::u16string MryRowText(int r) {
    return u"#" + Hex4(r) + u" A" + IntToU16(r) + u"|BC|D";
}

std::u16string StackRowText(int a) {
    return u"#" + Hex4(a) + u" " + IntToU16(a) + u": |      WX|Y";
}

// Ten blanks come first, then columns 2 to 7; with blankAfter the text ends in a blank.
std::u16string RegRowText(int r, bool blankAfter) {
    std::u16string text(10, u' ');
    for (int c = 2; c <= 7; ++c) {
        const std::u16string cell = u"r" + IntToU16(r) + u"c" + IntToU16(c);
        text += blankAfter ? cell + u" " : u" " + cell;
    }
    return text;
}

PrintTest::PrintTest() {
    TMForm::CurrentDirSource = [] { return std::u16string(u"/w"); };
    job.lineHeight = 50;
    job.pageHeight = 3000;
    clock.wall = std::chrono::seconds(1709622489); // 2024-03-05 07:08:09 UTC
    TMForm &f = Create();
    SetLang(1);
    f.SetFileNameAtPresent(u"/w/SRC/x.txt");
    for (int r = 0; r <= 10; ++r) {
        for (int c = 2; c <= 7; ++c)
            f.RegAStrGrid.SetCell(c, r, u"r" + IntToU16(r) + u"c" + IntToU16(c));
    }
    for (int r = 0; r < f.MryStrGrid.RowCount(); ++r) {
        f.MryStrGrid.SetCell(1, r, u"#" + Hex4(r));
        f.MryStrGrid.SetCell(2, r, u"A" + IntToU16(r));
        f.MryStrGrid.SetCell(3, r, u"|");
        f.MryStrGrid.SetCell(4, r, u"B");
        f.MryStrGrid.SetCell(5, r, u"C");
        f.MryStrGrid.SetCell(6, r, u"|");
        f.MryStrGrid.SetCell(7, r, u"D");
    }
    for (int r = 0; r < 500; ++r) {
        const int a = kStackGridFirstAdr + r;
        f.StackStrGrid.SetCell(1, r, u"#" + Hex4(a));
        f.StackStrGrid.SetCell(2, r, IntToU16(a) + u": ");
        f.StackStrGrid.SetCell(3, r, u"|");
        f.StackStrGrid.SetCell(4, r, u"W");
        f.StackStrGrid.SetCell(5, r, u"X");
        f.StackStrGrid.SetCell(6, r, u"|");
        f.StackStrGrid.SetCell(7, r, u"Y");
    }
    MainForm.ResetMinStackPointer(65535);
}

PrintTest::~PrintTest() = default;

// The three objects are each told the language, so a change has to reach them all.
void PrintTest::SetLang(int lang) {
    form->SetLang(LanguageOf(lang));
    MainForm.setLanguage(LanguageOf(lang));
    LangTool.SetLang(LanguageOf(lang));
}

std::vector<std::u16string> PrintTest::Texts(int page) const {
    std::vector<std::u16string> texts;
    for (const auto &line : job.Lines()) {
        if (page < 0 || line.page == page)
            texts.push_back(line.text);
    }
    return texts;
}

int PrintTest::YOf(const std::u16string &text) const {
    for (const auto &line : job.Lines()) {
        if (line.text == text)
            return line.y;
    }
    return -1;
}

// Counts over all pages and returns the first match, so the difference of two results is a
// distance in drawing order.
int PrintTest::IndexOf(const std::u16string &text) const {
    const auto &lines = job.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text == text)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace orvanta::test
