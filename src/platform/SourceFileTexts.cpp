// The reasons of the source-file refusals and the box texts around them, in both languages.

#include "platform/SourceFile.h"

#include "platform/Text.h"

#include <system_error>

namespace orvanta {

namespace {

/// The system's own words for an errno, in parentheses; empty for none.
std::u16string SystemWords(int sysError) {
    if (sysError == 0)
        return {};
    return u" (" + Utf8ToU16(std::generic_category().message(sysError)) + u")";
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

std::u16string SourceFileReason(const SourceFileError &error, Language language) {
    const std::u16string sys = SystemWords(error.sysError);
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
            JaEn{u"これはファイルではなくフォルダーです。", u"This is a folder, not a file."}.Pick(
                language));
    case SourceFileFault::NotRegular:
        return std::u16string(
            JaEn{u"通常のファイルではありません（デバイス、パイプまたはソケットです）。",
                 u"This is not an ordinary file but a device, a pipe or a socket."}
                .Pick(language));
    case SourceFileFault::Unreadable:
        return std::u16string(
                   JaEn{u"ファイルを読み出せません。", u"The file cannot be opened or read."}.Pick(
                       language)) +
               sys;
    case SourceFileFault::TooLarge:
        return ja ? u"ファイルが 1 MiB を超えています（" + Count(error.size) +
                        u" バイト）。ソースコードのファイルではありません。"
                  : u"The file is larger than 1 MiB (" + Count(error.size) +
                        u" bytes), too large for a source text.";
    case SourceFileFault::NulByte:
        return ja ? line + u" 行目に NUL 文字があります。テキストではなくバイナリファイルです。"
                  : u"Line " + line + u" holds a NUL character: this is a binary file, not a text.";
    case SourceFileFault::NoEncoding:
        return ja ? line + u" 行目に UTF-8、BOM 付き UTF-16、Shift_JIS（CP932）の"
                           u"どの文字でもないバイトがあります。"
                  : u"Line " + line +
                        u" holds bytes that are neither UTF-8, UTF-16 with a "
                        u"byte-order mark nor Shift_JIS (CP932).";
    case SourceFileFault::Utf16NoMark:
        return ja ? u"バイト順マーク（BOM）のない UTF-16 のファイルのようですが、" + line +
                        u" 行目を UTF-16 として読めません。"
                  : u"The file looks like UTF-16 without a byte-order mark, but line " + line +
                        u" cannot be read as UTF-16.";
    case SourceFileFault::FolderMissing:
        return std::u16string(
            JaEn{u"保存先のフォルダーが存在しません。", u"The folder does not exist."}.Pick(
                language));
    case SourceFileFault::FileInPath:
        if (error.notFolder.empty())
            return std::u16string(
                JaEn{u"保存先のパスの途中にフォルダーではなくファイルがあります。",
                     u"A part of the folder's path is a file, not a folder."}
                    .Pick(language));
        return ja ? u"「" + error.notFolder +
                        u"」はフォルダーではなくファイルなので、その中には保存できません。"
                  : u"\u201C" + error.notFolder +
                        u"\u201D is a file, not a folder, so nothing can be saved in it.";
    case SourceFileFault::ReadOnly:
        return std::u16string(JaEn{u"ファイルまたはフォルダーへの書き込みが許可されていません。",
                                   u"The file or its folder may not be written."}
                                  .Pick(language)) +
               sys;
    case SourceFileFault::WriteFailed:
        return std::u16string(JaEn{u"書き込みに失敗しました。元のファイルは変更されていません。",
                                   u"Writing failed; the file on the disk is as it was."}
                                  .Pick(language)) +
               sys;
    case SourceFileFault::Unencodable:
        return ja ? line + u" 行目の文字" + Named(error.character, true) +
                        u"は、このファイルの文字コード Shift_JIS（CP932）では書けません。"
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
