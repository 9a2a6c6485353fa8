// The boxes of a help page that is not there or that the desktop cannot open, in both languages.

#include "platform/PageHelpService.h"

#include "platform/Text.h"

namespace orvanta {

std::u16string PageHelpService::NotFoundText(Language lang, const std::u16string &path) {
    constexpr JaEn kHead{u"ヘルプのページが見つかりません：\n", u"Help page not found:\n"};
    return std::u16string(kHead.Pick(lang)) + path;
}

std::u16string PageHelpService::NotOpenedText(Language lang, const std::u16string &path) {
    constexpr JaEn kHead{u"既定のブラウザが設定されていないため、ページを開けませんでした。\n"
                         u"次のファイルをブラウザで直接開いてください：\n",
                         u"The page could not be opened: this desktop has no program that opens it "
                         u"(a web browser for HTML pages).\nOpen it in your browser:\n"};
    return std::u16string(kHead.Pick(lang)) + path;
}

} // namespace orvanta
