// Stores at and beyond the program's area: the fast runs warn once and go on, refuse 6800 and
// above; the clock run's guard refuses and closes with its dialog.
#include "RunLoopsFixture.h"

#include <climits>

namespace orvanta::test {
namespace {

using RunEnd = comet2::RunEnd;

// Each case runs three ST instructions and a RET. The store to 6000 goes through with a warning,
// the one to 6001 goes through silently, and the one to 6800 is refused and ends the run before
// RET. The instructions take two words each, so the refused one starts at address 4, which is the
// #0004 quoted in the stop message.
TEST_F(RunLoopsTest, FastRunWarnsAtTheFirstStoreBeyondTheAreaAndRefusesMissingAddresses) {
    struct Case {
        const char *name;
        bool fastest;
        int lang;
        std::vector<std::u16string> captions;
        std::u16string warnCaption;
        std::u16string warnText;
        std::u16string stopCaption;
        std::u16string stopTail;
    };
    // Run kind and language change together: the fast run is checked with the English texts and
    // the fastest run with the Japanese ones. A wording that differs only in the other pairing
    // would not be noticed here.
    const Case kCases[] = {
        {"English",
         false,
         1,
         {u"Warning and Temporary Stop", u"Run", u"Warning and Stop"},
         u"Runtime Warnig!",
         u"OS: Temporary Stop of comet2\n\nYour program is going to save a datum\nat an address "
         u"of 6000 (dec) beyond your\nreserved area in memory.\nIs this your intention?\n"
         u"MsgST511   st511Jf(), mST512JF",
         u"Runtime Error",
         u"It has occured when the comet2 was executing a machine code at an address of #0004 = "
         u"4 (Dec),\nThe comet2 was going to save a datum at an address of 6800 in decimal.  "
         u"This is non-existing address of this simulator.\nPlease review your source code.\n"
         u"MsgST511  EFC74CE8, st511Jf(), mST512JF"},
        {"FastestJapanese",
         true,
         0,
         {U("警告と一時停止"), U("実行再開"), U("警告と中止")},
         U("実行時 警告"),
         U("OS: COMET2の一時停止\nあなたが作成したプログラムが確保したメモリ領域は 6（10進数）"
           "番地までです。  確保したメモリ領域の外側の 6000（10進数）番地にデータを格納（ST）"
           "しようとしています。 これはあなたが意図したものですか。\n#0000 = 0（10進数）番地の"
           "機械語命令 #1110 の実行時に発生しました。 確保したメモリ領域の中ですべての処理が行"
           "われるようにプログラムを若干修正することが望ましい。\n「OK」 ボタンを押すとと"
           "りあえず実行を再開します。\nMsgST511  st511Jf(), mST512JF"),
         U("実行時 エラー"),
         U("#0004 = 4 （10進数）番地の命令の実行時に6795 番地 を超えて、存在しない 6800  "
           "（10進数）番地にデータを格納（ＳＴ）しようとしたので comet2 が暴走をしないように実行"
           "を中止しました。\nもしも、ここで comet2 を停止させなければ、このシミュレータorvanta "
           "自体もダウンするので見逃すことはできず終了させました。 ソースコードを若干修正してお"
           "使いください。\nMsgST511, EFC74CE7, st511Jf(), mST512JF")},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        form.lang = LanguageOf(c.lang);
        comet2 &m = Make();
        // ST GR1,6000 / ST GR1,6001 / ST GR1,6800 / RET
        Load(m, 0, {0x1110, 6000, 0x1110, 6001, 0x1110, 6800, 0x8100});
        // The loaded program fills the seven words 0 to 6, so 7 is the first address outside its
        // area. The Japanese warning quotes the last address inside, 7 - 1 = 6.
        m.max_memory_inFile = 7;
        m.GR[1] = 42;
        // This marker differs from the 42 in GR1, so a refused store that still wrote its cell
        // would show up as 42 instead of 9.
        m.memory[6800] = 9;
        MainForm.AtWork = run_state::kFastRun;
        host.Clear();

        EXPECT_EQ(Run(m, c.fastest), 0);
        EXPECT_EQ(m.GetLastRunEnd(), RunEnd::StRefused);
        EXPECT_EQ(m.memory[6000], 42);
        EXPECT_EQ(m.memory[6001], 42);
        EXPECT_EQ(m.memory[6800], 9);
        EXPECT_EQ(MainForm.AtWork, 1);
        EXPECT_EQ(m.GoStopCh, 's');
        // The counter covers all three stores beyond the area, including the refused one, and not
        // just the warning that was shown.
        EXPECT_EQ(m.St511Kazu, 3);
        const auto boxes = Of(Kind::SystemBox);
        // This has to be an ASSERT, because the lines below index both boxes and would read past
        // the end of a shorter list.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text2, c.warnCaption);
        EXPECT_EQ(boxes[0].text, c.warnText);
        EXPECT_EQ(boxes[0].a, static_cast<int>(BoxIcon::Warning));
        EXPECT_EQ(boxes[1].text2, c.stopCaption);
        // Only the end of the stop text is compared, so whatever precedes the tail is left open.
        // The whole text is printed on failure.
        EXPECT_TRUE(EndsWith(boxes[1].text, c.stopTail)) << U16ToUtf8(boxes[1].text);
        EXPECT_EQ(boxes[1].a, static_cast<int>(BoxIcon::Error));
        // Captions set through other setters are skipped. The remaining ones must come in the
        // order warning, resumed run, stop.
        std::vector<std::u16string> fullCaptions;
        for (const auto &call : Of(Kind::Caption)) {
            if (call.a == static_cast<int>(CaptionSetter::Full))
                fullCaptions.push_back(call.text);
        }
        EXPECT_EQ(fullCaptions, c.captions);
    }
}

// Starting the counter at INT_MAX makes two further calls end at 2147483649, which a 32-bit int
// cannot hold. Both calls return 0, so the store may go on, and neither shows a box because the
// first store beyond the area is long past.
TEST_F(RunLoopsTest, GuardCounterRunsPast2To31WithoutWarningAgain) {
    comet2 &m = Make();
    m.max_memory_inFile = 7;
    m.St511Kazu = std::int64_t{INT_MAX};
    host.Clear();

    EXPECT_EQ(m.st511Jf(6000), 0);
    EXPECT_EQ(m.st511Jf(6000), 0);
    EXPECT_EQ(m.St511Kazu, std::int64_t{INT_MAX} + 2);
    EXPECT_TRUE(Of(Kind::SystemBox).empty());
}

TEST_F(RunLoopsTest, ClockRunGuardRefusesAndClosesWithItsDialog) {
    comet2 &m = Make();
    Load(m, 10, {0x1110, 6800});
    // The error box must name address 10, where the instruction begins, so the guard has to report
    // one less than PR.
    m.PR = 11; // on the second word, as the clock run calls it
    m.AdrEf = 6800;
    MainForm.AtWork = run_state::kClockRun;
    // The timer is switched on first so that finding it off afterwards proves that the guard
    // stopped it.
    host.SetTimerEnabled(HostTimer::uTimer, true);
    host.Clear();

    EXPECT_EQ(m.st511(6800), -999);
    EXPECT_EQ(MainForm.AtWork, 1);
    EXPECT_EQ(m.GoStopCh, 's');
    EXPECT_FALSE(host.IsTimerEnabled(HostTimer::uTimer));
    // The test makes this call itself with the reason as text, and that reason becomes the second
    // line of the dialog. The count further down covers this call and st511 together, and exactly
    // one dialog may come out of both.
    EXPECT_EQ(m.MsgTimerDisabled(u"(MaxMemory <= AdrEf)"), 99);

    const auto boxes = Of(Kind::SystemBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(EndsWith(boxes[0].text, u"at an address of #000A = 10 (Dec),\nThe comet2 was "
                                        u"going to save a datum at an address of 6800 in decimal."
                                        u"  This is non-existing address of this simulator.\n"
                                        u"Please review your source code.\nMsgST511  EFC74CE8, "
                                        u"st511(), mST512"));
    const auto dialogs = Of(Kind::PlainDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, u"An Error has occurred.\n(MaxMemory <= AdrEf)\n\nIt got mTimer "
                               u"disabled.\nMsgComet21   EED12035");
    const auto captions = Of(Kind::Caption);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0].text, U("中止"));
    EXPECT_EQ(captions[1].text, u"Termination of comet2");
    EXPECT_EQ(captions[1].a, static_cast<int>(CaptionSetter::Comet2));
}

TEST_F(RunLoopsTest, ClockRunPrStopSwitchesTheClockOff) {
    comet2 &m = Make();
    m.PR = 6801;
    host.SetTimerEnabled(HostTimer::uTimer, true);
    host.Clear();

    // The second argument comes back as the last part of the box text. PR is reported in both
    // bases: 6801 is #1A91.
    m.DealMaxMemoryMsg('t', u"309469DE");
    EXPECT_FALSE(host.IsTimerEnabled(HostTimer::uTimer));
    const auto captions = Of(Kind::Caption);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].a, static_cast<int>(CaptionSetter::Full));
    EXPECT_EQ(captions[0].text, U("演算実行 -> 中止  "));
    EXPECT_EQ(captions[0].text2, u"");
    const auto boxes = Of(Kind::SystemBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              u"OS: The comet2 has been terminated.\n\nBecause the OS detected the comet2 was "
              u"trying\nto access a non-existing address in memory.\nThis simulator of comet2 has "
              u"only 6795 words \nin memory for the sake of simplicity.\n\nAddress: #1A91 = 6801 "
              u"(Decimal Nr)\n\n0F2ADCBA224C  309469DE");
}

} // namespace
} // namespace orvanta::test
