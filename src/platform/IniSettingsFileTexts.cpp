// The texts of the settings file's failures.
#include "platform/IniSettingsFile.h"

namespace orvanta {

namespace {

/// The reason as a sentence of the box: the system's words carry no full stop, so the line gets
/// the box's own, as the box's other sentences have theirs; a reason that ends with one keeps it
/// alone.
std::u16string ReasonLine(Language language, const std::u16string &reason) {
    constexpr JaEn kFullStop{u"。", u"."};
    if (reason.empty() || reason.ends_with(u'.') || reason.ends_with(u'。'))
        return reason;
    return reason + std::u16string(kFullStop.Pick(language));
}

} // namespace

std::u16string CannotWriteSettingsText(Language language, const std::u16string &path,
                                       const std::u16string &reason) {
    constexpr JaEn kHead{u"設定ファイルに書き込めません：\n",
                         u"The settings file cannot be written:\n"};
    return std::u16string(kHead.Pick(language)) + path + u"\n" + ReasonLine(language, reason);
}

std::u16string CannotReadSettingsText(Language language, const std::u16string &path,
                                      const std::u16string &reason) {
    constexpr JaEn kHead{u"設定ファイルを読み込めません：\n",
                         u"The settings file cannot be read:\n"};
    constexpr JaEn kTail{
        u"\nファイルはそのまま残し、今回の設定は保存しません。",
        u"\nThe file is left as it is, and the settings of this session are not saved."};
    return std::u16string(kHead.Pick(language)) + path + u"\n" + ReasonLine(language, reason) +
           std::u16string(kTail.Pick(language));
}

} // namespace orvanta
