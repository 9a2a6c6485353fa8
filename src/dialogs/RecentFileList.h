#pragma once
// The recent-file object of the main window: made when the window is made and gone when it
// closes. Its one live task is taking the older form of the list, [DropDownMenuItem], into the
// open button's drop-down at start-up.

#include "platform/Text.h"

#include <string>
#include <vector>

namespace orvanta {

class SettingsStore;
class TPopupMenu;

class RecentFileList {
public:
    /// One entry: a name and a number nothing reads.
    struct Entry {
        std::u16string name;
        int number = 0;
    };

    /// `dropDown` is the open button's drop-down; `lang` the window's language at creation.
    RecentFileList(TPopupMenu &dropDown, Language lang);

    /// Empties the entries; every non-empty [DropDownMenuItem] "i" (i over the drop-down's items)
    /// becomes the caption of the next item, which is shown, and an entry.
    void ReadFromIniFile(const SettingsStore &ini);

    /// The capacity: 0 to 10 taken as given, 5 for a negative value, 10 above 10.
    void SetCapacity(int capacity);
    [[nodiscard]] int Capacity() const { return capacity_; }
    [[nodiscard]] const std::vector<Entry> &Entries() const { return entries_; }
    [[nodiscard]] Language Lang() const { return lang_; }

    static constexpr int kDefaultCapacity = 5;
    static constexpr int kMaxCapacity = 10;

private:
    TPopupMenu &dropDown_;
    std::u16string currentName_;
    int number_ = 0;
    std::vector<Entry> entries_;
    Language lang_ = Language::Japanese;
    int capacity_ = kDefaultCapacity;
};

} // namespace orvanta
