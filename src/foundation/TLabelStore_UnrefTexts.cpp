// Texts of the unreferenced-label warning.

#include "foundation/TLabelStore_UnrefTexts.h"

namespace orvanta::unref_texts {

const JaEn kUnrefLabel = {
    u"警告： {k} 行目： {x}    ラベル {x} は一度も使われていない。 ",
    u"Warning: line={k}: {x}: Unreferenced Label    The label of {x} is not used anywhere.  "
    u"The label {x} is not referenced anywhere.",
};

} // namespace orvanta::unref_texts
