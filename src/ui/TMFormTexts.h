#pragma once
// The texts of the main window's start-up, close questions and controller fields.

#include <array>
#include <string_view>

namespace orvanta::mform_texts {

/// {Japanese, English}
using Pair = std::array<std::u16string_view, 2>;

extern const std::u16string_view kSetLanguageHead;
extern const std::u16string_view kSetLanguageTail;
extern const std::u16string_view kStartCaption;
extern const std::u16string_view kSampleJpn;
extern const std::u16string_view kSampleEnu;
extern const std::u16string_view kInitFieldsJpn;
extern const Pair kAskCloseRunning;
extern const Pair kAskSaveChanges;
extern const Pair kAskCaption;
extern const std::u16string_view kVersion;
/// The rights line the about boxes show.
extern const std::u16string_view kCopyright;

} // namespace orvanta::mform_texts
