// The initial value of DS areas in the DC/DS image, by the DS mode the user chose.

#include "CorrectScode/DcDsTestFixture.h"

#include "CorrectScode/DsShokika.h"

namespace orvanta::test {
namespace {

using Words = std::vector<int>;

// The value matters only in mode 3: each case carries a 7, but only UserValue shows it in the
// image. The last field counts the message boxes of the run.
struct ModeCase {
    const char *name;
    int mode;
    int value;
    std::u16string block;
    Words image;
    int dialogs;
};

TEST_F(DcDsTest, DsAreasTakeTheValueOfTheDsMode) {
    // Mode 9 writes zeros and shows one box for each DS line, not for each word: X and Z give two
    // boxes, and DS 0 still gives one although it reserves nothing.
    const ModeCase cases[] = {
        {"Zero", 0, 7, u"X DS 3\nY DC 1", {0, 0, 0, 1}, 0},
        {"Pattern", 2, 7, u"X DS 3\nY DC 1", {0xABCD, 0xABCD, 0xABCD, 1}, 0},
        {"UserValue", 3, 7, u"X DS 3\nY DC 1", {7, 7, 7, 1}, 0},
        {"NothingWritten", 4, 7, u"X DS 3\nY DC 1", {0, 0, 0, 1}, 0},
        {"OutOfRange", 9, 7, u"X DS 3\nY DC 1\nZ DS 1", {0, 0, 0, 1, 0}, 2},
        {"DsZeroPattern", 2, 7, u"X DS 0\nY DC 1", {1}, 0},
        {"DsZeroOutOfRange", 9, 7, u"X DS 0\nY DC 1", {1}, 1},
    };
    for (const ModeCase &c : cases) {
        SCOPED_TRACE(c.name);
        dsMode = c.mode;
        dsValue = c.value;
        // Answers are queued before the run, one for each box expected.
        for (int i = 0; i < c.dialogs; ++i)
            Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        EXPECT_TRUE(Assemble(Program(c.block)));
        EXPECT_EQ(Image(), c.image);
        const auto calls = Boxes().TakeCalls();
        ASSERT_EQ(static_cast<int>(calls.size()), c.dialogs);
        for (const auto &call : calls) {
            EXPECT_EQ(call.text, u"Error of else:\n\nindex=9.\n\nAll the DS's have been set "
                                 u"zero!\n\nSetDS_Shokika(), ShokikaDS");
        }
    }
}

TEST_F(DcDsTest, NothingWrittenKeepsWhatTheImageHolds) {
    dsMode = 2;
    ASSERT_TRUE(Assemble(Program(u"X DS 3\nY DC 1")));
    // The image built again over the same words in mode 4 leaves the DS words as they were.
    Pipeline().host.dsShokikaIndex = 4;
    EXPECT_EQ(CS.dcds_memory_in(0), 0);
    // Four words and not eight: the second build starts again at the beginning of the image.
    EXPECT_EQ(Image(), (Words{0xABCD, 0xABCD, 0xABCD, 1}));
}

TEST_F(DcDsTest, RandomDsValuesRestartFromTheClockEveryLine) {
    dsMode = 1;
    wallClock = std::chrono::seconds{1000000123};
    randoms = {11, 22, 33, 44, 55};
    ASSERT_TRUE(Assemble(Program(u"X DS 3\nY DS 2")));
    EXPECT_EQ(Image(), (Words{11, 22, 33, 44, 55}));
    // Two DS lines give two seeds although five words are drawn, and the seed is the clock's time
    // in seconds.
    EXPECT_EQ(Pipeline().random.seeds, 2);
    EXPECT_EQ(Pipeline().random.lastSeed, 1000000123u);
}

TEST_F(DcDsTest, DsAreaNeverRunsPastTheImage) {
    // The size check before each DS keeps SetDS_Shokika within the 6,800 words.
    ASSERT_TRUE(Assemble(Program(u"X DS 6799")));
    EXPECT_EQ(CS.GetDcMryValKazu(), 6799);
    // Called directly, without the size check. One word is left, at index 6799, and the pattern
    // fills it.
    SetDS_Shokika(CS, 1, 2, 0, Pipeline().random, Pipeline().clock);
    EXPECT_EQ(CS.GetDcMryVal(6799), 0xABCD);
    // The image is now full, so one more word is an internal error even in mode 4, which writes no
    // value, and the count stays at 6800.
    SetDS_Shokika(CS, 1, 4, 0, Pipeline().random, Pipeline().clock);
    EXPECT_EQ(Boxes().TakeInternalErrors().size(), 1u);
    EXPECT_EQ(CS.GetDcMryValKazu(), 6800);
}

} // namespace
} // namespace orvanta::test
