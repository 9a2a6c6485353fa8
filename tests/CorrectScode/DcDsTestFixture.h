#pragma once
// A source text through the front of the pass, then the DC/DS steps of the per-program
// assembly in their order: the block's line checks, the word counts, the image and the size
// check. A step's non-zero result ends the program's steps as the per-program assembly does;
// the error counters end them through the pipeline's gate.

#include "support/FrontPipeline.h"
#include "support/LineBlocks.h"
#include "support/TestSupport.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/TBasicData.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::test {

constexpr bool kEnglish = true;
constexpr bool kJapanese = false;

/// The block's first line is line 3 (index 2) of MAIN.
constexpr int kBlockLine = 2;

/// A program whose DC/DS block is the given lines (separated by "\n").
inline std::u16string Program(std::u16string_view block) {
    return u"MAIN START\n RET\n" + std::u16string(block) + u"\n END";
}

/// `count` lines of `line`, separated by "\n".
inline std::u16string Repeat(std::u16string_view line, int count) {
    std::u16string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += u"\n";
        out += line;
    }
    return out;
}

/// The DC/DS steps of the per-program assembly, in their order.
enum class DcDsStep { StrConst, DcdsLine, WordKazu, MemoryIn, MaxMemory };

class DcDsTest : public ::testing::Test {
protected:
    using Step = DcDsStep;

    /// The text through the front and the DC/DS steps; false when a step's result or an error
    /// ended them. The message lists and counters stay in CS.
    bool Assemble(std::u16string_view text, bool english = kEnglish) {
        pipeline_.emplace(english);
        pipeline_->reportAtEnd = false;
        pipeline_->host.dsShokikaIndex = dsMode;
        pipeline_->host.dsShokikaValue = dsValue;
        pipeline_->clock.wall = wallClock;
        for (const int r : randoms)
            pipeline_->random.Push(r);
        ran.clear();
        stopped_ = false;
        AddStep(Step::StrConst, [](int i) {
            // The per-program assembly clears the image with the DC work when a program starts.
            CS.ClearDcMryVals();
            return CS.CkDcStrConst(i, BD);
        });
        AddStep(Step::DcdsLine, [](int i) { return CS.CkDcdsLine(i, BD); });
        AddStep(Step::WordKazu, [](int i) { return CS.dcds_word_kazu(i, BD); });
        AddStep(Step::MemoryIn, [this](int i) {
            if (beforeImage)
                beforeImage(i);
            return CS.dcds_memory_in(i);
        });
        AddStep(Step::MaxMemory, [](int i) { return CS.CkMaxMemory(i); });
        return pipeline_->Run(text) == FrontPipeline::kOk && !stopped_;
    }

    /// The step that ended the steps and its result; {MaxMemory, 0} when none did.
    [[nodiscard]] std::pair<Step, int> Stop() const {
        for (const auto &r : ran) {
            if (r.second != 0)
                return r;
        }
        return {Step::MaxMemory, 0};
    }

    /// The DC/DS image of the program assembled last.
    [[nodiscard]] static std::vector<int> Image() {
        std::vector<int> words;
        for (int k = 0; k < CS.GetDcMryValKazu(); ++k)
            words.push_back(CS.GetDcMryVal(k));
        return words;
    }

    [[nodiscard]] FrontPipeline &Pipeline() { return *pipeline_; }

    int dsMode = 0;
    int dsValue = 0;
    std::chrono::seconds wallClock{0};
    std::vector<int> randoms; ///< the random source's numbers, in order
    /// Runs before the image of each program, where the label addresses of earlier runs stand.
    std::function<void(int)> beforeImage;
    std::vector<std::pair<Step, int>> ran;

private:
    void AddStep(Step step, std::function<int(int)> f) {
        pipeline_->stepsAfterSplit.emplace_back([this, step, f](int i) {
            if (stopped_)
                return;
            const int result = f(i);
            ran.emplace_back(step, result);
            stopped_ = result != 0;
        });
    }

    std::optional<FrontPipeline> pipeline_;
    bool stopped_ = false;
};

} // namespace orvanta::test
