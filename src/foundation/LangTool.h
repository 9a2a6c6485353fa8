#pragma once
// Texts and small conversions that depend on the user interface's language or on the file
// system: the line number in a clicked message line, the date of print headers, parts of a
// path, the template of a new program and tab expansion for printing.

#include "platform/Text.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class TLangTool {
public:
    constexpr TLangTool() = default;

    void SetLang(Language language) { lang_ = language; }
    [[nodiscard]] Language GetLang() const { return lang_; }

    /// The value of the first run of decimal digits in `text` ("Error: line=12: IN" gives 12);
    /// 1 when it holds none. A run beyond the int range saturates.
    [[nodiscard]] static int GetFirstIntInStr(std::u16string_view text);

    /// The current local date and time followed by `text`, in the language flag's form.
    [[nodiscard]] std::u16string GetDateTimeStr(std::u16string_view text) const;
    /// The same for a given local time.
    [[nodiscard]] std::u16string FormatDateTime(const std::tm &local,
                                                std::u16string_view text) const;

    /// The part after the last path separator ('/' or '\\'); the whole text when it has none.
    [[nodiscard]] static std::u16string GetFileNameOfPath(std::u16string_view path);

    /// The part of `path` below the process's current directory, with its leading separator;
    /// empty when the path is not below it.
    [[nodiscard]] static std::u16string GetPathBelowCurDir(std::u16string_view path);
    /// The same for a given directory: it must match whole leading components of the path.
    [[nodiscard]] static std::u16string GetPathBelowDir(std::u16string_view path,
                                                        std::u16string_view dir);

    /// Fills the editor's lines with the template program; the first and every third request
    /// after it adds the typing tips. The caller saves the lines under `path`.
    void GetNewFileTemplate(std::vector<std::u16string> &memo, std::u16string_view path);

    /// Every tab becomes w - (j mod w) blanks, j being the tab's index in `text` (not its column
    /// in the result). A width below 1 counts as 1.
    [[nodiscard]] static std::u16string ExpandTab(std::u16string_view text, int w);

private:
    Language lang_ = Language::Japanese;
    int templateKazu_ = 0; // template requests of the process
};

/// The single language tool.
extern constinit TLangTool LangTool;

} // namespace orvanta
