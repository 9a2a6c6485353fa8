// The texts of the settings file's failures.
#include "platform/IniSettingsFile.h"

namespace orvanta {

std::u16string CannotWriteSettingsText(bool japanese, const std::u16string &path,
                                       const std::u16string &reason) {
    const std::u16string_view head =
        japanese ? u"設定ファイルに書き込めません：\n" : u"The settings file cannot be written:\n";
    return std::u16string(head) + path + u"\n" + reason;
}

std::u16string CannotReadSettingsText(bool japanese, const std::u16string &path,
                                      const std::u16string &reason) {
    const std::u16string_view head =
        japanese ? u"設定ファイルを読み込めません：\n" : u"The settings file cannot be read:\n";
    const std::u16string_view tail =
        japanese ? u"\nファイルはそのまま残し、今回の設定は保存しません。"
                 : u"\nThe file is left as it is, and the settings of this run are not saved.";
    return std::u16string(head) + path + u"\n" + reason + std::u16string(tail);
}

} // namespace orvanta
