#include "foundation/AppInfo.h"

#include "foundation/AppInfoTexts.h"
#include "foundation/CToolVcl.h"
#include "foundation/Tool.h"
#include "foundation/TraceHooks.h"

namespace orvanta {

TAppInfo AppInfo;

void AddMsg_SpecOfCASL2(int &specMsgKazu, std::vector<std::u16string> &msgList) {
    if (specMsgKazu > 0)
        return;
    ++specMsgKazu;
    // The memo explains a rule of the language itself, so it follows the window's language
    // even when the check that asked for it writes in the other one.
    const auto &lines =
        ToolVcl.GetLang() == Language::English ? SpecOfCASL2MemoEng() : SpecOfCASL2MemoJpn();
    msgList.insert(msgList.end(), lines.begin(), lines.end());
    (void)TraceSrcFile4(std::u16string(), msgList, __FILE__, __LINE__);
}

void AddMsg_SpecOfCASL2(int &specMsgKazu, Tool &tool) {
    AddMsg_SpecOfCASL2(specMsgKazu, tool.MainMsgList);
}

} // namespace orvanta
