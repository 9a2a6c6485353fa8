#pragma once
// The whole window headless over a current folder of its own (a temporary folder, "/w" in the
// comments), English unless a test says otherwise, with scripted file dialogs and a settings
// file in memory; helpers to put files there and to read the recent list back.

#include "ui/WindowFixture.h"

#include "support/TempFolder.h"

#include "dialogs/FileOpen.h"
#include "dialogs/RecentFileList.h"
#include "dialogs/RecentFiles.h"
#include "foundation/CToolVcl.h"
#include "platform/FileDialogs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orvanta::test {

class SourceFilesTest : public WindowTest {
protected:
    SourceFilesTest() {
        SetLocale(u"en_US.UTF-8");
        TMForm::CurrentDirSource = [this] { return W(); };
        for (int i = 0; i < CToolVcl::kSlotKazu; ++i)
            ToolVcl.SetSlot(i, u"");
    }

    /// The current folder.
    [[nodiscard]] std::u16string W() const { return U(folder.Path().string()); }
    /// A path in the current folder ("SRC/a.txt" gives "/w/SRC/a.txt").
    [[nodiscard]] std::u16string At(std::string_view below) const { return W() + u"/" + U(below); }
    /// Puts a file below the current folder, making its folders.
    void Put(std::string_view below, std::string_view bytes) const {
        const std::filesystem::path path = folder.Path() / below;
        std::filesystem::create_directories(path.parent_path());
        WriteBytes(path.string(), bytes);
    }
    [[nodiscard]] std::string Bytes(std::string_view below) const {
        return ReadBytes((folder.Path() / below).string());
    }
    [[nodiscard]] bool Exists(std::string_view below) const {
        return std::filesystem::exists(folder.Path() / below);
    }

    /// The names of [OpenMenuItems] "0", "1", ... as the settings file holds them.
    [[nodiscard]] std::vector<std::u16string> StoredList() {
        std::vector<std::u16string> list;
        for (int i = 0; store.ValueExists(u"OpenMenuItems", IntToU16(i)); ++i)
            list.push_back(store.ReadString(u"OpenMenuItems", IntToU16(i), u""));
        return list;
    }
    /// The captions of the shown drop-down items, in order.
    [[nodiscard]] std::vector<std::u16string> ShownItems() const {
        std::vector<std::u16string> shown;
        for (const auto &item : form->DropDownMenuItem) {
            if (item->Visible())
                shown.push_back(item->Caption());
        }
        return shown;
    }
    /// The stored names of the first n slots.
    [[nodiscard]] static std::vector<std::u16string> Slots(int n) {
        std::vector<std::u16string> slots;
        for (int i = 0; i < n; ++i)
            slots.push_back(ToolVcl.GetSlot(i));
        return slots;
    }
    /// The texts of the boxes shown so far, forgotten.
    [[nodiscard]] static std::vector<std::u16string> TakeBoxTexts() {
        std::vector<std::u16string> texts;
        for (const auto &call : Boxes().TakeCalls())
            texts.push_back(call.text);
        return texts;
    }

    TempFolder folder;
    ScriptedFileDialogs dialogs;

private:
    ScopedService<FileDialogs> dialogsSlot_{dialogs};
};

} // namespace orvanta::test
