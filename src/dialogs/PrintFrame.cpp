/*
 * Lays out text lines on the pages of one print job, from Begin to End or Abandon. Begin must
 * succeed first, because the line and page heights it measures place the later lines. PrintRows
 * moves the current line n_ on as it prints, while PrintAt leaves it alone, so callers set it
 * after a heading.
 */
#include "dialogs/PrintFrame.h"

#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"

#include <algorithm>

namespace orvanta {

TPrintFrame::~TPrintFrame() {
    if (begun_)
        Current<RunHost>().SetKeyPreview(false);
}

bool TPrintFrame::Begin(const std::u16string &title, const std::u16string &sourcePath,
                        const std::u16string &measured) {
    job_.SetTitle(title);
    job_.SetSourcePath(sourcePath);
    if (!job_.BeginDoc())
        return false;
    // Set only once the job has begun, so that the destructor leaves key preview alone when Begin
    // failed.
    begun_ = true;
    Current<RunHost>().SetKeyPreview(true);
    job_.SetFont(std::u16string(kPrintFontName), kPrintFontSize);
    h_ = job_.TextHeight(measured);
    pageHeight_ = job_.PageHeight();
    return true;
}

void TPrintFrame::FitToPageWidth(const std::vector<std::u16string> &texts) {
    const int room = job_.PageWidth() - x_;
    int widest = 0;
    for (const std::u16string &text : texts)
        widest = std::max(widest, job_.TextWidth(text));
    // A room of 4000 and a widest text of 5000 give a scale of 0.8.
    if (room > 0 && widest > room)
        job_.SetTextScaleX(static_cast<double>(room) / widest);
}

void TPrintFrame::PrintAt(int k, const std::u16string &text) {
    job_.TextOut(x_, Y(k), text);
}

int TPrintFrame::PrintFileLines(std::u16string_view prefix, const std::u16string &pathBelowDir,
                                const std::u16string &fileName, const std::u16string &fullPath) {
    if (!pathBelowDir.empty()) {
        PrintAt(2, std::u16string(prefix) + pathBelowDir);
        return 4;
    }
    PrintAt(2, std::u16string(prefix) + fileName);
    PrintAt(3, fullPath);
    return 5;
}

bool TPrintFrame::PrintRows(int first, int last, const std::function<std::u16string(int)> &row) {
    for (int i = first; i <= last; ++i) {
        // The Esc key is handled here, between two rows; it aborts the job.
        Current<RunHost>().ProcessMessages();
        if (job_.Aborted() || !job_.Printing())
            return false;
        if (Y(n_) > pageHeight_ - kBottomMargin) {
            job_.NewPage();
            n_ = 0;
        }
        job_.TextOut(x_, Y(n_), row(i));
        ++n_;
    }
    return true;
}

void TPrintFrame::End() {
    job_.EndDoc();
}

void TPrintFrame::Abandon() {
    job_.Abort();
}

} // namespace orvanta
