/*
 * Defines fixed message texts; the Japanese name text carries its own outer spaces because
 * TBasicData::CkPrgNameDouble joins it directly between the program number and the name.
 */
#include "foundation/StoreTexts.h"

namespace orvanta::store_texts {

const std::u16string_view kProgramNrEng = u"Program Nr.";
const std::u16string_view kProgramNameJpn = u" 番目のプログラム名： ";
const JaEn kDupPrgName = {u"プログラム名の重複  ", u"Dupulication of program name! "};
const JaEn kDupPrgNameAppend = {u"   プログラム名の重複  ", u"   Dupulication of program name! "};
const std::u16string_view kUniqueInFileEng = u"Each of them must be unique in a file.";
const std::u16string_view kPrgKazuBelowOne =
    u"Prg Error:  (PrgKazuInFile < 1) TBasicData::GetPrgKazuInFile().";

} // namespace orvanta::store_texts
