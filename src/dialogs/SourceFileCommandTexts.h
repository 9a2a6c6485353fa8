#pragma once
// The texts of the file commands: the save and machine questions, the new files' names, the open
// and save-as dialogs, and the messages of the recent-file list.

#include "platform/Text.h"

#include <array>
#include <string_view>

namespace orvanta::file_texts {

/// File New's and the template's question about a modified text, and their captions.
extern const JaEn kAskSaveAtNew;
extern const JaEn kAskSaveAtNewCaption;
extern const JaEn kAskSaveAtTemplateCaption;
/// The controller's questions: a running machine, a modified text.
extern const JaEn kAskKExit;
extern const JaEn kAskKExitCaption;
extern const JaEn kAskSaveModified;
extern const JaEn kAskSaveModifiedCaption;
/// A text its file's encoding cannot hold: after the path and the reason, the offer of UTF-8.
extern const JaEn kAskUtf8Instead;
extern const JaEn kAskUtf8InsteadCaption;

/// The folder of the sources below the current folder, with its separators.
extern const std::u16string_view kSrcFolder;
/// File New's name in the sources' folder, and the controller's last file below the current
/// folder.
extern const JaEn kUntitled;
extern const std::u16string_view kUntitledLast;
/// The template's file: its stem and suffix ("NewProgram(2).txt" when the first holds work).
extern const std::u16string_view kNewProgramStem;
extern const std::u16string_view kSourceSuffix;
/// What the caption and the status bar say beside the template's file.
extern const std::u16string_view kTemplateCaptionText;
extern const std::u16string_view kTemplateNote;
extern const std::u16string_view kTemplateNoteGap;

/// The open and save-as dialogs (Japanese in both languages).
extern const std::u16string_view kOpenTitle;
extern const std::u16string_view kOpenFilter;
extern const std::u16string_view kSaveAsFilter;
extern const std::u16string_view kDefaultSuffix;

/// A name to save under that holds a character no box shows (a tab, a line break): refused.
extern const JaEn kNameHoldsControlCharacter;

/// A file to open that is not there: the head, the folder, then the name.
extern const std::u16string_view kNotFoundThere;
extern const std::u16string_view kNotFoundName;
extern const std::u16string_view kNotFoundTail;
/// A recent file that is not there any more.
extern const JaEn kRecentMissing;
extern const std::u16string_view kRecentEmpty;
/// What a missing key of the recent list reads as.
extern const std::u16string_view kRecentReadDefault;

} // namespace orvanta::file_texts
