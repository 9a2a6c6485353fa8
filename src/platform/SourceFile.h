#pragma once
// Source files: the one way a source text comes from the disk and goes back to it.
//
// Reading takes UTF-8 (a byte-order mark skipped), UTF-16 with a byte-order mark, or else the
// Shift_JIS of Windows (CP932) when the bytes are valid in it, so a file written on a Windows
// desktop opens with its Japanese comments and a later save keeps them. Lines end at LF, CR LF or
// a lone CR; a final line end starts no further line. What is not a source text (a NUL
// character, more than 1 MiB, bytes no encoding takes) is refused with the reason, as are a
// folder and a path that is missing or cannot be read.
//
// Writing is UTF-8 without a byte-order mark, "\n" after every line, into a temporary file in the
// target's folder that then replaces the target in one step: the file keeps its permissions, and
// a failure leaves the old file as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// The largest source file read, in bytes (1 MiB).
inline constexpr std::uintmax_t kMaxSourceFileBytes = std::uintmax_t{1} << 20;

/// The encoding a source file was read in.
enum class SourceEncoding { Utf8, Utf16LE, Utf16BE, Cp932 };

/// Why a file was not read or not written.
enum class SourceFileFault {
    None,
    NotFound,      ///< nothing at the path
    Folder,        ///< the path names a folder
    NotRegular,    ///< a device, a pipe or a socket
    Unreadable,    ///< opening or reading failed (no permission, an I/O error)
    TooLarge,      ///< more than kMaxSourceFileBytes
    NulByte,       ///< a NUL character: a binary file
    NoEncoding,    ///< neither UTF-8, UTF-16 with a byte-order mark nor CP932
    FolderMissing, ///< writing: the target's folder does not exist
    ReadOnly,      ///< writing: the file or its folder may not be written
    WriteFailed,   ///< writing: creating, writing or replacing failed (a full disk, an I/O error)
};

/// A refusal with what the reason names.
struct SourceFileError {
    SourceFileFault fault = SourceFileFault::None;
    int sysError = 0;        ///< errno of the call that failed; 0 when none did
    std::uintmax_t size = 0; ///< the size of a file too large, in bytes
    std::size_t line = 0;    ///< 1-based line of a NUL or of the first byte no encoding takes

    [[nodiscard]] bool Failed() const { return fault != SourceFileFault::None; }
};

/// What reading gave: the lines, or the refusal (then no lines).
struct SourceReadResult {
    std::vector<std::u16string> lines;
    SourceEncoding encoding = SourceEncoding::Utf8;
    SourceFileError error;

    [[nodiscard]] bool Ok() const { return !error.Failed(); }
};

class SourceFile {
public:
    /// Reads the file at `path` (UTF-16 text, as the window holds its file names).
    [[nodiscard]] static SourceReadResult Read(std::u16string_view path);
    /// Reads the file at a path in the system's own bytes (a command-line argument).
    [[nodiscard]] static SourceReadResult ReadNative(const std::string &path);

    /// The lines of a file's bytes, or why they are no source text (never NotFound and the
    /// like, which concern the path). The size limit is the caller's.
    [[nodiscard]] static SourceReadResult Decode(std::string_view bytes);

    /// The bytes written for `lines`: UTF-8, "\n" after every line.
    [[nodiscard]] static std::string Encode(const std::vector<std::u16string> &lines);

    /// Writes `lines` to `path`, replacing the file there; the fault None on success. A symbolic
    /// link stays and the file it names is replaced.
    [[nodiscard]] static SourceFileError Write(std::u16string_view path,
                                               const std::vector<std::u16string> &lines);
    [[nodiscard]] static SourceFileError WriteNative(const std::string &path,
                                                     const std::vector<std::u16string> &lines);
};

/// The reason of a refusal as one sentence, Japanese for `lang` 0, else English.
[[nodiscard]] std::u16string SourceFileReason(const SourceFileError &error, int lang);

/// The box text of a file that could not be read: the heading, the path and the reason on three
/// lines ("The file cannot be read as a source text:\n" + path + "\n" + reason).
[[nodiscard]] std::u16string SourceReadFailureText(std::u16string_view path,
                                                   const SourceFileError &error, int lang);

/// The box text of a file that could not be written ("The file cannot be written:\n" + path +
/// "\n" + reason).
[[nodiscard]] std::u16string SourceWriteFailureText(std::u16string_view path,
                                                    const SourceFileError &error, int lang);

} // namespace orvanta
