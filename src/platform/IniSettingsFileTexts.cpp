// The texts of the settings file's failures.
#include "platform/IniSettingsFile.h"

namespace orvanta {

std::u16string CannotWriteSettingsText(bool japanese, const std::u16string &path,
                                       const std::u16string &reason) {
    const std::u16string_view head =
        japanese ? u"設定ファイルに書き込めません：\n" : u"The settings file cannot be written:\n";
    return std::u16string(head) + path + u"\n" + reason;
}

} // namespace orvanta
