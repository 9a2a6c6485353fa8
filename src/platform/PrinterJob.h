#pragma once
// The printer: one print job at a time, drawn line by line in the printer's device units. The
// printouts set a title, begin the job, choose the font, measure a line, write texts at
// (x, top of the text), start new pages and end the job; the Esc key aborts it, after which the
// job reports itself aborted and nothing of it is printed. The Qt job draws on a printer or into
// a PDF file; the headless RecordingPrinterJob keeps what was drawn for the tests.

#include "platform/Text.h"

#include <string>
#include <vector>

namespace orvanta {

class PrinterJob {
public:
    virtual ~PrinterJob() = default;

    /// The job's name in the printer queue (and a PDF file's title).
    virtual void SetTitle(const std::u16string &title) = 0;
    [[nodiscard]] virtual std::u16string Title() const = 0;
    /// The source file the next job prints from, which names a PDF file the job (or the print
    /// dialog before it) may offer.
    virtual void SetSourcePath(const std::u16string &path) = 0;
    /// The window's language, which a box of the job (a printer that refused it) speaks.
    virtual void SetLanguage(Language lang) = 0;

    /// Starts a job; false when none could start (a job still printing, no place to print to,
    /// the user cancelled the choice of a file): nothing is drawn then.
    [[nodiscard]] virtual bool BeginDoc() = 0;
    /// Hands every page drawn to the printer (or closes the file).
    virtual void EndDoc() = 0;
    /// Abandons the job: nothing of it is printed and no partial file stays.
    virtual void Abort() = 0;
    /// True once the running job was aborted, until the next job begins.
    [[nodiscard]] virtual bool Aborted() const = 0;
    /// True from a successful BeginDoc to EndDoc or Abort.
    [[nodiscard]] virtual bool Printing() const = 0;

    /// The font of the texts drawn from now on: face name and size in points.
    virtual void SetFont(const std::u16string &name, int size) = 0;
    /// The font's size in points as the printer reports it.
    [[nodiscard]] virtual int FontSize() const = 0;
    /// The height of a line of `text` in the current font, in device units.
    [[nodiscard]] virtual int TextHeight(const std::u16string &text) const = 0;
    /// The height of the printable area of a page, in device units.
    [[nodiscard]] virtual int PageHeight() const = 0;
    /// The width of the printable area of a page, in device units; 0 when not known.
    [[nodiscard]] virtual int PageWidth() const = 0;
    /// The width of `text` in the current font, in device units, as drawn at the scale 1.
    [[nodiscard]] virtual int TextWidth(const std::u16string &text) const = 0;
    /// The texts drawn from now on are narrowed to `scale` times their width (0 < scale ≤ 1);
    /// their height stays the font's.
    virtual void SetTextScaleX(double scale) = 0;
    /// Draws `text` with its left edge at x and its top at y on the current page.
    virtual void TextOut(int x, int y, const std::u16string &text) = 0;
    /// Ends the current page and starts the next one.
    virtual void NewPage() = 0;
};

/// The headless job: every text drawn is kept with its page and place, the line and page
/// heights are the test's. The default when no printer is installed.
class RecordingPrinterJob : public PrinterJob {
public:
    /// One text drawn: its page (from 0), place and text.
    struct Line {
        int page = 0;
        int x = 0;
        int y = 0;
        std::u16string text;
        friend bool operator==(const Line &, const Line &) = default;
    };

    void SetTitle(const std::u16string &title) override { title_ = title; }
    [[nodiscard]] std::u16string Title() const override { return title_; }
    void SetSourcePath(const std::u16string &path) override { sourcePath = path; }
    void SetLanguage(Language lang) override { language = lang; }
    [[nodiscard]] bool BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    [[nodiscard]] bool Aborted() const override { return aborted_; }
    [[nodiscard]] bool Printing() const override { return printing_; }
    void SetFont(const std::u16string &name, int size) override;
    [[nodiscard]] int FontSize() const override { return fontSize; }
    [[nodiscard]] int TextHeight(const std::u16string & /*text*/) const override {
        return lineHeight;
    }
    [[nodiscard]] int PageHeight() const override { return pageHeight; }
    [[nodiscard]] int PageWidth() const override { return pageWidth; }
    /// `charWidth` for each character, twice that for a full-width one.
    [[nodiscard]] int TextWidth(const std::u16string &text) const override;
    void SetTextScaleX(double scale) override { scaleX = scale; }
    void TextOut(int x, int y, const std::u16string &text) override;
    void NewPage() override;

    /// The texts of the job in drawing order; emptied by BeginDoc.
    [[nodiscard]] const std::vector<Line> &Lines() const { return lines_; }
    /// The texts of the last job that ended with EndDoc (an aborted job prints nothing).
    [[nodiscard]] const std::vector<Line> &Printed() const { return printed_; }
    /// The current page, from 0.
    [[nodiscard]] int Page() const { return page_; }

    int lineHeight = 83;     ///< a 10-point line at 600 dots per inch
    int pageHeight = 6814;   ///< the printable height of an A4 page at 600 dots per inch
    int pageWidth = 0;       ///< not known: the printouts keep their texts' widths
    int charWidth = 42;      ///< a half-width character of a 10-point font at 600 dots per inch
    double scaleX = 1.0;     ///< the last scale set
    bool beginAnswer = true; ///< false: BeginDoc fails as a cancelled file choice would
    std::u16string sourcePath;
    Language language = Language::Japanese; ///< the last language set
    std::u16string fontName;
    int fontSize = 0;
    int beginKazu = 0; ///< successful BeginDoc calls
    int endKazu = 0;
    int abortKazu = 0;

private:
    std::u16string title_;
    std::vector<Line> lines_;
    std::vector<Line> printed_;
    int page_ = 0;
    bool printing_ = false;
    bool aborted_ = false;
};

/// The box of a printer that did not take a finished job, in one language, naming the printer.
[[nodiscard]] std::u16string PrinterRefusedText(Language lang, const std::u16string &printer);

} // namespace orvanta
