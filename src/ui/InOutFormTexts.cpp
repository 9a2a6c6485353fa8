// Captions and hints of the IN and OUT macros' windows, Japanese and English.

#include "ui/TInForm.h"
#include "ui/TOutForm1.h"

namespace orvanta {

const TInForm::Texts &TInForm::TextsOf(Language lang) {
    static const Texts ja{
        u"COMET2    IN マクロ命令による入力要求",
        u"１．OS：文字を入力してください。\n２．英数大小２５６文字まで入力できます（CASL2の仕様）。"
        u"\n３．ひらがな漢字も含む（Orvantaの独自追加仕様）。",
        u"|クリックすると関連ヘルプが開きます。",
        u"入力後メモリを観察して確認すると安心！",
        u"入力する",
        u"ヘルプ(&H)",
        u" 文字入力",
        u" 文字入力",
        u" 文字入力",
    };
    static const Texts en{
        u"COMET2: Input call by IN macro instruction.",
        u"1. OS: Input some letters.\n2. Max. input is 256 characters.\n3. OS saves your inputs "
        u"into the memories in Unicode.",
        u"|Clicking there leads to open a help file.",
        u"Make sure how all the characters have been\nsaved in the memories after your input.",
        u"Input",
        u"&Help",
        u" letters input",
        u" charcter input",
        u" letters input",
    };
    return Bilingual<const Texts &>{ja, en}.Pick(lang);
}

const TOutForm1::Texts &TOutForm1::TextsOf(Language lang) {
    static const Texts ja{
        u"Orvanta's COMET2     OUT マクロ命令 による出力",
        u"ヘルプ(&H)",
        u"OS からの出力命令による出力",
    };
    static const Texts en{
        u"OS: Output Display by OUT macro instruction.",
        u"&Help",
        u"OS: Output Display by OUT macro instruction.",
    };
    return Bilingual<const Texts &>{ja, en}.Pick(lang);
}

} // namespace orvanta
