#pragma once
// The boxes of the grid copy, {ja, en}.

#include "foundation/StoreTexts.h"

namespace orvanta::ctoolvcl_texts {

extern const JaEn kNoSelection;
extern const JaEn kCopyFailed;

} // namespace orvanta::ctoolvcl_texts
