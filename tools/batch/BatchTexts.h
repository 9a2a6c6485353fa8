#pragma once
// The lines orvanta-batch says in its own words, each wholly in the language --lang asks for:
// the usage, the refusals of a command line or a file, the notes of IN, the step limit and the
// failures of the standard streams. Each is UTF-8 and one line; the notes end with "\n".

#include "platform/SourceFile.h"
#include "platform/Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta::batch {

/// "usage: orvanta-batch [--lang ja|en] … FILE; …", the first line of the help and what follows
/// a refusal's reason; no line end.
[[nodiscard]] std::string UsageLine(Language lang);

/// What --help prints: the usage line, each option with what it does and its default, what a
/// run is, the exit codes and where the manual is; lines ended by "\n".
[[nodiscard]] std::string HelpText(Language lang);

/// "orvanta-batch (Orvanta) " + the project's version, what --version prints; no line end.
[[nodiscard]] std::string VersionLine();

/// Why a command line is refused.
enum class Refusal {
    UnknownOption,      ///< `what`: the option as written, without a value after "="
    AmbiguousOption,    ///< `what`: the option, then the options it may be, after a space
    NoValueTaken,       ///< `what`: the option that takes no value ("--run=1")
    BadLang,            ///< --lang without ja or en
    BadOffset,          ///< --offset without 0, 5 or 10
    BadMaxSteps,        ///< --max-steps without a count from 1 to 10^15
    BadDump,            ///< --dump without FROM-TO
    NoFile,             ///< no FILE
    TwoFiles,           ///< more than one FILE
    StdinAsFile,        ///< "-" as FILE: stdin is what IN reads
    MaxStepsWithoutRun, ///< a limit that nothing would obey
};

/// "orvanta-batch: " + the reason + the usage, one line without its end; in Japanese each of
/// the two ends with 「。」.
[[nodiscard]] std::string RefusalLine(Refusal why, std::string_view what, Language lang);

/// "orvanta-batch: cannot read 'FILE': " + the reason; one line without its end. A path that
/// cannot be opened gets the system's reason ("Not a directory"), one with nothing at it the
/// reading's own ("There is no file at this path.").
[[nodiscard]] std::string CannotReadLine(std::string_view file, const SourceFileError &error,
                                         Language lang);

/// Said once on stderr when IN finds standard input at its end.
[[nodiscard]] std::string InPastEndNote(Language lang);

/// Said once on stderr when IN reads a line longer than the machine keeps.
[[nodiscard]] std::string InLineCutNote(Language lang);

/// The stderr line when --max-steps ended the run after `steps` instructions.
[[nodiscard]] std::string StepLimitLine(std::int64_t steps, Language lang);

/// The stderr line when stdout could not be written; `sysError` the errno of the failure.
[[nodiscard]] std::string WriteFailedLine(int sysError, Language lang);

/// The stderr line when stdin could not be read; `sysError` the errno of the failure.
[[nodiscard]] std::string ReadFailedLine(int sysError, Language lang);

} // namespace orvanta::batch
