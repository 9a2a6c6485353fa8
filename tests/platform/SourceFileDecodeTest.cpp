// A source file's bytes as lines: the encodings taken, the line ends, and what is refused as no
// source text, with the line the reason names.
#include "support/SystemMessages.h"
#include "support/TestSupport.h"

#include "platform/SourceFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::u16string>;

// "; 日本語" and "①" in CP932, as a Windows editor saves them.
const std::string kCp932Comment = "; \x93\xFA\x96\x7B\x8C\xEA";
// The second byte, 0x40, is also ASCII '@', so the decoder has to take the two bytes as one pair.
// The character is one of those Windows adds to Shift_JIS.
const std::string kCp932Circled1 = "\x87\x40";

// UTF-16 code units of ASCII text as bytes, little or big endian.
std::string Utf16Bytes(std::string_view ascii, bool little) {
    std::string bytes;
    for (const char c : ascii) {
        // The braces pick the initializer-list constructor, which keeps the NUL as a char of its
        // own; a C string would stop at it. 'A' becomes 41 00 in little endian and 00 41 in big
        // endian. The high byte is fixed at zero, so the argument has to be ASCII.
        bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

// A line end closes the line before it and opens none after it: "A\n\n" is "A" and one empty line,
// and "A\nB" gives the same two lines as "A\nB\n". An empty file has no line at all, while a
// single "\n" has one empty line.
TEST(SourceFileDecode, TakesEachEncodingAndEachLineEnd) {
    struct Case {
        const char *name;
        std::string bytes;
        Lines lines;
        SourceEncoding encoding;
    };
    // Bytes that are valid UTF-8, plain ASCII among them, count as UTF-8; CP932 is expected just
    // where UTF-8 fails, as at the lone B1 of the half-width kana. In "A\r\r\nB" the first CR ends
    // "A" and the CR LF ends an empty line. The units D840 DC0B join to U+2000B. A literal is
    // split after \xBF because a following 'A' would be read as one more hex digit of the escape.
    const Case kCases[] = {
        {"Lf", "A\tSTART\n\tRET\n", {u"A\tSTART", u"\tRET"}, SourceEncoding::Utf8},
        {"CrLf", "A\r\nB\r\n", {u"A", u"B"}, SourceEncoding::Utf8},
        {"LoneCr", "A\rB\r", {u"A", u"B"}, SourceEncoding::Utf8},
        {"LoneCrInsideLfText", "A\rB\n", {u"A", u"B"}, SourceEncoding::Utf8},
        {"CrBeforeCrLf", "A\r\r\nB", {u"A", u"", u"B"}, SourceEncoding::Utf8},
        {"NoFinalEnd", "A\nB", {u"A", u"B"}, SourceEncoding::Utf8},
        {"EmptyLinesKept", "A\n\n\nB\n", {u"A", u"", u"", u"B"}, SourceEncoding::Utf8},
        {"LastEmptyLineKept", "A\n\n", {u"A", u""}, SourceEncoding::Utf8},
        {"OnlyALineEnd", "\n", {u""}, SourceEncoding::Utf8},
        {"Empty", "", {}, SourceEncoding::Utf8},
        {"Utf8MarkSkipped",
         "\xEF\xBB\xBF"
         "A\n",
         {u"A"},
         SourceEncoding::Utf8},
        {"Utf8Japanese",
         "\xE3\x81\x82 \xEF\xBC\xAC\xEF\xBC\xA4\n",
         {u"あ ＬＤ"},
         SourceEncoding::Utf8},
        {"Utf16LeWithMark",
         "\xFF\xFE"s + Utf16Bytes("A\rB\r\nC", true),
         {u"A", u"B", u"C"},
         SourceEncoding::Utf16LE},
        {"Utf16BeWithMark",
         "\xFE\xFF"s + Utf16Bytes("A\nB\n", false),
         {u"A", u"B"},
         SourceEncoding::Utf16BE},
        {"Utf16SurrogatePair",
         "\xFF\xFE\x40\xD8\x0B\xDC",
         {u"\U0002000B"},
         SourceEncoding::Utf16LE},
        {"Cp932CommentCrLf",
         kCp932Comment + "\r\n\tRET\r\n",
         {u"; 日本語", u"\tRET"},
         SourceEncoding::Cp932},
        {"Cp932WindowsOnlyCharacter", kCp932Circled1 + "\n", {u"①"}, SourceEncoding::Cp932},
        {"Cp932BackslashAndHalfWidthKana", "\\~\xB1\n", {u"\\~ｱ"}, SourceEncoding::Cp932},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const SourceReadResult r = SourceFile::Decode(c.bytes);
        // A refused case ends the whole test here, since its lines and format would have nothing
        // to compare. The cast lets the fault print as a number.
        ASSERT_TRUE(r.Ok()) << static_cast<int>(r.error.fault);
        EXPECT_EQ(r.lines, c.lines);
        EXPECT_EQ(r.format.encoding, c.encoding);
    }
}

TEST(SourceFileDecode, RefusesWhatIsNoTextNamingTheLine) {
    struct Case {
        const char *name;
        std::string bytes;
        SourceFileFault fault;
        std::size_t line;
    };
    const std::string cp932Lines = kCp932Comment + "\r\n" + kCp932Comment + "\r\n";
    const Case kCases[] = {
        {"NulInUtf8", "A\nB\0C\n"s, SourceFileFault::NulByte, 2},
        {"NulBeforeBadBytes", "\xFF\r\0"s, SourceFileFault::NulByte, 2},
        {"NulInUtf16", "\xFF\xFE"s + Utf16Bytes("A\rB", true) + "\0\0"s, SourceFileFault::NulByte,
         2},
        {"ByteNoEncodingTakes",
         "A\xFF"
         "B\n",
         SourceFileFault::NoEncoding, 1},
        {"BadByteOnLineThree", "A\nB\r\n\x80\n", SourceFileFault::NoEncoding, 3},
        // UTF-8 breaks on line 1, CP932 only on line 3: the farther one is named.
        {"Cp932BrokenLater", cp932Lines + "\xFF", SourceFileFault::NoEncoding, 3},
        {"Utf8MarkThenCp932", "\xEF\xBB\xBF" + kCp932Comment, SourceFileFault::NoEncoding, 1},
        {"Utf16OddLength", "\xFF\xFE"s + Utf16Bytes("A\nB", true) + "C",
         SourceFileFault::NoEncoding, 2},
        {"Utf16LoneSurrogate",
         "\xFF\xFE"
         "A\0\n\0\x00\xDC"s,
         SourceFileFault::NoEncoding, 2},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const SourceReadResult r = SourceFile::Decode(c.bytes);
        EXPECT_EQ(r.error.fault, c.fault);
        EXPECT_EQ(r.error.line, c.line);
        EXPECT_TRUE(r.lines.empty());
    }
}

// Without a mark, the side on which the NUL bytes lie tells the byte order: ASCII text has them at
// odd offsets in little endian and at even offsets in big endian. Text that looks like UTF-16 but
// does not decode gets Utf16NoMark, so that it is not reported as a binary file.
TEST(SourceFileDecode, ReadsUtf16WithoutAMarkByItsNulBytesAndNeverCallsItBinary) {
    struct Case {
        const char *name;
        std::string bytes;
        SourceFileFault fault;
        Lines lines;
        SourceEncoding encoding;
        std::size_t line;
    };
    // "; 日本" after ASCII: the Japanese units have no NUL byte, U+4E00 has one on the other side.
    const std::string jaLe = "\x3B\0\x20\0\xE5\x65\x2C\x67\x00\x4E"s;
    // The same units with their bytes swapped. With "\tRET\n" in front, seven NUL bytes lie at
    // even offsets and one, from U+4E00, at an odd offset, so the decoder may not demand that all
    // of them lie on one side.
    const std::string jaBe = "\0\x3B\0\x20\x65\xE5\x67\x2C\x4E\x00"s;
    const Case kCases[] = {
        {"Le",
         Utf16Bytes("A\tSTART\r\n\tRET\r\n", true),
         SourceFileFault::None,
         {u"A\tSTART", u"\tRET"},
         SourceEncoding::Utf16LE,
         0},
        {"Be",
         Utf16Bytes("A\tSTART\n\tRET\n", false),
         SourceFileFault::None,
         {u"A\tSTART", u"\tRET"},
         SourceEncoding::Utf16BE,
         0},
        {"LeJapanese",
         Utf16Bytes("\tRET\n", true) + jaLe,
         SourceFileFault::None,
         {u"\tRET", u"; 日本一"},
         SourceEncoding::Utf16LE,
         0},
        {"BeJapanese",
         Utf16Bytes("\tRET\n", false) + jaBe,
         SourceFileFault::None,
         {u"\tRET", u"; 日本一"},
         SourceEncoding::Utf16BE,
         0},
        {"LeWithANulCharacter",
         Utf16Bytes("A\nB\n", true) + "\0\0"s + Utf16Bytes("C\n", true),
         SourceFileFault::Utf16NoMark,
         {},
         SourceEncoding::Utf8,
         3},
        {"BeOddLength",
         Utf16Bytes("A\nB\n", false) + "\0"s,
         SourceFileFault::Utf16NoMark,
         {},
         SourceEncoding::Utf8,
         3},
        // NUL bytes on both sides, or too few of them: no text at all.
        {"Binary",
         "\x01\0\0\x02\0\0\x7F\0"s,
         SourceFileFault::NulByte,
         {},
         SourceEncoding::Utf8,
         1},
        {"OneNulInUtf8",
         "MAIN\tSTART\n\0\tRET\n"s,
         SourceFileFault::NulByte,
         {},
         SourceEncoding::Utf8,
         2},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const SourceReadResult r = SourceFile::Decode(c.bytes);
        EXPECT_EQ(r.error.fault, c.fault);
        EXPECT_EQ(r.lines, c.lines);
        // Accepted rows are checked for their encoding and refused rows for their line. The Utf8
        // in a refused row and the 0 in an accepted one only fill the field and are not compared.
        if (c.fault == SourceFileFault::None) {
            EXPECT_EQ(r.format.encoding, c.encoding);
            // The format has to record that there was no mark, or a save would put two bytes in
            // front of the text that the file did not have.
            EXPECT_FALSE(r.format.byteOrderMark);
        } else {
            EXPECT_EQ(r.error.line, c.line);
        }
    }
}

// Lines alone cannot restore a file, since they hold neither the mark, nor the kind of line end,
// nor whether the last line was closed. Decode notes these in the format, and Encode, given the
// lines and that format, has to return the very bytes that were read.
TEST(SourceFileFormat, AFileWrittenInTheFormatItWasReadInKeepsItsBytes) {
    struct Case {
        const char *name;
        std::string bytes;
        SourceFormat format;
    };
    using enum SourceEncoding;
    using enum SourceLineEnd;
    // A format lists the encoding, the mark, the line end and whether the last line is closed. It
    // has room for one kind of line end, and each row keeps to one. With no line end to go by,
    // "A\nB" aside, the empty file and the lone mark get Lf and true; having no lines, they are
    // still written back without a line end.
    const Case kCases[] = {
        {"Utf8Lf", "A\tSTART\n; \xE6\x97\xA5\n", {Utf8, false, Lf, true}},
        {"Utf8MarkCrLf",
         "\xEF\xBB\xBF"
         "A\r\n\r\nB\r\n",
         {Utf8, true, CrLf, true}},
        {"Utf8NoFinalEnd", "A\nB", {Utf8, false, Lf, false}},
        {"Utf8LoneCr", "A\rB\r", {Utf8, false, Cr, true}},
        {"Utf8MarkOnly", "\xEF\xBB\xBF", {Utf8, true, Lf, true}},
        {"Empty", "", {Utf8, false, Lf, true}},
        {"Cp932CrLf",
         kCp932Comment + "\r\n" + kCp932Circled1 + "\tRET\r\n",
         {Cp932, false, CrLf, true}},
        {"Cp932BackslashAndKana", "\\~\xB1\n", {Cp932, false, Lf, true}},
        {"Utf16LeMarkCrLf",
         "\xFF\xFE"s + Utf16Bytes("A\r\nB\r\n", true),
         {Utf16LE, true, CrLf, true}},
        {"Utf16BeMark", "\xFE\xFF"s + Utf16Bytes("A\nB", false), {Utf16BE, true, Lf, false}},
        {"Utf16LeNoMark", Utf16Bytes("A\r\nB\r\n", true), {Utf16LE, false, CrLf, true}},
        {"Utf16BeNoMark", Utf16Bytes("A\nB\n", false), {Utf16BE, false, Lf, true}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const SourceReadResult r = SourceFile::Decode(c.bytes);
        ASSERT_TRUE(r.Ok()) << static_cast<int>(r.error.fault);
        EXPECT_EQ(r.format, c.format);
        std::string written;
        // This Encode returns the error and puts the bytes into its last argument, so the refusal
        // is checked before the bytes are compared.
        EXPECT_FALSE(SourceFile::Encode(r.lines, r.format, written).Failed());
        EXPECT_EQ(written, c.bytes);
    }
}

// Encode has to name the first character it cannot write by its line, counted from 1, and by its
// whole code point. The emoji is two UTF-16 units, D83D DE42, but is reported as the single
// character U+1F642.
TEST(SourceFileFormat, ACharacterCp932LacksIsRefusedWithItsLineAndNoBytes) {
    struct Case {
        const char *name;
        Lines lines;
        std::size_t line;
        char32_t character;
    };
    const Case kCases[] = {
        {"Emoji", {u"MAIN\tSTART", u"; ok 日本", u"; 🙂 here"}, 3, U'🙂'},
        {"Hangul", {u"; 한"}, 1, U'한'},
        // The wave dash of other systems, which the converter would turn into another character.
        {"WaveDash", {u"", u"; 10\u301C20"}, 2, U'\u301C'},
    };
    SourceFormat cp932;
    cp932.encoding = SourceEncoding::Cp932;
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Starts with old text, so that the check for an empty string below proves the refusal
        // clears it. In the Emoji case two lines could be encoded before the third fails, and they
        // must not be left here as a partial result.
        std::string bytes = "old";
        const SourceFileError e = SourceFile::Encode(c.lines, cp932, bytes);
        EXPECT_EQ(e.fault, SourceFileFault::Unencodable);
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.character, c.character);
        EXPECT_EQ(bytes, "");
    }
    // The error is built by hand, so the sentence is tested apart from Encode. It has to show the
    // character itself and its code point in hexadecimal, as some characters look alike or have no
    // glyph in the font.
    SourceFileError e;
    e.fault = SourceFileFault::Unencodable;
    e.line = 3;
    e.character = U'🙂';
    EXPECT_EQ(SourceFileReason(e, Language::English),
              u"Line 3 holds the character \u201C🙂\u201D (U+1F642), which "
              u"Shift_JIS (CP932), the file's encoding, cannot hold.");
    EXPECT_EQ(SourceFileReason(e, Language::Japanese),
              u"3 行目の文字「🙂」（U+1F642）は、このファイルの文字コード "
              u"Shift_JIS（CP932）では表せません。");
}

// Encode without a format writes UTF-8 with no mark and closes the last line too.
TEST(SourceFileEncode, WritesUtf8WithALineFeedAfterEveryLine) {
    EXPECT_EQ(SourceFile::Encode({u"MAIN\tSTART", u"", u"; 日本語"}),
              "MAIN\tSTART\n\n; \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n");
    // One empty line and no lines stay different in the bytes, "\n" against "", just as Decode
    // tells them apart.
    EXPECT_EQ(SourceFile::Encode({u""}), "\n");
    EXPECT_EQ(SourceFile::Encode({}), "");
}

TEST(SourceFileReason, EveryFaultHasItsOwnSentenceInBothLanguages) {
    // The list is kept by hand: a fault added to the enum is tested here only once it is entered.
    // None is left out, as it is no failure.
    const SourceFileFault kFaults[] = {
        SourceFileFault::NotFound,    SourceFileFault::Folder,        SourceFileFault::NotRegular,
        SourceFileFault::Unreadable,  SourceFileFault::TooLarge,      SourceFileFault::NulByte,
        SourceFileFault::NoEncoding,  SourceFileFault::FolderMissing, SourceFileFault::ReadOnly,
        SourceFileFault::WriteFailed, SourceFileFault::Utf16NoMark,   SourceFileFault::Unencodable,
        SourceFileFault::FileInPath,
    };
    for (const Language lang : {Language::Japanese, Language::English}) {
        // Starts empty for each language, so a sentence is compared only with others in its own
        // language.
        std::vector<std::u16string> seen;
        for (const SourceFileFault fault : kFaults) {
            // Only the fault is set, so the sentences have to differ by their wording and not by a
            // line, size or system error.
            SourceFileError e;
            e.fault = fault;
            const std::u16string reason = SourceFileReason(e, lang);
            SCOPED_TRACE(U16ToUtf8(reason));
            EXPECT_FALSE(reason.empty());
            // Counted before the sentence is added, or it would find itself.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), reason), 0);
            seen.push_back(reason);
        }
    }
}

// A box text has three parts, each starting on a new line: what failed, the path as given, and the
// sentence SourceFileReason gives for the error. Reading and writing differ in the first part.
TEST(SourceFileReason, BoxTextsNameThePathAndTheReason) {
    SourceFileError nul;
    nul.fault = SourceFileFault::NulByte;
    nul.line = 7;
    EXPECT_EQ(SourceReadFailureText(u"/w/SRC/bin.txt", nul, Language::English),
              u"The file cannot be read as a source text:\n/w/SRC/bin.txt\n"
              u"Line 7 holds a NUL character: this is a binary file, not a text file.");
    EXPECT_EQ(SourceReadFailureText(u"/w/SRC/bin.txt", nul, Language::Japanese),
              u"ソースファイルとして読み込めません：\n/w/SRC/bin.txt\n"
              u"7 行目に NUL 文字があります。テキストではなくバイナリファイルです。");

    SourceFileError large;
    large.fault = SourceFileFault::TooLarge;
    large.size = 2097152;
    EXPECT_EQ(SourceFileReason(large, Language::English),
              u"The file is larger than 1 MiB (2097152 bytes), too large for a source text.");

    SourceFileError missing;
    missing.fault = SourceFileFault::FolderMissing;
    // The system error is set, yet the expected text has no words for it in brackets: "The folder
    // does not exist" already says what ENOENT would.
    missing.sysError = ENOENT;
    EXPECT_EQ(SourceWriteFailureText(u"/w/gone/a.txt", missing, Language::English),
              u"The file cannot be written:\n/w/gone/a.txt\nThe folder does not exist.");
    // Fourteen UTF-16 units are the heading's thirteen characters and its line feed, so only the
    // heading is compared.
    EXPECT_EQ(SourceWriteFailureText(u"/w/gone/a.txt", missing, Language::Japanese).substr(0, 14),
              u"ファイルに書き込めません：\n");
}

// The system's errors in a box speak the box's language even where the desktop's own messages
// speak the other one; an error without words of ours stays in the system's English.
TEST(SystemErrorWords, SpeakTheAskedLanguageWhateverTheSystemsMessagesSpeak) {
    struct Case {
        const char *name;
        int sysError;
        const char *ja;
        const char16_t *en;
    };
    // clang-format off
    const Case kCases[] = {
        {"AccessDenied", EACCES,     "アクセスが許可されていません",       u"Permission denied"},
        {"ReadOnlyDisk", EROFS,      "読み取り専用のファイルシステムです", u"Read-only file system"},
        {"DiskFull",     ENOSPC,     "ディスクに空きがありません",         u"No space left on device"},
        {"Folder",       EISDIR,     "フォルダです",                     u"Is a directory"},
        {"NoWordsOfOurs", EOPNOTSUPP, "Operation not supported",           u"Operation not supported"},
    };
    // clang-format on
    for (const char *messages : {"ja", "en"}) {
        // Declared inside the loop so that it lasts for one round: every check below runs once
        // with it set to Japanese and once to English, against the same expected words.
        const test::SystemMessagesIn desktop(messages);
        for (const Case &c : kCases) {
            SCOPED_TRACE(std::string(c.name) + " with the system's messages in " + messages);
            EXPECT_EQ(SystemErrorWords(c.sysError, Language::Japanese), test::U(c.ja));
            EXPECT_EQ(SystemErrorWords(c.sysError, Language::English), c.en);
        }
        // The same rule is checked once more inside a whole sentence, where the system's words
        // stand in brackets within ours.
        SourceFileError unreadable;
        unreadable.fault = SourceFileFault::Unreadable;
        unreadable.sysError = EACCES;
        EXPECT_EQ(SourceFileReason(unreadable, Language::Japanese),
                  test::U("ファイルを開くか読み込むときにエラーが発生しました（アクセスが許可されて"
                          "いません）。"));
        EXPECT_EQ(SourceFileReason(unreadable, Language::English),
                  u"The file cannot be opened or read (Permission denied).");
    }
}

// The system's reason explains the sentence it follows, before that sentence's full stop, and a
// refusal that the reason already explains does not say the same thing twice.
TEST(SourceFileReason, TheSystemsReasonStandsInTheSentenceItExplains) {
    struct Case {
        const char *name;
        SourceFileFault fault;
        int sysError;
        const char *ja;
        const char16_t *en;
    };
    // The brackets come before the Japanese full stop, and in the English WriteFailed sentence
    // before the semicolon, after the clause they explain. EACCES and EROFS share the fault
    // ReadOnly and differ only in the brackets. A system error of 0 means there is none, and the
    // brackets go with it.
    const Case kCases[] = {
        {"Unreadable", SourceFileFault::Unreadable, EACCES,
         "ファイルを開くか読み込むときにエラーが発生しました（アクセスが許可されていません）。",
         u"The file cannot be opened or read (Permission denied)."},
        {"ReadOnly", SourceFileFault::ReadOnly, EACCES,
         "ファイルまたはフォルダに書き込めません（アクセスが許可されていません）。",
         u"The file or its folder cannot be written to (Permission denied)."},
        {"ReadOnlyDisk", SourceFileFault::ReadOnly, EROFS,
         "ファイルまたはフォルダに書き込めません（読み取り専用のファイルシステムです）。",
         u"The file or its folder cannot be written to (Read-only file system)."},
        {"DiskFull", SourceFileFault::WriteFailed, ENOSPC,
         "書き込みに失敗しました（ディスクに空きがありません）。元のファイルは変更されていません。",
         u"Writing failed (No space left on device); the file on the disk is as it was."},
        {"NoSystemReason", SourceFileFault::WriteFailed, 0,
         "書き込みに失敗しました。元のファイルは変更されていません。",
         u"Writing failed; the file on the disk is as it was."},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        SourceFileError error;
        error.fault = c.fault;
        error.sysError = c.sysError;
        EXPECT_EQ(SourceFileReason(error, Language::Japanese), test::U(c.ja));
        EXPECT_EQ(SourceFileReason(error, Language::English), c.en);
    }
}

} // namespace
} // namespace orvanta
