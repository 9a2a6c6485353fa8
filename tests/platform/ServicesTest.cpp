/*
 * Checks the small services the program reaches through a replaceable slot, along with their test
 * doubles. Current finds the installed service, and a ScopedService puts another in its place
 * until the scope ends, so the tests can steer the language or the clock without touching the
 * callers. Message boxes draw their answers from a queue that must be filled before the box is
 * shown, while internal errors go to a list of their own. The remaining tests cover the text for a
 * refused print job and the repeatability of the seeded random numbers.
 */
#include "support/TestSupport.h"

#include "platform/Clock.h"
#include "platform/PrinterJob.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"

#include <gtest/gtest-spi.h>

#include <algorithm>

namespace orvanta {
namespace {

TEST(ServiceSlot, ScopedServiceInstallsAndRestores) {
    FakeMainFormHost host;
    host.lang = Language::Japanese;
    {
        ScopedService<MainFormHost> scoped(host);
        // Addresses are compared, since the slot has to hand out this very object and not an equal
        // one.
        EXPECT_EQ(&Current<MainFormHost>(), &host);
        EXPECT_EQ(Current<MainFormHost>().GetLang(), Language::Japanese);
    }
    EXPECT_NE(&Current<MainFormHost>(), &host);
}

TEST(MessageBox, InternalErrorsAreRecordedApartFromOtherBoxes) {
    // One answer is enough for the two calls: the internal error takes none from the queue and is
    // not listed among the ordinary calls.
    test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    ShowMessage(u"End of the programme!");
    ReportInternalError(u"Error of else!");
    EXPECT_EQ(test::Boxes().TakeInternalErrors(), std::vector<std::u16string>{u"Error of else!"});
    ASSERT_EQ(test::Boxes().Calls().size(), 1u);
    EXPECT_EQ(test::Boxes().Calls()[0].text, u"End of the programme!");
}

TEST(MessageBox, ScriptedAnswersComeInOrder) {
    // Answers leave in the order they were queued, so the first box gets No and the second Yes.
    test::Boxes().ScriptAnswer(MsgBoxAnswer::No);
    test::Boxes().ScriptAnswer(MsgBoxAnswer::Yes);
    auto &box = Current<MessageBox>();
    EXPECT_EQ(box.Show(u"q", u"", MsgBoxKind::Question, MsgBoxButtons::YesNo), MsgBoxAnswer::No);
    EXPECT_EQ(box.Show(u"q", u"", MsgBoxKind::Question, MsgBoxButtons::YesNo), MsgBoxAnswer::Yes);
}

// The tests' own box: what no test scripted fails the test, naming it, and is answered by the
// button that changes least; an answer no box took fails the test at its end.
TEST(StrictMessageBox, AnUnscriptedBoxFailsTheTestNamingItsTextAndCaption) {
    // A box of the test's own, apart from the installed one, so the failures provoked here stay
    // within the macros that expect them.
    test::StrictMessageBox box;
    // Starts as a value the box must not return, so the No checked below can only have come from
    // Show.
    MsgBoxAnswer answer = MsgBoxAnswer::Ok;
    EXPECT_NONFATAL_FAILURE(
        answer = box.Show(u"Overwrite?", u"Orvanta", MsgBoxKind::Question, MsgBoxButtons::YesNo),
        "a box no test scripted an answer for: \"Overwrite?\" (caption \"Orvanta\", buttons "
        "YesNo)");
    EXPECT_EQ(answer, MsgBoxAnswer::No);
    // An internal-error box is left to the check at the test's end and takes no scripted answer.
    box.ScriptAnswer(MsgBoxAnswer::Cancel);
    EXPECT_EQ(box.Show(u"Error of else!", u"", MsgBoxKind::InternalError, MsgBoxButtons::Ok),
              MsgBoxAnswer::Ok);
    // Cancel is still queued after the internal-error box; the next ordinary box takes it and
    // empties the queue.
    EXPECT_EQ(box.PendingAnswers(), 1U);
    EXPECT_EQ(box.TakeInternalErrors(), std::vector<std::u16string>{u"Error of else!"});
    EXPECT_EQ(box.Show(u"Save?", u"", MsgBoxKind::Question, MsgBoxButtons::YesNoCancel),
              MsgBoxAnswer::Cancel);
    EXPECT_EQ(box.PendingAnswers(), 0U);
}

TEST(StrictMessageBox, AnAnswerNoBoxTookFailsTheTestAndIsForgottenButNotTheBoxesThatCame) {
    test::StrictMessageBox box;
    box.ScriptAnswer(MsgBoxAnswer::Ok);
    EXPECT_EQ(box.Show(u"Written.", u"", MsgBoxKind::Info, MsgBoxButtons::Ok), MsgBoxAnswer::Ok);
    box.ScriptAnswer(MsgBoxAnswer::Yes);
    box.ScriptAnswer(MsgBoxAnswer::No);
    // Both leftovers are named in the order they were queued and then dropped, so a second check
    // would not report them again. The box already shown stays in Calls.
    EXPECT_NONFATAL_FAILURE(box.FailAnswersNotUsed(),
                            "2 answer(s) scripted for a box that never came: Yes, No");
    EXPECT_EQ(box.PendingAnswers(), 0U);
    ASSERT_EQ(box.Calls().size(), 1U);
    EXPECT_EQ(box.Calls()[0].text, u"Written.");
}

// The box of a printer that refused a job speaks the window's language alone: the Japanese one
// has no Latin letter, the English one no Japanese character, but for the printer's own name.
TEST(PrinterJob, TheRefusedJobsBoxSpeaksTheAskedLanguageOnly) {
    const auto latin = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    // Everything from U+3000 upwards counts as Japanese for this test, which takes in kana, kanji
    // and full-width forms.
    const auto japanese = [](char16_t c) { return c >= 0x3000; };
    struct Case {
        const char *name;
        Language lang;
        std::u16string printer;
        bool (*foreign)(char16_t);
    };
    // Each printer name is written in the script the text itself must avoid, so a check that
    // forgot to cut the name off would fail. The unary plus turns a lambda without captures into
    // the plain function pointer the field holds.
    const Case cases[] = {
        {"Japanese", Language::Japanese, u"Office_LaserJet", +latin},
        {"English", Language::English, u"事務室のプリンタ", +japanese},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string text = PrinterRefusedText(c.lang, c.printer);
        ASSERT_TRUE(text.ends_with(u"\n\n" + c.printer)) << U16ToUtf8(text);
        // The name stands at the very end, as the assertion above made sure, so cutting its length
        // off leaves just the program's own words.
        const std::u16string own = text.substr(0, text.size() - c.printer.size());
        EXPECT_TRUE(std::ranges::none_of(own, c.foreign)) << U16ToUtf8(own);
        // The absence of foreign letters would also hold for a text of line breaks alone, so some
        // letter of the asked language must be present as well.
        EXPECT_TRUE(std::ranges::any_of(own, [&c](char16_t ch) {
            return c.lang == Language::Japanese ? ch >= 0x3000 : ch >= u'a' && ch <= u'z';
        })) << U16ToUtf8(own);
    }
}

TEST(RandomSource, SameSeedGivesSameFifteenBitSequence) {
    LcgRandom a;
    LcgRandom b;
    a.Seed(1234);
    b.Seed(1234);
    // The two generators are stepped in turn, so sharing state between them would make the
    // sequences part. Each value must also lie in 0..kMax.
    for (int i = 0; i < 100; ++i) {
        const int v = a.Next();
        EXPECT_EQ(v, b.Next());
        EXPECT_GE(v, 0);
        EXPECT_LE(v, RandomSource::kMax);
    }
}

TEST(RandomSource, SeedFromTimeRepeatsWithinOneSecond) {
    ScriptedClock clock;
    ScopedService<Clock> scoped(clock);
    // 5,000,100 ms and 5,000,900 ms both fall in second 5000, so the two seeds are equal. A seed
    // taken from the milliseconds would differ.
    clock.wall = std::chrono::milliseconds(5'000'100);
    LcgRandom a;
    a.SeedFromTime();
    clock.wall = std::chrono::milliseconds(5'000'900);
    LcgRandom b;
    b.SeedFromTime();
    EXPECT_EQ(a.Next(), b.Next());
}

} // namespace
} // namespace orvanta
