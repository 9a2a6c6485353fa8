#pragma once
// The page frame every printout of the window shares: the job begun under its title with the
// window previewing keys (so Esc reaches the key handler), the print font and its line height,
// line k of a page at y = 200 + k × h, and the one row loop. Between two rows the loop lets the
// window handle its messages and stops before the next row once the job was aborted; a row that
// would stand lower than the page height − 400 starts a new page at line 0. Headings and file
// lines are put on their line without that rule. However the printout ends, the window stops
// previewing keys when the frame goes.

#include "platform/PrinterJob.h"
#include "platform/components/FontFaces.h"

#include <functional>
#include <string>
#include <vector>

namespace orvanta {

class TPrintFrame {
public:
    /// A frame printing on `job` with every text at x.
    TPrintFrame(PrinterJob &job, int x) : job_(job), x_(x) {}
    ~TPrintFrame();
    TPrintFrame(const TPrintFrame &) = delete;
    TPrintFrame &operator=(const TPrintFrame &) = delete;

    /// Titles and begins the job, previews keys, sets the print font and measures the line
    /// height on `measured`. False when no job began: nothing is to be drawn.
    [[nodiscard]] bool Begin(const std::u16string &title, const std::u16string &sourcePath,
                             const std::u16string &measured);
    /// The print font's size in points as the printer reports it.
    [[nodiscard]] int FontSize() const { return job_.FontSize(); }

    /// Narrows every text of the printout alike so that the widest of `texts` ends within the
    /// page's printable width: the columns of a printout stay under each other, and none is
    /// cut at the page's edge. Nothing changes where they fit or the width is not known.
    void FitToPageWidth(const std::vector<std::u16string> &texts);
    /// A heading or file line on line k of the current page.
    void PrintAt(int k, const std::u16string &text);
    /// The file lines under the header from line 2: the prefix and the path below the current
    /// folder when there is one, else the prefix and the file name, then the full path alone.
    /// The line the register heading or the first source line goes to (4 or 5).
    int PrintFileLines(std::u16string_view prefix, const std::u16string &pathBelowDir,
                       const std::u16string &fileName, const std::u16string &fullPath);
    /// The line the next row goes to.
    [[nodiscard]] int Line() const { return n_; }
    void SetLine(int n) { n_ = n; }
    /// Rows first to last in order, each on the next line; false when the job was aborted
    /// before one of them (the printout then stops at once).
    [[nodiscard]] bool PrintRows(int first, int last,
                                 const std::function<std::u16string(int)> &row);

    /// Hands the pages to the printer.
    void End();
    /// Abandons the job: nothing of it is printed.
    void Abandon();

private:
    [[nodiscard]] int Y(int k) const { return kTop + k * h_; }

    static constexpr int kTop = 200;
    static constexpr int kBottomMargin = 400;

    PrinterJob &job_;
    int x_;
    int h_ = 0;
    int pageHeight_ = 0;
    int n_ = 0;
    bool begun_ = false;
};

/// The print font of every printout.
inline constexpr std::u16string_view kPrintFontName = font_face::kJapaneseFixedLatin;
inline constexpr int kPrintFontSize = 10;

} // namespace orvanta
