#pragma once
// Source files: the one way a source text comes from the disk and goes back to it.
//
// Reading takes UTF-8 (a byte-order mark skipped), UTF-16 with a byte-order mark, UTF-16 without
// one when its NUL bytes say so (every other byte of mostly ASCII text), or else the Shift_JIS of
// Windows (CP932) when the bytes are valid in it, so a file written on a Windows desktop opens
// with its Japanese comments. Lines end at LF, CR LF or a lone CR; a final line end starts no
// further line. What is not a source text (a NUL character, more than 1 MiB, bytes no encoding
// takes) is refused with the reason, as are a folder and a path that is missing or cannot be read.
//
// Reading also tells the file's format (encoding, byte-order mark, line end), and writing gives a
// text back in a format: a file saved in the format it was read in keeps the bytes of every line
// the learner did not change, so the learner's other tools still read it. A new file is UTF-8
// without a byte-order mark, "\n" after every line. A text the format's encoding cannot hold is
// refused, never written lossily. Writing goes into a temporary file in the target's folder that
// then replaces the target in one step: the file keeps its permissions, and a failure leaves the
// old file as it was.

#include "platform/Text.h"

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

/// The line end of a file: the first one found decides for a file that mixes them.
enum class SourceLineEnd { Lf, CrLf, Cr };

/// How a text lies in a file's bytes: what reading found and what writing gives back. The default
/// is a new file's: UTF-8 without a byte-order mark, LF after every line.
struct SourceFormat {
    SourceEncoding encoding = SourceEncoding::Utf8;
    bool byteOrderMark = false;
    SourceLineEnd lineEnd = SourceLineEnd::Lf;
    bool finalLineEnd = true; ///< the last line is followed by a line end

    bool operator==(const SourceFormat &) const = default;
};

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
    Utf16NoMark,   ///< looks like UTF-16 without a byte-order mark but does not read as UTF-16
    FolderMissing, ///< writing: the target's folder does not exist
    FileInPath,    ///< writing: a file stands where the target's path needs a folder
    ReadOnly,      ///< writing: the file or its folder cannot be written to
    WriteFailed,   ///< writing: creating, writing or replacing failed (a full disk, an I/O error)
    Unencodable,   ///< writing: the format's encoding has no bytes for a character of the text
};

/// A refusal with what the reason names.
struct SourceFileError {
    SourceFileFault fault = SourceFileFault::None;
    int sysError = 0;         ///< errno of the call that failed; 0 when none did
    std::uintmax_t size = 0;  ///< the size of a file too large, in bytes; 0 when the system
                              ///< does not tell it (a file of /proc)
    std::size_t line = 0;     ///< 1-based line of a NUL, of the first byte no encoding takes or
                              ///< of the first character the encoding cannot hold
    char32_t character = 0;   ///< Unencodable: that character
    std::u16string notFolder; ///< FileInPath: the file standing where a folder should

    [[nodiscard]] bool Failed() const { return fault != SourceFileFault::None; }
};

/// What reading gave: the lines, or the refusal (then no lines).
struct SourceReadResult {
    std::vector<std::u16string> lines;
    SourceFormat format;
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

    /// The bytes of a new file for `lines`: UTF-8, "\n" after every line.
    [[nodiscard]] static std::string Encode(const std::vector<std::u16string> &lines);
    /// The bytes for `lines` in `format`; the fault Unencodable (no bytes) when its encoding
    /// cannot hold a character of them.
    [[nodiscard]] static SourceFileError Encode(const std::vector<std::u16string> &lines,
                                                const SourceFormat &format, std::string &bytes);

    /// Writes `lines` to `path` in `format`, replacing the file there; the fault None on
    /// success. A symbolic link stays and the file it names is replaced. A file without any
    /// write permission is refused by its mode, even for a user whom the system lets write it.
    [[nodiscard]] static SourceFileError Write(std::u16string_view path,
                                               const std::vector<std::u16string> &lines,
                                               const SourceFormat &format = {});
    [[nodiscard]] static SourceFileError WriteNative(const std::string &path,
                                                     const std::vector<std::u16string> &lines,
                                                     const SourceFormat &format = {});
};

/// The system's error `sysError` (an errno) in words of `lang`, without a full stop: the boxes
/// speak one language whatever language the desktop's own messages speak. An error the table
/// does not know is given in the system's English words.
[[nodiscard]] std::u16string SystemErrorWords(int sysError, Language lang);

/// The reason of a refusal as one sentence in the language `lang`.
[[nodiscard]] std::u16string SourceFileReason(const SourceFileError &error, Language lang);

/// The box text of a file that could not be read: the heading, the path and the reason on three
/// lines ("The file cannot be read as a source text:\n" + path + "\n" + reason).
[[nodiscard]] std::u16string SourceReadFailureText(std::u16string_view path,
                                                   const SourceFileError &error, Language lang);

/// The box text of a file that could not be written ("The file cannot be written:\n" + path +
/// "\n" + reason).
[[nodiscard]] std::u16string SourceWriteFailureText(std::u16string_view path,
                                                    const SourceFileError &error, Language lang);

} // namespace orvanta
