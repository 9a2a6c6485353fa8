// The breakpoint across the commands that put another text into the editor: New, the template,
// Open (accepted or cancelled) and a recent file take the "BkP" mark off the memory grid, while a
// file opened from the results of find in files leaves it where it was.

#include "SourceFilesFixture.h"

#include "dialogs/TDspResultFileForm.h"
#include "dialogs/TFindFilenameForm.h"
#include "platform/FormHost.h"
#include "support/TestSupport.h"

#include <functional>

namespace orvanta::test {
namespace {

constexpr int kBreakRow = 30;

/// The learner lets the left mouse button go over a cell of a grid.
TGridMouse LeftUpAt(int col, int row) {
    return TGridMouse{TMouseButton::mbLeft, ssNone, 5, 5, col, row};
}

class BreakPointFileCommandsTest : public SourceFilesTest {
protected:
    /// The window open on SRC/a.txt ("; a"), SRC/b.txt ("; b") second in the recent list, and
    /// the breakpoint set by a click in the memory grid's first column.
    TMForm &OpenWithBreakPoint() {
        Put("SRC/a.txt", "; a\n");
        Put("SRC/b.txt", "; b\n");
        store.WriteString(u"Last", u"FileName", At("SRC/a.txt"));
        store.WriteString(u"File", u"FilenameAtPresent", At("SRC/a.txt"));
        store.WriteString(u"OpenMenuItems", u"0", At("SRC/a.txt"));
        store.WriteString(u"OpenMenuItems", u"1", At("SRC/b.txt"));
        TMForm &f = Open();
        f.MryStrGrid.OnMouseUp(LeftUpAt(0, kBreakRow));
        return f;
    }

    /// Find in files by the name "b.txt"; the learner clicks the one hit in the result window.
    void OpenTheHitOfFindInFiles(TMForm &f) {
        forms.ScriptModal(u"FindFilenameForm", {[](TForm &shown) {
                              auto &d = static_cast<TFindFilenameForm &>(shown);
                              d.FNameRadioButton.Click();
                              d.SrcDirRadioButton.Click();
                              d.FractionFilenameEdit.ReportText(u"b.txt");
                              d.OkBitBtn.Click();
                          }});
        forms.ScriptModal(u"DspResultFileForm", {[](TForm &shown) {
                              auto &r = static_cast<TDspResultFileForm &>(shown);
                              ASSERT_EQ(r.ResultStrGrid.RowCount(), 2);
                              r.ResultStrGrid.OnMouseUp(LeftUpAt(1, 1));
                          }});
        f.FileInFilesToolButton.Click();
    }

    ScriptedFormHost forms;

private:
    ScopedService<FormHost> formSlot_{forms};
};

TEST_F(BreakPointFileCommandsTest, EveryFileCommandButAHitOfFindInFilesRemovesTheBreakPoint) {
    struct Case {
        const char *name;
        std::function<void(TMForm &)> act;
        const char *current; ///< the current file afterwards: the command did its work
        bool kept;           ///< the breakpoint survives the command
    };
    const Case cases[] = {
        {"New", [](TMForm &f) { ASSERT_TRUE(f.FileNew1Action.Execute()); }, "SRC/Untitled.txt",
         false},
        {"Template", [](TMForm &f) { f.FileNewTemplateToolButton.Click(); }, "SRC/NewProgram.txt",
         false},
        {"OpenCancelled",
         [this](TMForm &f) {
             dialogs.ScriptAnswer(std::nullopt);
             f.FileOpenToolButton.Click();
         },
         "SRC/a.txt", false},
        {"OpenAccepted",
         [this](TMForm &f) {
             dialogs.ScriptAnswer(At("SRC/b.txt"));
             f.FileOpenToolButton.Click();
         },
         "SRC/b.txt", false},
        {"RecentFile", [](TMForm &f) { f.DropDownMenuItem[1]->Click(); }, "SRC/b.txt", false},
        {"HitOfFindInFiles", [this](TMForm &f) { OpenTheHitOfFindInFiles(f); }, "SRC/b.txt", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMForm &f = OpenWithBreakPoint();
        ASSERT_EQ(f.MryStrGrid.Cell(0, kBreakRow), u"BkP");
        ASSERT_EQ(MainForm.BreakPointRow, kBreakRow);

        c.act(f);
        EXPECT_EQ(f.GetFileNameAtPresent(), At(c.current));
        EXPECT_EQ(forms.PendingScripts(), 0u);
        EXPECT_TRUE(Boxes().Calls().empty()) << "the text was not changed: no question";
        EXPECT_EQ(f.MryStrGrid.Cell(0, kBreakRow), c.kept ? u"BkP" : u"");
        EXPECT_EQ(MainForm.BreakPointRow, c.kept ? kBreakRow : -1);
        Boxes().Clear();
        dialogs = ScriptedFileDialogs();
    }
}

} // namespace
} // namespace orvanta::test
