/*
 * Turns text, times and paths into the forms the user interface shows, and supplies the lines of a
 * new program. The language flag picks the form of a date and the set of typing tips; the path,
 * number and tab conversions are static and ignore it. The only other state is the count of
 * template requests, which decides when tips are added.
 */
#include "foundation/LangTool.h"

#include "foundation/LangToolTexts.h"
#include "platform/Clock.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace orvanta {

// Constant-initialised, so it is ready before any dynamic initialiser of another global could use
// it.
constinit TLangTool LangTool;

namespace {

bool IsPathSeparator(char16_t c) {
    return c == u'/' || c == u'\\';
}

} // namespace

int TLangTool::GetFirstIntInStr(std::u16string_view text) {
    // Only the first run of digits counts: skip what comes before it, stop after it.
    std::size_t start = 0;
    while (start < text.size() && !IsAsciiDigit(text[start]))
        ++start;
    std::size_t end = start;
    while (end < text.size() && IsAsciiDigit(text[end]))
        ++end;
    // Without digits both indexes have reached the end of the text.
    if (start == end)
        return 1;
    return ParseDecimal(text.substr(start, end - start)).value;
}

// Numbers are not padded, so the English form gives "2024-3-5  9:7:2 ". tm_year counts from 1900
// and tm_mon from 0, hence the two additions.
std::u16string TLangTool::FormatDateTime(const std::tm &t, std::u16string_view text) const {
    const auto n = [](int v) { return IntToU16(v); };
    std::u16string out;
    if (lang_ == Language::English) {
        out = n(t.tm_year + 1900) + u"-" + n(t.tm_mon + 1) + u"-" + n(t.tm_mday) + u"  " +
              n(t.tm_hour) + u":" + n(t.tm_min) + u":" + n(t.tm_sec) + u" ";
    } else {
        out = n(t.tm_year + 1900) + u"年 " + n(t.tm_mon + 1) + u"月 " + n(t.tm_mday) + u"日  " +
              n(t.tm_hour) + u"時" + n(t.tm_min) + u"分" + n(t.tm_sec) + u"秒 ";
    }
    return out += text;
}

std::u16string TLangTool::GetDateTimeStr(std::u16string_view text) const {
    const auto wall = Current<Clock>().WallNow();
    const std::time_t secs =
        static_cast<std::time_t>(std::chrono::duration_cast<std::chrono::seconds>(wall).count());
    // One thread only, so the shared result of std::localtime is safe to copy at once.
    const std::tm *local = std::localtime(&secs);
    // A time that can't be converted still gives a text: the zeroed fields print as "1900-1-0
    // 0:0:0 " in English.
    if (local == nullptr)
        return FormatDateTime(std::tm{}, text);
    return FormatDateTime(*local, text);
}

std::u16string TLangTool::GetFileNameOfPath(std::u16string_view path) {
    // i stays one past the character tested, so the unsigned index can stop at 0 and substr(i)
    // starts just after the separator. A path ending in a separator gives an empty name.
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsPathSeparator(path[i - 1]))
            return std::u16string(path.substr(i));
    }
    return std::u16string(path);
}

std::u16string TLangTool::GetPathBelowCurDir(std::u16string_view path) {
    if (path.empty())
        return {};
    std::error_code ec;
    const auto cur = std::filesystem::current_path(ec);
    if (ec)
        return {};
    return GetPathBelowDir(path, Utf8ToU16(cur.string()));
}

std::u16string TLangTool::GetPathBelowDir(std::u16string_view path, std::u16string_view dir) {
    namespace fs = std::filesystem;
    // An empty directory has no components, so the loop below would match at once and return the
    // whole path.
    if (path.empty() || dir.empty())
        return {};
    const fs::path p(U16ToUtf8(path));
    fs::path d(U16ToUtf8(dir));
    // The trailing separator would otherwise add an empty last component, which equals no folder
    // name in the path.
    if (!d.has_filename())
        d = d.parent_path(); // "/home/user/casl/" names the same folder
    // Whole components must match: "/home/user/casl2" is not below "/home/user/casl", and
    // "/srv/home/user/casl" does not contain it as a leading path.
    auto pi = p.begin();
    for (auto di = d.begin(); di != d.end(); ++di, ++pi) {
        if (pi == p.end() || *pi != *di)
            return {};
    }
    std::u16string below;
    for (; pi != p.end(); ++pi) {
        if (pi->empty())
            continue; // a trailing separator adds no component
        below += u'/';
        below += Utf8ToU16(pi->string());
    }
    return below;
}

void TLangTool::GetNewFileTemplate(std::vector<std::u16string> &memo,
                                   std::u16string_view /*path*/) {
    memo = NewFileTemplateLines();
    // The count is tested before it is raised, so requests 0, 3, 6 and so on get the tips.
    if (templateKazu_ % 3 == 0) {
        const auto &tips = lang_ == Language::English ? NewFileTipsEng() : NewFileTipsJpn();
        memo.insert(memo.end(), tips.begin(), tips.end());
    }
    ++templateKazu_;
}

std::u16string TLangTool::ExpandTab(std::u16string_view text, int w) {
    if (text.find(u'\t') == std::u16string_view::npos)
        return std::u16string(text);
    const std::size_t width = w < 1 ? 1 : static_cast<std::size_t>(w);
    std::u16string out;
    out.reserve(text.size() + width);
    for (std::size_t j = 0; j < text.size(); ++j) {
        if (text[j] == u'\t') {
            // With width 8, "ab\tc\td" has tabs at indexes 2 and 4, which become 6 and 4 blanks.
            out.append(width - j % width, u' ');
        } else {
            out += text[j];
        }
    }
    return out;
}

} // namespace orvanta
