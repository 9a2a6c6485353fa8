// Texts of the placement of the programs and of the loader.

#include "driver/AssembleDriver_LinkTexts.h"

namespace orvanta::link_texts {
namespace {

using SV = std::u16string_view;

// Each element is one report line; adjacent literals without a comma join, so the second and third
// literals make one line. The 6800 is typed into the text while SetAbAdrAtStart compares with
// kMaxMemory, so a changed limit has to be entered here in both languages too.
constexpr SV kTooLargeJa[] = {
    u"エラー： 必要な全メモリ数は {e} 個です。 ",
    u"しかし、このシミレータで用意されている全メモリ数は 6800 "
    u"個（パソコンのメモリの節約のため ）なので制限をこえています。",
    u"プログラムで確保するメモリの数を削減してください。",
    u"たとえば、 DATA DS 3900 を DATA DS 500 に、",
    u"LIM DC 3900 を LIM DC 500 に書き直すなどです。",
    u"AbAdrAtStart23N  0A6D4A2C",
};
constexpr SV kTooLargeEn[] = {
    u"Error: Your reserved memories by your programme are {e} words in size.",
    u"    This simulator provides you with only 6800 words for the sake of simplicity.",
    u"    Decrease your reserved memories in your programme.",
    u"    Example:   DATA DS 3900 --> DATA DS 500",
    u"               LIM  DC 3900 --> LIME DC 500",
    u"AbAdrAtStart23N  0A6D4A2C",
};

} // namespace

const explain::BiLines kTooLarge = {kTooLargeJa, kTooLargeEn};
const std::u16string_view kNegativeTotal =
    u"Prg Error: AllMemory < 0\n{e}=AllMemory\nSetAbAdrAtStart,  AbAdrAtStart20N";
const std::u16string_view kUnknownWordKazuHead = u"エラー： {k} 行目： ";
const std::u16string_view kUnknownWordKazu = u"An unknown error: SetMemoryAbAdr(); 693A1E1F";

} // namespace orvanta::link_texts
