#pragma once
// The whole window of the grid tests: made, shown and painted as the entry does it, the real
// assembler behind F4 and the real machine behind its clock, so the tests read the grids as a
// learner would.

#include "WindowFixture.h"

#include "Comet2/comet2.h"

#include <filesystem>
#include <fstream>

namespace orvanta::test {

class GridTest : public WindowTest {
protected:
    GridTest() : f(Open()) {}
    ~GridTest() override { MainForm.mm.reset(); }

    /// The editor holds the lines; F4.
    void Assemble(const std::vector<std::u16string> &lines) {
        f.Memo.SetLines(lines);
        ASSERT_TRUE(f.AssembleAction.Execute());
    }
    /// The editor holds a fixture file of tests/data; F4.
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
};

} // namespace orvanta::test
