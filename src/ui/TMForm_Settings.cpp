// The main window's settings: its language at creation (S1), its own keys after the controller
// exists (S4), what it writes at every close request (C1) and the languages at its end (D2).
#include "ui/TMForm.h"

#include "dialogs/RecentFileList.h"
#include "foundation/AssemblerSettings.h"
#include "platform/PrinterJob.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/SystemInfo.h"
#include "ui/SettingsKeys.h"
#include "ui/TMFormTexts.h"

#include <array>

namespace orvanta {

namespace keys = settings_keys;
namespace texts = mform_texts;

namespace {

// Only the first two letters count: "ja" and "ja_JP.UTF-8" are Japanese, "en_US" and an empty name
// are not. The category is the caller's choice, and the two callers ask for different ones.
bool IsJapaneseLocale(std::string_view category) {
    return Current<SystemInfo>().UserLocale(category).starts_with(u"ja");
}

// Exact, case-sensitive comparison with the listed names: "jpn" does not match "JPN".
template <std::size_t N>
bool OneOf(const std::u16string &text, const std::array<std::u16string_view, N> &names) {
    for (std::u16string_view name : names) {
        if (text == name)
            return true;
    }
    return false;
}

/// The menu items whose being shown the settings keep, with their keys.
struct MenuKey {
    // The item is a pointer to member, so the constant table needs no window; the loops apply it
    // to their own form with this->*.
    std::u16string_view key;
    TMenuItem TMForm::*item;
};
// ReadIniFile and WriteIniFile both walk this table, so an item added here is read and written
// under the same key. The array's size must grow with it.
constexpr std::array<MenuKey, 6> kMenuKeys{{
    {u"MemoRichEdit", &TMForm::MemoRichMenuItem},
    {u"TimeAnalyst", &TMForm::TimeAnalystMenuItem},
    {u"MenuItemJPN", &TMForm::MenuItemJPN},
    {u"MenuItemENU", &TMForm::MenuItemENU},
    {u"ReWriteMryValMenuItem", &TMForm::ReWriteMryValMenuItem},
    {u"ReWriteRegValMenuItem", &TMForm::ReWriteRegValMenuItem},
}};

} // namespace

// Sets the language of the window and of two services, and rewrites no caption. SwitchLanguage
// reaches it through SetLanguageFlags and then changes the visible texts.
void TMForm::SetLang(Language lang) {
    Lang = lang;
    // A box about the settings file or the printer shown after this speaks the window's
    // language, not the desktop's.
    Current<SettingsFile>().SetLanguage(lang);
    Current<PrinterJob>().SetLanguage(lang);
}

// Gives the language in the form the settings use, so that it can serve as the default of a
// missing key.
std::u16string TMForm::GetLangByLocale() {
    return IsJapaneseLocale("LC_COLLATE") ? u"JPN" : u"ENU";
}

void TMForm::ReadLangAtIniFile() {
    // Each settings method first adds its moment's name to this list, which so records the order
    // in which they ran.
    SettingsMoments().emplace_back(u"S1");
    const auto ini = OpenSettings();
    const std::u16string fallback = GetLangByLocale();
    const std::u16string console = ini->ReadString(u"System", u"Lang(Console)", fallback);
    ConsoleLang =
        OneOf(console, std::array<std::u16string_view, 3>{u"JPN(Console)", u"日本語(Console)",
                                                          u"Japanese(Console)"})
            ? Language::Japanese
            : Language::English;
    // Three names count as Japanese; any other stored text gives English.
    const std::u16string lang = ini->ReadString(u"MForm", u"Lang", fallback);
    // Set before the write-back, whose failure (a read-only file) the box then tells in it.
    SetLang(OneOf(lang, std::array<std::u16string_view, 3>{u"JPN", u"日本語", u"Japanese"})
                ? Language::Japanese
                : Language::English);
    ini->UpdateFile();
}

// Loads the window's own keys and passes the assembler's options on to BDG. The result is 0
// whatever the settings hold.
int TMForm::ReadIniFile() {
    SettingsMoments().emplace_back(u"S4");
    const auto ini = OpenSettings();
    // This fallback asks LC_MESSAGES, where GetLangByLocale asks LC_COLLATE; on a desktop with
    // mixed locales the two can differ.
    const std::u16string fallback = IsJapaneseLocale("LC_MESSAGES") ? u"JPN" : u"ENU";
    SetLang(keys::LanguageOfStored(ini->ReadString(u"MForm", u"Lang", fallback)));
    (void)SetEditorChoice(ini->ReadBool(u"MForm", u"Memo", true));
    // Needs Lang from the line above it: without a stored file name, the sample program of the
    // window's language is taken.
    const std::u16string sample = Pick(Lang, texts::kSampleJpn, texts::kSampleEnu);
    (void)SetFileNameAtPresent(ini->ReadString(u"File", u"FilenameAtPresent", UserDir() + sample));
    // Without a recent-file list its entries are left unread and the other settings still load.
    if (RecentList != nullptr)
        RecentList->ReadFromIniFile(*ini);
    // The settings hold booleans while the flags are integers, hence the 1 or 0 here and the != 0
    // when WriteIniFile stores them.
    AutoAssembleFlag =
        ini->ReadBool(u"Assembler", u"CheckBoxAutoAssembleAfterFileOpen->Checked", false) ? 1 : 0;
    BDG.SetGR1SpaceCommaErrorFlag(
        ini->ReadBool(u"Assembler", u"bGR1SpaceCommaErrorFlag", false) ? 1 : 0);
    BDG.SetNoFreeLineDCDS_Flag(ini->ReadBool(u"Assembler", u"bNoFreeLineDCDS_Flag", true) ? 1 : 0);
    BDG.SetCommentSemiColonFlag(ini->ReadBool(u"Assembler", u"bCommentSemiColonFlag", true) ? 1
                                                                                            : 0);
    BDG.SetCompactAssembleFlag(ini->ReadBool(u"Assembler", u"bCompactAssembleFlag", false) ? 1 : 0);
    // Read, and the option starts off whatever the key holds (the assembler dialog sets it).
    (void)ini->ReadInteger(u"Assembler", u"bRetSemiColonErrorFlag", 0);
    BDG.SetRetSemiColonErrorFlag(0);
    // The default is false, so an item whose key is missing is hidden.
    for (const MenuKey &m : kMenuKeys)
        (this->*m.item).SetVisible(ini->ReadBool(u"MenuItem", m.key, false));
    return 0;
}

// Stores what ReadIniFile loads, under the same keys, except the recent files, which are not
// written here. A changed key name has to change in both.
int TMForm::WriteIniFile() {
    SettingsMoments().emplace_back(u"C1");
    const auto ini = OpenSettings();
    ini->WriteBool(u"MForm", u"Memo", GetEditorChoice() != 0);
    ini->WriteString(u"File", u"FilenameAtPresent", FileNameAtPresent);
    // For Japanese the stored name has to be one of the three that ReadLangAtIniFile knows, or the
    // next start begins in English.
    ini->WriteString(u"MForm", u"Lang", keys::StoredLanguage(Lang));
    ini->WriteBool(u"Assembler", u"CheckBoxAutoAssembleAfterFileOpen->Checked",
                   AutoAssembleFlag != 0);
    ini->WriteBool(u"Assembler", u"bGR1SpaceCommaErrorFlag", BDG.GetGR1SpaceCommaErrorFlag() != 0);
    ini->WriteBool(u"Assembler", u"bCommentSemiColonFlag", BDG.GetCommentSemiColonFlag() != 0);
    // Stored for the record only: ReadIniFile starts this option at 0 again.
    ini->WriteBool(u"Assembler", u"bRetSemiColonErrorFlag", BDG.GetRetSemiColonErrorFlag() != 0);
    ini->WriteBool(u"Assembler", u"bNoFreeLineDCDS_Flag", BDG.GetNoFreeLineDCDS_Flag() != 0);
    ini->WriteBool(u"Assembler", u"bCompactAssembleFlag", BDG.GetCompactAssembleFlag() != 0);
    for (const MenuKey &m : kMenuKeys)
        ini->WriteBool(u"MenuItem", m.key, (this->*m.item).Visible());
    // Comes after the last write, so a new key belongs above it.
    ini->UpdateFile();
    return 0;
}

// Stores the window's language once more and adds the console's, which WriteIniFile leaves out.
void TMForm::WriteLangAtIniFile() {
    SettingsMoments().emplace_back(u"D2");
    const auto ini = OpenSettings();
    ini->WriteString(u"MForm", u"Lang", keys::StoredLanguage(Lang));
    // "JPN(Console)" is among the names ReadLangAtIniFile takes for Japanese; "ENU(Console)"
    // matches none of them and so reads back as English.
    ini->WriteString(u"System", u"Lang(Console)",
                     Pick(ConsoleLang, u"JPN(Console)", u"ENU(Console)"));
    ini->UpdateFile();
}

} // namespace orvanta
