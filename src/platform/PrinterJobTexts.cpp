// The printer job's box, in both languages.

#include "platform/PrinterJob.h"

namespace orvanta {

std::u16string PrinterRefusedText(Language lang, const std::u16string &printer) {
    constexpr JaEn kHead{u"プリンタが印刷ジョブを受け付けなかったため、印刷できませんでした。\n\n",
                         u"Printing failed: the printer did not take the job.\n\n"};
    return std::u16string(kHead.Pick(lang)) + printer;
}

} // namespace orvanta
