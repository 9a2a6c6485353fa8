#pragma once
// The main window's model with every service scripted: an empty settings file in memory, a locale
// the test picks, a fixed current directory, and the global objects the language switch touches put
// back as they were after each test.

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "dialogs/FileOpen.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/CToolVcl.h"
#include "foundation/LangTool.h"
#include "foundation/TBasicData.h"
#include "foundation/TimeVcl.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/SystemInfo.h"
#include "support/ScriptedRunHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include "support/TestSupport.h"

#include <memory>

namespace orvanta::test {

/// A store that notes, at every write-back, whether the controller existed then.
class WatchedSettingsStore : public MemorySettingsStore {
public:
    void UpdateFile() override {
        MemorySettingsStore::UpdateFile();
        controllerAtUpdateFile.push_back(GetMainForm() != nullptr);
    }
    std::vector<bool> controllerAtUpdateFile;
};

class TMFormTest : public ::testing::Test {
protected:
    TMFormTest() {
        MainForm.Reset();
        TMForm::FirstPaintKazu = 0;
        FileOpen1AcceptMissKazu() = 0;
        TMForm::CurrentDirSource = [] { return std::u16string(u"/home/user/w"); };
        SettingsMoments().clear();
        SetLocale(u"ja_JP.UTF-8");
    }
    ~TMFormTest() override {
        if (form != nullptr && MainForm.Alive)
            MainForm.Destruct();
        form.reset();
        MainForm.RunActions = {};
        MainForm.Reset();
        TMForm::CurrentDirSource = nullptr;
        BDG = savedBDG_;
        LangTool = savedLangTool_;
        ToolVcl = savedToolVcl_;
        TimeVcl.SetLang(savedTimeLang_);
        TimeVcl.SetTimeFunction(savedTimeFunction_);
        TakePrgOut.SetEngFlag(savedTpoLang_);
        CS.SetLang(savedCsLang_);
        BD.SetLang(savedBdLang_);
    }

    void SetLocale(const std::u16string &locale) {
        system.userLocale = locale;
        system.userCollateLocale = locale;
    }
    /// The main window made and created as the entry does it.
    TMForm &Create() {
        form.reset();
        form = std::make_unique<TMForm>();
        form->OnFormCreate();
        return *form;
    }

    ScriptedRunHost host;
    WatchedSettingsStore store;
    ScriptedSystemInfo system;
    std::unique_ptr<TMForm> form;

private:
    TAssemblerSettings savedBDG_ = BDG;
    TLangTool savedLangTool_ = LangTool;
    CToolVcl savedToolVcl_ = ToolVcl;
    Language savedTimeLang_ = TimeVcl.Lang;
    int savedTimeFunction_ = TimeVcl.GetTimeFunction();
    Language savedTpoLang_ = TakePrgOut.GetEngFlag();
    Language savedCsLang_ = CS.GetLang();
    Language savedBdLang_ = BD.GetLang();
    ScopedService<RunHost> hostSlot_{host};
    MemorySettingsFile file_{store};
    ScopedService<SettingsFile> storeSlot_{file_};
    ScopedService<SystemInfo> systemSlot_{system};
};

} // namespace orvanta::test
