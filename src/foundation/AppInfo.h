#pragma once
// The version text and rights line the about boxes show, and the once-per-pass counter of the
// memo about op codes without operand that are followed directly by a semicolon.

#include <string>
#include <vector>

namespace orvanta {

class Tool;

class TAppInfo {
public:
    TAppInfo() = default;

    [[nodiscard]] const std::u16string &GetVerStr() const { return VerStr; }
    void SetVerStr(std::u16string text) { VerStr = std::move(text); }
    [[nodiscard]] const std::u16string &GetCopyrightStr() const { return CopyrightStr; }
    void SetCopyrightStr(std::u16string text) { CopyrightStr = std::move(text); }

    /// Called in every pass's reset sequence so that the memo appears once in each pass.
    void ClearSpecMsgKazu() { SpecMsgKazu = 0; }

    /// 0 at the start of a pass; 1 once the memo has been added. The checks pass it to
    /// AddMsg_SpecOfCASL2.
    int SpecMsgKazu = 0;

private:
    std::u16string VerStr;
    std::u16string CopyrightStr;
};

/// The single application-information object.
extern TAppInfo AppInfo;

/// Appends the memo about an op code without operand followed directly by ';' to `msgList`,
/// in the user interface's language (ToolVcl), unless `specMsgKazu` is already above 0; then
/// raises it. Counts no finding: the calling check has counted its own.
void AddMsg_SpecOfCASL2(int &specMsgKazu, std::vector<std::u16string> &msgList);

/// The same, appending to the main message list of `tool`.
void AddMsg_SpecOfCASL2(int &specMsgKazu, Tool &tool);

} // namespace orvanta
