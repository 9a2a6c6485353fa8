#pragma once
// The main window's model with a recording printer job (lines 50 high on pages 3,000 high), a
// scripted print dialog, the English interface, the current folder /w and the file
// /w/SRC/x.txt; the clock stands at 2024-03-05 07:08:09 UTC. The grids hold marked cells:
// register row r column c reads "r<r>c<c>", memory row r reads "#<hex>", "A<r>", "|", "B",
// "C", "|", "D" in columns 1 to 7, and the stack row of address a "#<hex>", "<a>: ", "|", "W",
// "X", "|", "Y".

#include "platform/Clock.h"
#include "platform/PrintDialog.h"
#include "platform/PrinterJob.h"
#include "ui/TMFormFixture.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orvanta::test {

/// Local time is UTC while the object lives.
class UtcZone {
public:
    UtcZone() {
        if (const char *tz = std::getenv("TZ"))
            saved_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    UtcZone(const UtcZone &) = delete;
    UtcZone &operator=(const UtcZone &) = delete;

private:
    std::optional<std::string> saved_;
};

std::u16string Hex4(int value);
/// The memory row r as the printouts write it.
std::u16string MryRowText(int r);
/// The stack row of address a as the printouts write it.
std::u16string StackRowText(int a);
/// Register row r with each cell followed (whole area) or preceded (other two) by a blank.
std::u16string RegRowText(int r, bool blankAfter);

class PrintTest : public TMFormTest {
protected:
    PrintTest();
    ~PrintTest() override;

    /// The interface language of the window, the controller and the date texts.
    void SetLang(int lang);
    /// E, the end of the program area as the last assembly recorded it.
    void SetMaxDefinedMemory(int e) { MainForm.SetMaxDefinedMemory(e); }
    /// The texts the job drew on `page`, in order; all pages when page is -1.
    [[nodiscard]] std::vector<std::u16string> Texts(int page = -1) const;
    /// The y of the drawn text, or -1 when it was not drawn.
    [[nodiscard]] int YOf(const std::u16string &text) const;
    /// The index of the drawn text in drawing order, or -1.
    [[nodiscard]] int IndexOf(const std::u16string &text) const;

    UtcZone utc;
    RecordingPrinterJob job;
    ScriptedPrintDialog dialog;
    ScriptedClock clock;

private:
    ScopedService<PrinterJob> jobSlot_{job};
    ScopedService<PrintDialog> dialogSlot_{dialog};
    ScopedService<Clock> clockSlot_{clock};
};

/// The y of line k of a page (lines 50 high from y 200).
[[nodiscard]] constexpr int LineY(int k) {
    return 200 + k * 50;
}

/// The header's date text of 2024-03-05 07:08:09 UTC in English.
inline constexpr std::u16string_view kEnglishDate = u"2024-3-5  7:8:9 ";

} // namespace orvanta::test
