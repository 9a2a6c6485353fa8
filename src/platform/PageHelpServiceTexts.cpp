// The box of a help page that is not there, in both languages.

#include "platform/PageHelpService.h"

namespace orvanta {

std::u16string PageHelpService::NotFoundText(int lang, const std::u16string &path) {
    const std::u16string head =
        lang == 1 ? u"The help page is not found:\n" : u"ヘルプのページが見つかりません：\n";
    return head + path;
}

} // namespace orvanta
