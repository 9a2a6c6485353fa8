// The boxes of a help page that is not there or that the desktop cannot open, in both languages.

#include "platform/PageHelpService.h"

namespace orvanta {

std::u16string PageHelpService::NotFoundText(int lang, const std::u16string &path) {
    const std::u16string head =
        lang == 1 ? u"The help page is not found:\n" : u"ヘルプのページが見つかりません：\n";
    return head + path;
}

std::u16string PageHelpService::NotOpenedText(int lang, const std::u16string &path) {
    const std::u16string head =
        lang == 1 ? u"The page could not be opened: this desktop has no program that opens it "
                    u"(a web browser for HTML pages).\nOpen it in your browser:\n"
                  : u"ページを開けませんでした。 このデスクトップには、それを開くプログラム"
                    u"（HTML のページを開くブラウザ）がありません。\nブラウザで開いてください：\n";
    return head + path;
}

} // namespace orvanta
