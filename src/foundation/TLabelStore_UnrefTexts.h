#pragma once
// Texts of the unreferenced-label warning. Marks: {k} the 1-based line, {x} the label.

#include "foundation/StoreTexts.h"

namespace orvanta::unref_texts {

/// The whole warning line, English and Japanese.
extern const JaEn kUnrefLabel;

} // namespace orvanta::unref_texts
