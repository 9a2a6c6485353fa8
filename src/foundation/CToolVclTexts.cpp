/*
 * Holds the two messages a grid copy can show, for an empty selection and for a failed clipboard
 * copy, each in both languages.
 */
#include "foundation/CToolVclTexts.h"

namespace orvanta::ctoolvcl_texts {

const JaEn kNoSelection{u"選択範囲がありません。\nCToolVcl::ToClipboard(strGrid);",
                        u"No selected text\nCToolVcl::ToClipboard(strGrid);"};
const JaEn kCopyFailed{u"クリップボードへのコピーに失敗しました。\nCToolVcl::ToClipboard(strGrid);",
                       u"Fail to copy to Clipboard.\nCToolVcl::ToClipboard(strGrid);"};

} // namespace orvanta::ctoolvcl_texts
