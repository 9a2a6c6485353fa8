/*
 * Turns calls on the window into entries of one ordered list, which CallsOf and AsmViews filter
 * for a test. Nearly every override here goes through Record, which packs its arguments into two
 * texts and three numbers. Timer switches and the stack panel height also reach the headless base,
 * so that state changes even when recording is off. Input flows the other way: ShowInForm takes
 * its answers from a queue, and FireTimer runs the test's own handlers.
 */
#include "support/ScriptedRunHost.h"

#include <cstddef>
#include <utility>

namespace orvanta {

void ScriptedRunHost::Record(Kind kind, std::u16string text, std::u16string text2, int a, int b,
                             int c) {
    // Stops only the log; the callers' other effects, such as using up an IN answer, still happen.
    if (!recordCalls)
        return;
    calls_.push_back({kind, std::move(text), std::move(text2), a, b, c});
}

void ScriptedRunHost::ShowPlainDialog(const std::u16string &text) {
    Record(Kind::PlainDialog, text);
}

void ScriptedRunHost::ShowSystemBox(const std::u16string &text, const std::u16string &caption,
                                    BoxIcon icon) {
    // The caption goes into text2 and the icon's number into a; ShowOwnedBox packs its call the
    // same way.
    Record(Kind::SystemBox, text, caption, static_cast<int>(icon));
}

void ScriptedRunHost::ShowOwnedBox(const std::u16string &text, const std::u16string &caption,
                                   BoxIcon icon) {
    Record(Kind::OwnedBox, text, caption, static_cast<int>(icon));
}

void ScriptedRunHost::SetCaption(CaptionSetter setter, const std::u16string &text,
                                 const std::u16string &secondText) {
    Record(Kind::Caption, text, secondText, static_cast<int>(setter));
}

void ScriptedRunHost::SetHaultToolButtonEnabled(bool enabled) {
    Record(Kind::HaultToolButton, {}, {}, enabled ? 1 : 0);
}

void ScriptedRunHost::SetTimerEnabled(HostTimer timer, bool enabled) {
    // The base keeps the on/off state that FireTimer asks for through IsTimerEnabled, so this call
    // must stay even though the log has its own entry.
    HeadlessRunHost::SetTimerEnabled(timer, enabled);
    Record(Kind::Timer, {}, {}, static_cast<int>(timer), enabled ? 1 : 0);
}

bool ScriptedRunHost::FireTimer(HostTimer timer) {
    const auto i = static_cast<std::size_t>(timer);
    // An empty std::function would throw when called, so a timer without a handler is turned away
    // here along with one that is off.
    if (!IsTimerEnabled(timer) || !onTick.at(i))
        return false;
    onTick.at(i)();
    return true;
}

void ScriptedRunHost::DspRegGR(int n, int value) {
    Record(Kind::RegGR, {}, {}, n, value);
}
void ScriptedRunHost::DspRegPR(int value) {
    Record(Kind::RegPR, {}, {}, value);
}
void ScriptedRunHost::DspRegSP(int value) {
    Record(Kind::RegSP, {}, {}, value);
}

void ScriptedRunHost::DspRegFlags(int of, int sf, int zf, Language engFlag) {
    // The three flags fill a, b and c, so the language has to travel in the text.
    Record(Kind::RegFlags, engFlag == Language::English ? u"1" : u"0", {}, of, sf, zf);
}

void ScriptedRunHost::DspRegAll(const RegSnapshot &regs) {
    // A Call holds only three numbers, so the full registers are kept apart. Using the same
    // condition as Record keeps the two lists in step: the n-th snapshot belongs to the n-th
    // RegAll call.
    if (recordCalls)
        regSnapshots.push_back(regs);
    Record(Kind::RegAll, {}, {}, regs.PR, regs.SP);
}

void ScriptedRunHost::DspWordAtMryRow(int value, int row) {
    Record(Kind::MryRow, {}, {}, value, row);
}

void ScriptedRunHost::DspWordAtStackRow(int value, int row) {
    Record(Kind::StackRow, {}, {}, value, row);
}

void ScriptedRunHost::SetMryStackPanelHeight(int height) {
    HeadlessRunHost::SetMryStackPanelHeight(height);
    Record(Kind::StackPanelHeight, {}, {}, height);
}

void ScriptedRunHost::DspEffAdrInBox(int address, const std::u16string &label) {
    Record(Kind::EffAdr, label, {}, address);
}

void ScriptedRunHost::DspValAtEffAdrInBox(int word) {
    Record(Kind::EffAdrVal, {}, {}, word);
}
void ScriptedRunHost::DspNoWordAtEffAdrInBox() {
    Record(Kind::EffAdrNoWord);
}

void ScriptedRunHost::ClearEffAdrInBox() {
    Record(Kind::EffAdrClear);
}

void ScriptedRunHost::SetClockLabel(const std::u16string &text, int colour) {
    Record(Kind::ClockLabel, text, {}, colour);
}

// IN and OUT windows
std::u16string ScriptedRunHost::ShowInForm(const std::u16string &preset, Language lang) {
    // Recorded before the queue is looked at, so a request that finds no answer is in the log too.
    Record(Kind::InForm, preset, {}, FlagOf(lang));
    if (inAnswers.empty())
        return {};
    std::u16string text = std::move(inAnswers.front());
    inAnswers.pop_front();
    return text;
}

void ScriptedRunHost::ShowOutForm(const std::u16string &text) {
    Record(Kind::OutForm, text);
}

std::vector<ScriptedRunHost::Call> ScriptedRunHost::CallsOf(Kind kind) const {
    std::vector<Call> out;
    for (const auto &c : calls_) {
        if (c.kind == kind)
            out.push_back(c);
    }
    return out;
}

void ScriptedRunHost::DspAsmView(AsmView view, int value) {
    Record(Kind::AsmViewCall, {}, {}, static_cast<int>(view), value);
}

// Undoes the packing of DspAsmView: a is cast back to the view and b is its value.
std::vector<std::pair<AsmView, int>> ScriptedRunHost::AsmViews() const {
    std::vector<std::pair<AsmView, int>> found;
    for (const Call &call : calls_)
        if (call.kind == Kind::AsmViewCall)
            found.emplace_back(static_cast<AsmView>(call.a), call.b);
    return found;
}

} // namespace orvanta
