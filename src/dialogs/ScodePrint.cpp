// The source printout: the editor's lines under a header, tabs expanded and trailing blanks
// removed, over as many pages as they need. Its texts are Japanese in either language.

#include "dialogs/MryPrintTexts.h"
#include "dialogs/PrintFrame.h"
#include "foundation/LangTool.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "ui/TMForm.h"

namespace orvanta {

namespace texts = print_texts;

namespace {

constexpr int kSrcX = 500;
constexpr int kTabWidth = 7;

} // namespace

void TMForm::PrintSrcCode() {
    PrinterJob &job = Current<PrinterJob>();
    Printer = &job;
    // The printout works on its own copy: the editor may change while the window pumps.
    const std::vector<std::u16string> lines = Memo.Lines();
    TPrintFrame frame(job, kSrcX);
    if (!frame.Begin(GetFileName() + std::u16string(texts::kSrcJobTitle), GetFullPathName(),
                     lines.empty() ? std::u16string() : lines.front()))
        return;
    const std::u16string header = std::u16string(40, u' ') +
                                  LangTool.GetDateTimeStr(texts::kSrcDateSuffix) +
                                  std::u16string(texts::kSrcFontSize) + IntToU16(frame.FontSize());
    std::vector<std::u16string> prepared;
    prepared.reserve(lines.size());
    for (const std::u16string &line : lines)
        prepared.push_back(TLangTool::ExpandTab(TrimRight(line), kTabWidth));
    // The lines' columns stay under each other: the whole listing narrows alike when a line
    // would pass the page's edge.
    std::vector<std::u16string> all = prepared;
    all.insert(all.end(),
               {header, std::u16string(texts::kSrcFilePrefix) + GetFileDir(),
                std::u16string(texts::kSrcFilePrefix) + GetFileName(), GetFullPathName()});
    frame.FitToPageWidth(all);
    frame.PrintAt(0, header);
    frame.SetLine(frame.PrintFileLines(texts::kSrcFilePrefix, GetFileDir(), GetFileName(),
                                       GetFullPathName()));
    if (!frame.PrintRows(0, static_cast<int>(prepared.size()) - 1,
                         [&prepared](int i) { return prepared[static_cast<std::size_t>(i)]; }))
        return;
    frame.End();
}

} // namespace orvanta
