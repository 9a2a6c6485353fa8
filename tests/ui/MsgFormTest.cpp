// The notice window's size follows its text as the screen lays it out: the design's where the text
// fits it, taller for more lines, wider for a word that cannot wrap, and the design again for the
// next notice that fits.

#include "support/TestSupport.h"

#include "platform/FormHost.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "platform/components/TKeys.h"
#include "ui/MsgForm.h"

#include <ostream>
#include <string>
#include <vector>

namespace orvanta {
namespace {

/// A host whose screen lays a label's text out in `extent`, as told.
class MeasuringFormHost : public ScriptedFormHost {
public:
    TTextExtent WrappedTextExtent(TForm &, const TLabel &label, const std::u16string &text,
                                  int width) override {
        asked.push_back({label.Name(), text, width});
        return extent;
    }
    struct Asked {
        std::u16string label;
        std::u16string text;
        int width = 0;
        friend bool operator==(const Asked &, const Asked &) = default;
        friend std::ostream &operator<<(std::ostream &out, const Asked &a) {
            return out << U16ToUtf8(a.label) << " at " << a.width << ": " << U16ToUtf8(a.text);
        }
    };
    TTextExtent extent;
    std::vector<Asked> asked;
};

struct Place {
    int left, top, width, height;
    friend bool operator==(const Place &, const Place &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Place &p) {
        return out << p.left << "," << p.top << " " << p.width << "x" << p.height;
    }
};

Place PlaceOf(const TComponent &c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

TEST(MsgForm, TheNoticeGrowsToItsTextAndComesBackToItsDesign) {
    struct Case {
        const char *name;
        TTextExtent laidOut; ///< the room the screen's font needs for the text
        Place message;
        Place footer;
        int clientWidth;
        int clientHeight;
        int okLeft;
    };
    // In this order: each row is shown over the one before.
    // clang-format off
    const Case kCases[] = {
        {"MoreLines",         {313, 130}, {68, 10, 313, 130}, {68, 144, 313, 20}, 389, 209, 157},
        {"FitsTheDesign",     {300, 60},  {68, 10, 313, 84},  {68, 98, 313, 20},  389, 163, 157},
        {"AWordTooLong",      {400, 40},  {68, 10, 400, 84},  {68, 98, 313, 20},  476, 163, 200},
        {"WiderAndTaller",    {420, 110}, {68, 10, 420, 110}, {68, 124, 313, 20}, 496, 189, 210},
        {"ExactlyTheDesign",  {313, 84},  {68, 10, 313, 84},  {68, 98, 313, 20},  389, 163, 157},
        {"NoFontsToMeasure",  {0, 0},     {68, 10, 313, 84},  {68, 98, 313, 20},  389, 163, 157},
    };
    // clang-format on
    MeasuringFormHost host;
    ScopedService<FormHost> slot(host);
    MsgForm.FormCreate();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        host.extent = c.laidOut;
        host.asked.clear();
        const std::u16string text =
            u"「高速実行」 は 終了しました。\n12345678 micro sec *\n" + test::U(c.name);

        EXPECT_EQ(MsgForm.ShowAutoCloseMsg(text, u"高速実行 終了", 5000), 0);

        EXPECT_TRUE(MsgForm.Visible());
        EXPECT_EQ(MsgForm.MsgLabel1.Caption(), text);
        // Measured at the design's width: taller first.
        EXPECT_EQ(host.asked, (std::vector<MeasuringFormHost::Asked>{{u"MsgLabel1", text, 313}}));
        EXPECT_EQ(PlaceOf(MsgForm.MsgLabel1), c.message);
        EXPECT_EQ(PlaceOf(MsgForm.MsgLabel2), c.footer);
        EXPECT_EQ(MsgForm.ClientWidth(), c.clientWidth);
        EXPECT_EQ(MsgForm.ClientHeight(), c.clientHeight);
        EXPECT_EQ(PlaceOf(MsgForm.Image1), (Place{8, 8, 49, 49})) << "the picture stays";
        EXPECT_EQ(MsgForm.OkBitBtn.Left(), c.okLeft) << "OK in the middle";
    }
    MsgForm.MsgTimerTimer();
    EXPECT_FALSE(MsgForm.Visible());
}

TEST(MsgForm, EnterOrEscClosesTheNotice) {
    // The notice has the keyboard while it is up: the key the learner answers it with is its own.
    struct Case {
        const char *name;
        int key;
    };
    const Case kCases[] = {{"Enter", vkReturn}, {"Esc", vkEscape}};
    ScriptedFormHost host;
    ScopedService<FormHost> slot(host);
    MsgForm.FormCreate();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        (void)MsgForm.ShowAutoCloseMsg(u"The program has come to an end\nin 1 ms.",
                                       u"End of the program", 5000);
        ASSERT_TRUE(MsgForm.Visible());
        EXPECT_FALSE(MsgForm.ShowWithoutActivating());

        EXPECT_TRUE(MsgForm.PressKey(c.key));

        EXPECT_FALSE(MsgForm.Visible());
    }
}

} // namespace
} // namespace orvanta
