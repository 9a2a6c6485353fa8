#pragma once
// The texts of the main window's start-up, close questions, controller fields and the message
// grids' pop-up items.

#include "platform/Text.h"
#include "platform/UserFolder.h"
#include "platform/components/TextTable.h"

#include <array>
#include <span>
#include <string_view>

namespace orvanta::mform_texts {

extern const std::u16string_view kSetLanguageHead;
extern const std::u16string_view kSetLanguageTail;
extern const std::u16string_view kStartCaption;
/// The head of the caption with the file name.
extern const std::u16string_view kFileCaptionHead;
extern const std::u16string_view kSampleJpn;
extern const std::u16string_view kSampleEnu;
extern const std::u16string_view kInitFieldsJpn;
extern const JaEn kAskCloseRunning;
extern const JaEn kAskSaveChanges;
extern const JaEn kAskCaption;
extern const std::u16string_view kVersion;
/// The rights line the about boxes show.
extern const std::u16string_view kCopyright;
/// The box of a learner's folder that could not be made, or of a sample not copied into it:
/// what failed, the system's reason, and where the learner's files go meanwhile.
[[nodiscard]] std::u16string UserFolderTroubleText(const UserFolderMade &made, Language lang);

/// The message grids' pop-up items as the window is made, the design's English captions.
[[nodiscard]] std::span<const CaptionRow> GridMenuDesignTexts();
/// The warnings grid's item as a press on that grid writes it, in the window's language.
[[nodiscard]] std::span<const CaptionRow> MsgGridMenuTexts();
/// The errors grid's item as a press on that grid writes it, in the window's language.
[[nodiscard]] std::span<const CaptionRow> ErrorGridMenuTexts();

} // namespace orvanta::mform_texts
