#pragma once
// Texts of file reading and of the line copy into BD, as {ja, en} lines. Marks: {n} a line
// count, {k} a 1-based line number, {L} a line's length.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

namespace orvanta::filein_texts {

/// More lines than the assembler reads; unindented, the first line after the memo head.
extern const JaEnLines kTooManyLines;
/// A line over 100 characters: the head after the line word (Japanese) or colon (English) ...
extern const JaEn kLongLineHead;
/// ... and the indented lines below it.
extern const JaEnLines kLongLine;
/// A line the Assemble command cut after its 99th character: the head after the line word
/// (Japanese) or colon (English) ...
extern const JaEn kLineCutHead;
/// ... and the indented lines below it: where the reading stopped ...
extern const JaEnLines kLineCut;
/// ... why a character constant still open at the cut reads as unclosed (only then) ...
extern const JaEnLines kLineCutConstant;
/// ... and what to do.
extern const JaEnLines kLineCutShorten;
/// A source of nothing but blanks, tabs and comments; unindented, the error head included.
extern const JaEnLines kEmptySource;

} // namespace orvanta::filein_texts
