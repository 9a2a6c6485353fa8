// The reasons of the source-file refusals and the box texts around them, in both languages, and
// the system's errors in words of either language: the one table of why a file failed, which the
// settings file's boxes read too.

#include "platform/SourceFile.h"
#include "platform/SystemErrorNaming.h"

#include "platform/Text.h"

#include <array>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>

namespace orvanta {

namespace {

struct SystemErrorRow {
    int sysError;
    JaEn words;
};

// The errors a file's reading, writing or replacing meets, and a standard stream's, in both
// languages. The English words
// are the system's own in its C locale, so that an error this table lacks reads the same way.
// clang-format off
constexpr std::array kSystemErrors{
    SystemErrorRow{EACCES,       {u"アクセスが許可されていません", u"Permission denied"}},
    SystemErrorRow{EPERM,        {u"操作が許可されていません", u"Operation not permitted"}},
    SystemErrorRow{EROFS,        {u"読み取り専用のファイルシステムです", u"Read-only file system"}},
    SystemErrorRow{ENOSPC,       {u"ディスクに空きがありません", u"No space left on device"}},
    SystemErrorRow{EDQUOT,       {u"ディスクの使用量の上限を超えています", u"Disk quota exceeded"}},
    SystemErrorRow{EFBIG,        {u"ファイルが大きすぎます", u"File too large"}},
    SystemErrorRow{EIO,          {u"入出力エラーです", u"Input/output error"}},
    SystemErrorRow{ENOENT,       {u"そのようなファイルやフォルダはありません", u"No such file or directory"}},
    SystemErrorRow{ENOTDIR,      {u"フォルダではありません", u"Not a directory"}},
    SystemErrorRow{EISDIR,       {u"フォルダです", u"Is a directory"}},
    SystemErrorRow{EEXIST,       {u"ファイルがすでにあります", u"File exists"}},
    SystemErrorRow{ENAMETOOLONG, {u"ファイル名が長すぎます", u"File name too long"}},
    SystemErrorRow{ELOOP,        {u"シンボリックリンクの段数が多すぎます", u"Too many levels of symbolic links"}},
    SystemErrorRow{EBUSY,        {u"デバイスまたはリソースが使用中です", u"Device or resource busy"}},
    SystemErrorRow{ETXTBSY,      {u"ファイルが使用中です", u"Text file busy"}},
    SystemErrorRow{EMFILE,       {u"開いているファイルが多すぎます", u"Too many open files"}},
    SystemErrorRow{ENFILE,       {u"システム全体で開いているファイルが多すぎます", u"Too many open files in system"}},
    SystemErrorRow{ENOMEM,       {u"メモリが足りません", u"Cannot allocate memory"}},
    SystemErrorRow{EXDEV,        {u"別のファイルシステムへは移せません", u"Invalid cross-device link"}},
    // What a standard stream meets besides (the batch driver's stdin and stdout).
    SystemErrorRow{EBADF,        {u"ファイル記述子が不正です", u"Bad file descriptor"}},
    SystemErrorRow{EPIPE,        {u"パイプの読み手がいません", u"Broken pipe"}},
    SystemErrorRow{EINVAL,       {u"引数が無効です", u"Invalid argument"}},
    SystemErrorRow{ENXIO,        {u"そのようなデバイスまたはアドレスはありません", u"No such device or address"}},
    SystemErrorRow{ECONNRESET,   {u"接続が相手からリセットされました", u"Connection reset by peer"}},
    SystemErrorRow{ENOTCONN,     {u"接続されていません", u"Transport endpoint is not connected"}},
};
// clang-format on

/// The system's words for an error in its C locale: English, whatever language the desktop's
/// messages speak.
std::u16string EnglishWordsOf(int sysError) {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    const char *words = c != locale_t{} ? ::strerror_l(sysError, c) : nullptr;
    return words != nullptr ? Utf8ToU16(words) : u"Error " + IntToU16(sysError);
}

/// The system's words for an errno, in parentheses of the language; empty for none.
std::u16string SystemWords(int sysError, Language language, UnknownSystemError unknown) {
    if (sysError == 0)
        return {};
    const std::u16string words = SystemErrorWords(sysError, language, unknown);
    return language == Language::Japanese ? u"（" + words + u"）" : u" (" + words + u")";
}

std::u16string Count(std::uintmax_t n) {
    return IntToU16(static_cast<long long>(n));
}

/// A character as it shows, then its code point: “①” (U+2460), or 「①」（U+2460） in Japanese.
std::u16string Named(char32_t c, bool ja) {
    std::u16string shown;
    if (c >= 0x10000) {
        shown += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        shown += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        shown += static_cast<char16_t>(c);
    }
    constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string code;
    for (char32_t rest = c; rest != 0 || code.size() < 4; rest >>= 4)
        code.insert(code.begin(), kHex[rest & 0xF]);
    return ja ? u"「" + shown + u"」（U+" + code + u"）"
              : u"\u201C" + shown + u"\u201D (U+" + code + u")";
}

} // namespace

std::u16string SystemErrorWords(int sysError, Language language, UnknownSystemError unknown) {
    for (const SystemErrorRow &row : kSystemErrors) {
        if (row.sysError == sysError)
            return std::u16string(row.words.Pick(language));
    }
    if (language == Language::Japanese && unknown == UnknownSystemError::Numbered)
        return u"システムのエラー（番号 " + IntToU16(sysError) + u"）";
    return EnglishWordsOf(sysError);
}

std::u16string SystemErrorWords(int sysError, Language language) {
    return SystemErrorWords(sysError, language, UnknownSystemError::SystemWords);
}

std::u16string SourceFileReason(const SourceFileError &error, Language language) {
    return SourceFileReason(error, language, UnknownSystemError::SystemWords);
}

std::u16string SourceFileReason(const SourceFileError &error, Language language,
                                UnknownSystemError unknown) {
    const std::u16string sys = SystemWords(error.sysError, language, unknown);
    const std::u16string line = Count(error.line);
    const bool ja = language == Language::Japanese;
    switch (error.fault) {
    case SourceFileFault::None:
        return {};
    case SourceFileFault::NotFound:
        return std::u16string(
            JaEn{u"このパスにファイルがありません。", u"There is no file at this path."}.Pick(
                language));
    case SourceFileFault::Folder:
        return std::u16string(
            JaEn{u"これはファイルではなくフォルダです。", u"This is a folder, not a file."}.Pick(
                language));
    case SourceFileFault::NotRegular:
        return std::u16string(
            JaEn{u"通常のファイルではありません（デバイス、パイプまたはソケットです）。",
                 u"This is not an ordinary file but a device, a pipe or a socket."}
                .Pick(language));
    // The system's reason belongs to the sentence it explains: it stands before that sentence's
    // full stop.
    case SourceFileFault::Unreadable:
        return ja ? u"ファイルを開くか読み込むときにエラーが発生しました" + sys + u"。"
                  : u"The file cannot be opened or read" + sys + u".";
    case SourceFileFault::TooLarge:
        // A size is said only when the system tells it (0: it did not).
        if (error.size == 0)
            return std::u16string(
                JaEn{u"ファイルが 1 MiB を超えています。ソースファイルとしては大きすぎます。",
                     u"The file is larger than 1 MiB, too large for a source text."}
                    .Pick(language));
        return ja ? u"ファイルが 1 MiB を超えています（" + Count(error.size) +
                        u" バイト）。ソースファイルとしては大きすぎます。"
                  : u"The file is larger than 1 MiB (" + Count(error.size) +
                        u" bytes), too large for a source text.";
    case SourceFileFault::NulByte:
        return ja ? line + u" 行目に NUL 文字があります。テキストではなくバイナリファイルです。"
                  : u"Line " + line +
                        u" holds a NUL character: this is a binary file, not a text file.";
    case SourceFileFault::NoEncoding:
        return ja ? line + u" 行目に UTF-8、BOM 付き UTF-16、Shift_JIS（CP932）の"
                           u"どの文字でもないバイトがあります。"
                  : u"Line " + line +
                        u" holds bytes that are not valid UTF-8, UTF-16 with a "
                        u"byte-order mark or Shift_JIS (CP932).";
    case SourceFileFault::Utf16NoMark:
        return ja ? u"バイト順マーク（BOM）のない UTF-16 のファイルのようですが、" + line +
                        u" 行目を UTF-16 として読めません。"
                  : u"The file looks like UTF-16 without a byte-order mark, but line " + line +
                        u" cannot be read as UTF-16.";
    case SourceFileFault::FolderMissing:
        return std::u16string(
            JaEn{u"保存先のフォルダが存在しません。", u"The folder does not exist."}.Pick(
                language));
    case SourceFileFault::FileInPath:
        if (error.notFolder.empty())
            return std::u16string(JaEn{u"保存先のパスの途中にフォルダではなくファイルがあります。",
                                       u"A part of the folder's path is a file, not a folder."}
                                      .Pick(language));
        return ja ? u"「" + error.notFolder +
                        u"」はフォルダではなくファイルなので、その中には保存できません。"
                  : u"\u201C" + error.notFolder +
                        u"\u201D is a file, not a folder, so nothing can be saved in it.";
    case SourceFileFault::ReadOnly:
        // The system's words say why (access refused, a read-only file system), so the sentence
        // says only what cannot be done.
        return ja ? u"ファイルまたはフォルダに書き込めません" + sys + u"。"
                  : u"The file or its folder cannot be written to" + sys + u".";
    case SourceFileFault::WriteFailed:
        return ja ? u"書き込みに失敗しました" + sys + u"。元のファイルは変更されていません。"
                  : u"Writing failed" + sys + u"; the file on the disk is as it was.";
    case SourceFileFault::Unencodable:
        return ja ? line + u" 行目の文字" + Named(error.character, true) +
                        u"は、このファイルの文字コード Shift_JIS（CP932）では表せません。"
                  : u"Line " + line + u" holds the character " + Named(error.character, false) +
                        u", which Shift_JIS (CP932), the file's encoding, cannot hold.";
    }
    return {};
}

std::u16string SourceReadFailureText(std::u16string_view path, const SourceFileError &error,
                                     Language lang) {
    return std::u16string(JaEn{u"ソースファイルとして読み込めません：\n",
                               u"The file cannot be read as a source text:\n"}
                              .Pick(lang)) +
           std::u16string(path) + u"\n" + SourceFileReason(error, lang);
}

std::u16string SourceWriteFailureText(std::u16string_view path, const SourceFileError &error,
                                      Language lang) {
    return std::u16string(
               JaEn{u"ファイルに書き込めません：\n", u"The file cannot be written:\n"}.Pick(lang)) +
           std::u16string(path) + u"\n" + SourceFileReason(error, lang);
}

} // namespace orvanta
