#pragma once
// The texts of find in files: the dialog's captions and hints, its messages, and the result
// window's texts, in both languages.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <array>
#include <span>
#include <string_view>

namespace orvanta::find_texts {

/// The dialog's captions and hints (each hint has only its long part), component by component.
[[nodiscard]] std::span<const CaptionRow> FormTexts();

inline constexpr std::u16string_view kOk = u"O&K";
inline constexpr std::u16string_view kCancel = u"&Cancel";
inline constexpr std::u16string_view kHelp = u"&Help";
inline constexpr std::u16string_view kClose = u"&Close";

// ---- messages -----------------------------------------------------------------------------------

/// The folder chooser was cancelled (both languages).
extern const std::u16string_view kNoDirChosen;
inline constexpr std::u16string_view kNoDirChosenCaption = u"インポートの中止";
/// The title of the folder chooser.
extern const JaEn kSelectDirTitle;

/// No such folder; the folder follows.
inline constexpr std::u16string_view kNoFolderByName = u"Error: The folder does not exist.\n";
inline constexpr std::u16string_view kNoFolderByString = u"Error1:\nThe folder does not exist.\n";

/// No file in the tree.
extern const JaEn kEmptyByName;
extern const JaEn kEmptyByString;
inline constexpr std::u16string_view kEmptyCaption = u"ファイルがないので中止します。";
extern const JaEn kEmptyByStringCaption;

/// No file name holds the part: the text before the edit's text, between it and the folder, and
/// after the folder.
extern const JaEn kNoNameBefore;
extern const JaEn kNoNameMiddle;
extern const JaEn kNoNameAfter;

/// No file holds the string: before the string, between it and the folder, after the folder.
extern const JaEn kNoStringBefore;
extern const JaEn kNoStringMiddle;
extern const JaEn kNoStringAfter;

/// Neither search kind chosen.
extern const std::u16string_view kNoSearchKind;

// ---- the result window --------------------------------------------------------------------------

/// The result window's design: Japanese rows only.
[[nodiscard]] std::span<const CaptionRow> ResultDesignTexts();
/// The result window's texts written as it is created: the advice in both languages, the
/// window's own caption in English only.
[[nodiscard]] std::span<const CaptionRow> ResultCreatedTexts();
inline constexpr std::u16string_view kHeaderNr = u"Nr.";
inline constexpr std::u16string_view kHeaderFilename = u"Filename";
inline constexpr std::u16string_view kHeaderPath = u"Full Path of the file";
/// The count of hits: English one, English several (before and after the number), Japanese.
inline constexpr std::u16string_view kCountOneBefore = u"There is ";
inline constexpr std::u16string_view kCountOneAfter = u" file matched.";
inline constexpr std::u16string_view kCountBefore = u"There are ";
inline constexpr std::u16string_view kCountAfter = u" files matched.";
inline constexpr std::u16string_view kCountJapaneseAfter = u" 個の該当ファイルがありました。";
/// A hit that could not be opened.
extern const std::u16string_view kOpenFailed;

} // namespace orvanta::find_texts
