#pragma once
// File reading: the prepared source list of the main window into the frame checker's line
// table, with the limits of 330 lines and 100 characters a line.

namespace orvanta {

class TTakePrgOut;
class TBasicData;

/// Result of FileIn.
enum class FileInResult : int { Read = 0, TooManyLines = 1, AlreadyRead = 99 };

/// Reads the main window's prepared source list (MainFormHost::GetMslNtab) once per action.
/// A second call in the same action shows tpo's messages in the message grid and returns 99.
/// More than 330 lines: a note in tpo's language, one error on tpo, nothing read, 1. Otherwise
/// the lines (a note for each over 100 characters, cut to 100; a note for each that the
/// preparation cut after its 99th character, naming the column) become tpo's line table; tpo's
/// and bd's line counts are set; 0.
int FileIn(TTakePrgOut &tpo, TBasicData &bd);

/// The most lines a source file may hold.
inline constexpr int kMaxSrcLines = 330;
/// The most characters of a line that file reading keeps.
inline constexpr int kMaxLineChars = 100;

} // namespace orvanta
