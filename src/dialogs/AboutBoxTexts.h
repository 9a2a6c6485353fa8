#pragma once
// The texts of the three about boxes.

#include <array>
#include <string_view>

namespace orvanta::about_texts {

/// {Japanese, English}
using Pair = std::array<std::u16string_view, 2>;

extern const Pair kCaption;
extern const std::u16string_view kProductName;
extern const std::u16string_view kOrvanta;
extern const std::u16string_view kVersionPrefix;
/// The author's and the place's labels: the project, no person and no place.
extern const std::u16string_view kAuthor;
extern const std::u16string_view kPlace;
extern const std::u16string_view kOk;
extern const Pair kAuthorLabelHint;
extern const Pair kVersionLabelHint;
extern const Pair kMailSubject1;
extern const Pair kMailSubject;
extern const std::u16string_view kMailBody;
extern const std::u16string_view kMailerFailedHead;
extern const std::u16string_view kMailerFailedTail;
extern const std::u16string_view kIconTestText;
extern const std::u16string_view kIconTestTitle;

} // namespace orvanta::about_texts
