#pragma once
// A clean set of stores for the frame checks: a source file read into BD's line copy, the
// languages of the checkers and of the window, and the steps of a pass up to the frames.

#include "foundation/StoreFixture.h"

#include "TakePrgOut/FileIn.h"
#include "foundation/AppInfo.h"
#include "foundation/AppInfoTexts.h"
#include "foundation/CToolVcl.h"

#include <string>
#include <vector>

namespace orvanta::test {

using Lines = std::vector<std::u16string>;

constexpr int kJa = 0;
constexpr int kEn = 1;

inline Lines Concat(Lines a, const Lines &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The rule block the semicolon reports append, in the window's language.
inline Lines SpecBlock(int lang) {
    return lang == kEn ? SpecOfCASL2MemoEng() : SpecOfCASL2MemoJpn();
}

class FramesTest : public StoreTest {
protected:
    FramesTest() : savedToolVclLang_(ToolVcl.GetLang()) { AppInfo.ClearSpecMsgKazu(); }
    ~FramesTest() override { ToolVcl.SetLang(savedToolVclLang_); }

    /// A source file of prepared editor lines read as a pass reads it: file reading, then the
    /// line copy into BD (separators one blank, comment lines empty; comments after code stay).
    void Load(const Lines &lines) {
        host.mslNtab = lines;
        host.FileInGuard = 0;
        ASSERT_EQ(FileIn(TakePrgOut, BD), 0);
        ASSERT_EQ(TakePrgOut.CopyLinesToBD(BD), 0);
    }

    /// Every checker and the window speak one language.
    static void SetLang(int lang) {
        TakePrgOut.SetEngFlag(LanguageOf(lang));
        CS.SetLang(LanguageOf(lang));
        BD.SetLang(LanguageOf(lang));
        ToolVcl.SetLang(LanguageOf(lang));
    }

    /// The frame steps of a pass up to the publishing of the frames; false when a step stopped
    /// the pass.
    static bool AcceptFrames() {
        if (TakePrgOut.CkStartEndAriNasi(BD) != 0 || TakePrgOut.CkStartEndKazu(BD) != 0 ||
            TakePrgOut.ErrKazu != 0)
            return false;
        TakePrgOut.SetPrgKazuToAll();
        BDG.SetFirstPrgInUse();
        TakePrgOut.SetStartEndToAll();
        TakePrgOut.MainMsgList.clear();
        return true;
    }

private:
    Language savedToolVclLang_;
};

} // namespace orvanta::test
