// The texts of the settings file's failures.
#include "platform/IniSettingsFile.h"

namespace orvanta {

std::u16string CannotWriteSettingsText(Language language, const std::u16string &path,
                                       const std::u16string &reason) {
    constexpr JaEn kHead{u"設定ファイルに書き込めません：\n",
                         u"The settings file cannot be written:\n"};
    return std::u16string(kHead.Pick(language)) + path + u"\n" + reason;
}

std::u16string CannotReadSettingsText(Language language, const std::u16string &path,
                                      const std::u16string &reason) {
    constexpr JaEn kHead{u"設定ファイルを読み込めません：\n",
                         u"The settings file cannot be read:\n"};
    constexpr JaEn kTail{
        u"\nファイルはそのまま残し、今回の設定は保存しません。",
        u"\nThe file is left as it is, and the settings of this run are not saved."};
    return std::u16string(kHead.Pick(language)) + path + u"\n" + reason +
           std::u16string(kTail.Pick(language));
}

} // namespace orvanta
