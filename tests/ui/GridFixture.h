#pragma once
// The main window's model made as the entry makes it, its own run host taking the machine's and
// the assembly's calls, and the real assembler behind F4: what a learner would see in the grids.

#include "TMFormFixture.h"

#include "Comet2/comet2.h"
#include "driver/AssembleDriver.h"
#include "foundation/PrepareSrcLines.h"
#include "platform/RandomSource.h"
#include "platform/ReportView.h"

#include <filesystem>
#include <fstream>

namespace orvanta::test {

class GridTest : public TMFormTest {
protected:
    GridTest() : f(Create()), windowSlot_(f.WindowRunHost()), viewSlot_(view), randomSlot_(random) {
        InstallRunActions(MainForm);
    }
    ~GridTest() override { MainForm.mm.reset(); }

    /// The editor holds the lines; the assembly runs as F4 runs it.
    void Assemble(const std::vector<std::u16string> &lines) {
        f.Memo.SetLines(lines);
        f.MslNtab = PrepareSrcLines(lines);
        MainForm.RunActions.assemble();
    }
    /// The editor holds a fixture file of tests/data.
    void AssembleFile(const char *name) {
        // The fixtures of every suite live in tests/data.
        const auto tests = std::filesystem::path(ORVANTA_TEST_DATA_DIR).parent_path().parent_path();
        std::ifstream in(tests / "data" / name);
        ASSERT_TRUE(in) << name;
        std::vector<std::u16string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(Utf8ToU16(line));
        Assemble(lines);
    }
    [[nodiscard]] std::u16string Mry(int col, int row) const { return f.MryStrGrid.Cell(col, row); }
    [[nodiscard]] std::u16string Reg(int col, int row) const {
        return f.RegAStrGrid.Cell(col, row);
    }

    TMForm &f;
    RecordingReportView view;
    ScriptedRandom random;

private:
    ScopedService<RunHost> windowSlot_;
    ScopedService<ReportView> viewSlot_;
    ScopedService<RandomSource> randomSlot_;
};

} // namespace orvanta::test
