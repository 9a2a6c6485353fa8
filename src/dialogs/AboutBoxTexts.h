#pragma once
// The texts of the three about boxes.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <array>
#include <span>
#include <string_view>

namespace orvanta::about_texts {

extern const JaEn kCaption;
extern const std::u16string_view kProductName;
extern const std::u16string_view kOrvanta;
extern const std::u16string_view kVersionPrefix;
/// The author's and the place's labels: the project, no person and no place.
extern const std::u16string_view kAuthor;
extern const std::u16string_view kPlace;
extern const std::u16string_view kOk;
extern const JaEn kMailSubject1;
extern const JaEn kMailSubject;
extern const std::u16string_view kMailBody;
extern const std::u16string_view kMailerFailedHead;
extern const std::u16string_view kMailerFailedTail;
extern const std::u16string_view kIconTestText;
extern const std::u16string_view kIconTestTitle;

/// The frame's design, written as each box is made: OK, the same in both languages.
[[nodiscard]] std::span<const CaptionRow> FrameTexts();
/// The caption AboutBox writes as it is shown.
[[nodiscard]] std::span<const CaptionRow> AboutBoxTexts();
/// The caption AboutBoxGA writes as it is made.
[[nodiscard]] std::span<const CaptionRow> AboutBoxGATexts();
/// The texts AboutBox1 writes as it is made: the author's and the version's hints, its caption
/// and, in English only, the author's caption again.
[[nodiscard]] std::span<const CaptionRow> AboutBox1Texts();

} // namespace orvanta::about_texts
