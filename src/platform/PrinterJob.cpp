/*
 * Keeps a print job in memory as a list of placed texts. BeginDoc opens the job and clears the
 * list, TextOut and NewPage act only while it is open, and EndDoc or Abort closes it.
 */
#include "platform/PrinterJob.h"

#include "platform/ServiceSlot.h"

namespace orvanta {

template <> PrinterJob &DefaultService<PrinterJob>() {
    static RecordingPrinterJob job;
    return job;
}

// With charWidth 42, one Latin letter and one kanji measure (1 + 2) * 42 = 126.
int RecordingPrinterJob::TextWidth(const std::u16string &text) const {
    int columns = 0;
    for (const char16_t c : text)
        columns += c >= 0x1100 && !(c >= 0xFF61 && c <= 0xFF9F) ? 2 : 1; // half-width kana: 1
    return columns * charWidth;
}

bool RecordingPrinterJob::BeginDoc() {
    // One job at a time, as a real printer refuses a second document while one is open.
    if (printing_ || !beginAnswer)
        return false;
    ++beginKazu;
    lines_.clear();
    scaleX = 1.0;
    page_ = 0;
    printing_ = true;
    aborted_ = false;
    return true;
}

void RecordingPrinterJob::EndDoc() {
    if (!printing_)
        return;
    ++endKazu;
    printing_ = false;
    // Copied only here, so after an Abort the result of the last completed job still stands.
    printed_ = lines_;
}

void RecordingPrinterJob::Abort() {
    if (!printing_)
        return;
    ++abortKazu;
    printing_ = false;
    aborted_ = true;
}

void RecordingPrinterJob::SetFont(const std::u16string &name, int size) {
    fontName = name;
    fontSize = size;
}

void RecordingPrinterJob::TextOut(int x, int y, const std::u16string &text) {
    if (printing_)
        lines_.push_back({page_, x, y, text});
}

void RecordingPrinterJob::NewPage() {
    if (printing_)
        ++page_;
}

} // namespace orvanta
