#pragma once
// The texts of the rewrite-memory dialog: captions and hints, the guide, the state lines and the
// boxes. A pair holds the Japanese text first.

#include "dialogs/ReEditValStr.h"

#include "platform/Text.h"

#include "platform/components/TextTable.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace orvanta::rewrite_mry_texts {

/// The captions, component by component; the window's own caption is the design's Japanese one
/// in both languages.
[[nodiscard]] std::span<const CaptionRow> Captions();
/// The hints (the same in both languages) by component.
[[nodiscard]] std::span<const CaptionRow> Hints();
/// The 16 lines of the guide.
[[nodiscard]] std::span<const std::u16string_view> Guide();

extern const ReEditVariant kVariant;

inline constexpr std::u16string_view kPreparing = u"準備中";
inline constexpr std::u16string_view kCutNote =
    u"入力値は、１６ ビットの値の範囲収まるように打ち切ります。";
inline constexpr JaEn kReady = {u"準備完了", u"Ready to go!"};
inline constexpr JaEn kRewritten = {u"メモリの値を書き直しました。  ",
                                    u"The value of the memory has been rewrited."};
inline constexpr std::u16string_view kCheckByEye = u"目視で確認すると安心です。";
inline constexpr JaEn kRewriteDone = {u"書き換え完了", u"Rewriting is finished."};
inline constexpr std::u16string_view kRestoring = u"復元中";
inline constexpr std::u16string_view kRestoreStopped = u"復元途中中止、内部エラー";
inline constexpr std::u16string_view kRestoreFinished = u"復元完了";
inline constexpr JaEn kRestored = {u"すべての値を元に戻しました。  ",
                                   u"All the values have been restored."};
inline constexpr JaEn kRestoreDone = {u"復元 完了", u"Restration is finished."};

/// Apply without a machine.
[[nodiscard]] std::u16string NoMachineAtApply();
/// The address above 6800 in main memory.
inline constexpr std::u16string_view kNoSuchAdrCaption = u"警告： 実在しないアドレスです。";
[[nodiscard]] std::u16string NoSuchAdrText(int address);
[[nodiscard]] std::u16string NoMachineAtWrite();
/// The address outside the stack area.
inline constexpr std::u16string_view kOutOfStackCaption = u"警告： スタックエリアの範囲外";
[[nodiscard]] std::u16string OutOfStackText(int address, int value);
[[nodiscard]] std::u16string NoMachineAtStackWrite();
[[nodiscard]] std::u16string StackWriteFailed(int result);
/// The address 65536 and above.
inline constexpr JaEn kBeyondMemoryCaption = {
    u"警告： 指定アドレスは存在しない", u"Warning!: There does not exist your specified address."};
[[nodiscard]] std::u16string BeyondMemoryText(int address, Language lang);
/// The snapshot and Restore All without a machine, and a refused stack cell.
inline constexpr std::u16string_view kNoMachineAtSave =
    u"Serious Error!\nNULL==MainForm->m\nSaveAllMemories(); RestoreMry!";
inline constexpr std::u16string_view kNoMachineAtRestore =
    u"Serious Error!\nNULL==MainForm->mm\nRestoreAllMry(); RestoreMry!";
[[nodiscard]] std::u16string RestoreStackFailed(int result, int cell);

} // namespace orvanta::rewrite_mry_texts
