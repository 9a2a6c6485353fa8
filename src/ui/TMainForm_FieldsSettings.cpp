// The controller's settings: read when the window is made (S2) and written when it is
// destroyed (D1), each with the defaults and corrections of its keys.
#include "ui/TMainForm.h"

#include "foundation/TimeVcl.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "ui/SettingsKeys.h"
#include "ui/TMForm.h"
#include "ui/TMFormTexts.h"

#include <algorithm>

namespace orvanta {

namespace texts = mform_texts;
namespace keys = settings_keys;

namespace {

// Both sides clamp the same setting: the read through the key's own maximum, the write through
// kMaxItemNrLimit. If only one were changed, the build stops here.
static_assert(keys::kMaxItemNr.max == TMainForm::kMaxItemNrLimit);

void ReadEditorSettings(const SettingsStore &ini, TMForm &form) {
    form.Memo.SetColor(ini.ReadInteger(keys::kMemoColor));
    // A local font, changed field by field; nothing reaches the editor before SetFont hands it
    // back whole.
    TFont font = form.Memo.Font();
    (void)ini.ReadInteger(keys::kFontCharset);
    font.Size = ini.ReadInteger(keys::kFontSize);
    font.Color = ini.ReadInteger(keys::kFontColor);
    // Bold is only ever switched on here: a stored false, or no key at all, leaves the style the
    // editor's font already has.
    if (ini.ReadBool(u"Memo->Font", u"StyleBold", false))
        font.Bold = true;
    form.Memo.SetFont(font);
}

void ReadTraceBoxes(const SettingsStore &ini, TMForm *form) {
    const bool scode = ini.ReadBool(u"TraceGroupBox", u"ScodeCheckBox", true);
    const bool mry = ini.ReadBool(u"TraceGroupBox", u"MryCheckBox", true);
    const bool reg = ini.ReadBool(u"TraceGroupBox", u"RegCheckBox", true);
    const bool stack = ini.ReadBool(u"TraceGroupBox", u"StackCheckBox", true);
    // Without a window the four values are read and dropped; the controller keeps no copy of them.
    if (form == nullptr)
        return;
    form->ScodeCheckBox.SetChecked(scode);
    form->MryCheckBox.SetChecked(mry);
    form->RegCheckBox.SetChecked(reg);
    form->StackCheckBox.SetChecked(stack);
}

/// The dialog's last typed value of an area, a 16-bit word, in the record the fills read.
EditData ReadShokikaValue(const SettingsStore &ini, std::u16string_view key) {
    // Keeps the low 16 bits, so the result lies in 0 to 65535: a stored -1 becomes 65535, and
    // 65541 becomes 5. ShokikaEditData then formats the text from that same number, so the
    // record's text and value agree.
    return TMainForm::ShokikaEditData(static_cast<int>(
        static_cast<unsigned>(ini.ReadInteger(keys::ShokikaValueKey(key))) & 0xFFFFu));
}

} // namespace

// FormCreate calls this after InitFields, whose start values it overwrites, and before the recent
// list, which needs the LastFileName set here. The controller's own fields are filled with or
// without a window; only the components' values need MForm.
void TMainForm::ReadSettingsAtIniFile() {
    SettingsMoments().emplace_back(u"S2");
    const auto access = OpenSettings();
    const SettingsStore &ini = *access;
    // Comes before the sample file name is picked below, which depends on the language.
    setLanguage(keys::LanguageOfStored(ini.ReadString(u"MForm", u"Lang", u"JPN")));
    TimeVcl.SetTimeFunction(ini.ReadInteger(keys::kTimeFunction));
    MaxItemNr = ini.ReadInteger(keys::kMaxItemNr);
    (void)ini.ReadInteger(keys::kTabUnits);
    if (MForm != nullptr)
        ReadEditorSettings(ini, *MForm);
    MemoColorFlag = ini.ReadInteger(keys::kMemoColorFlag);
    DspStyleFlag = ini.ReadInteger(keys::kStyleFlag);
    const int position = ini.ReadInteger(keys::kTrackBarPosition);
    if (MForm != nullptr)
        MForm->SpeedTrackBar.SetPosition(position);
    InMacroText = ini.ReadString(u"InOutMacro", u"IN_EditText", u"Orvanta");
    // InitFields chose its name by the language in force before the settings were read; this picks
    // again by the stored one.
    const std::u16string sample = Pick(getLanguage(), texts::kSampleJpn, texts::kSampleEnu);
    LastFileName = ini.ReadString(u"Last", u"FileName", TMForm::UserDir() + sample);
    SetMryDspStyle(static_cast<unsigned>(ini.ReadInteger(keys::kMryDspStyle)));
    ReadTraceBoxes(ini, MForm);
    // The choices the initial-values dialog saved hold from the start; their typed values too.
    SetMryShokikaIndex(static_cast<unsigned>(keys::ReadShokikaChoice(ini, u"MrySetRadioGroup")));
    SetDSShokikaIndex(keys::ReadShokikaChoice(ini, u"DSmSetRadioGroup"));
    // An index that ends up negative or above 4 in the field is reset to 0 by GetRegShokikaIndex
    // when it is next asked for; the memory index has the same check.
    SetRegShokikaIndex(static_cast<unsigned>(keys::ReadShokikaChoice(ini, u"RegSetRadioGroup")));
    MryShokikaEditData = ReadShokikaValue(ini, u"iVal_MryValEdit");
    DSShokikaEditData = ReadShokikaValue(ini, u"iVal_DSmValEdit");
    RegShokikaEditData = ReadShokikaValue(ini, u"iVal_RegValEdit");
    // The stored number is a position in a table of three, not an offset. Choices 0 to 2 give the
    // host their table value; 3 or -1 falls back to choice 0.
    SetBinCodeOffsetItemIndex(ini.ReadInteger(keys::kBinCodeOffsetChoice));
    SetStackAreaOffsetItemIndex(ini.ReadInteger(keys::kStackAreaOffsetChoice));
    const int width = ini.ReadInteger(keys::kMemoPanelWidth);
    // Kept in the controller too, so that the write has a width when there is no window.
    EditPanelWidth = width;
    if (MForm != nullptr)
        MForm->EditPanel.SetWidth(width);
    ReadRbSettings();
    SetMoziKazuOrientedFindFlag(
        ini.ReadBool(u"FindReplaceOption", u"MoziKazuOrientedFindFlag", false) ? 1 : 0);
    SetSelectedSelMode(ini.ReadInteger(keys::kSelectedSelMode));
}

// OnFormDestroy calls this before it releases the lists. The components are read directly, so they
// must still exist whenever MForm is not null, and the offsets come from the current MainFormHost.
void TMainForm::WriteSettingsAtIniFile() {
    SettingsMoments().emplace_back(u"D1");
    const auto access = OpenSettings();
    SettingsStore &ini = *access;
    ini.WriteString(u"File", u"FileName", LastFileName);
    // A negative or too large count is stored as the limit, while 0 is in range and stays 0.
    ini.WriteInteger(u"OpenMenu2", u"MaxItemNr",
                     MaxItemNr < 0 || MaxItemNr > kMaxItemNrLimit ? kMaxItemNrLimit : MaxItemNr);
    ini.WriteInteger(u"MForm", u"TimeFunction", TimeVcl.GetTimeFunction());
    // The notes explain the TimeFunction numbers to someone who opens the file; the read above
    // does not use them.
    ini.WriteString(u"MForm", u"Note1:",
                    u"Select 0:QueryPerformanceCounter, 1:std::chrono 2:std::clock");
    ini.WriteString(u"MForm", u"Note2:", u"0: QueryPerformanceCounter(MS SDK) (Recommended)");
    ini.WriteBool(u"Memo", u"TabKeyInUse", true);
    ini.WriteString(u"InOutMacro", u"IN_EditText", InMacroText);
    const TMForm *form = MForm;
    // False without a window as well, so the second mark is then written.
    const bool bothLangItems =
        form != nullptr && form->MenuItemJPN.Visible() && form->MenuItemENU.Visible();
    ini.WriteString(u"System", u"MenuItemLang->Visible", bothLangItems ? u"#A1890" : u"0xA8250");
    ini.WriteInteger(u"DspStyle", u"MemoColorFlag", MemoColorFlag);
    // Without a window these keys are not touched, rather than overwritten with defaults.
    if (form != nullptr) {
        ini.WriteInteger(u"Memo", u"Color", form->Memo.Color());
        ini.WriteInteger(u"Memo->Font", u"Size", form->Memo.Font().Size);
        ini.WriteInteger(u"Memo->Font", u"Color", form->Memo.Font().Color);
        ini.WriteBool(u"Memo->Font", u"StyleBold", form->Memo.Font().Bold);
        ini.WriteInteger(u"SpeedTrackBar", u"Position", form->SpeedTrackBar.Position());
        ini.WriteBool(u"TraceGroupBox", u"ScodeCheckBox", form->ScodeCheckBox.Checked());
        ini.WriteBool(u"TraceGroupBox", u"MryCheckBox", form->MryCheckBox.Checked());
        ini.WriteBool(u"TraceGroupBox", u"RegCheckBox", form->RegCheckBox.Checked());
        ini.WriteBool(u"TraceGroupBox", u"StackCheckBox", form->StackCheckBox.Checked());
    }
    ini.WriteInteger(u"DspStyle", u"StyleFlag", DspStyleFlag);
    ini.WriteInteger(u"MryDspStyleRadioGroup", u"ItemIndex", MryDspStyle);
    // The offsets go into the choices' section; only the choices are read back.
    const std::u16string_view offsetSection = keys::kBinCodeOffsetChoice.section;
    ini.WriteInteger(offsetSection, u"BinCodeOffsetPoint", GetBinCodeOffset());
    ini.WriteInteger(offsetSection, u"StackAreaOffsetPoint", GetStackTopSP());
    // The index is found by looking up the host's offset in the choice table. An offset that is
    // not in the table is stored as choice 0, although the line for BinCodeOffsetPoint holds its
    // real value.
    ini.WriteInteger(keys::kBinCodeOffsetChoice.section, keys::kBinCodeOffsetChoice.key,
                     GetBinCodeOffsetItemIndex());
    ini.WriteInteger(keys::kStackAreaOffsetChoice.section, keys::kStackAreaOffsetChoice.key,
                     GetStackAreaOffsetItemIndex());
    ini.WriteBool(u"TimeGoesBack", u"bRBonFlag", bRBonFlag != 0);
    ini.WriteInteger(keys::kMaxRBKazu.section, keys::kMaxRBKazu.key, MaxRBKazu);
    ini.WriteInteger(u"FindReplaceOption", u"MoziKazuOrientedFindFlag",
                     GetMoziKazuOrientedFindFlag());
    ini.WriteInteger(u"Memo", u"SelectedSelMode", SelectedSelMode);
    // The panel's present width wins over the field, which holds the width last read, or 440 from
    // Construct if none was.
    ini.WriteInteger(u"MemoPanel", u"Width",
                     form != nullptr ? form->EditPanel.Width() : EditPanelWidth);
    // Stays last, so that it covers every key set above.
    ini.UpdateFile();
}

} // namespace orvanta
