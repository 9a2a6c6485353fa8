// The recent-file object and its reading of the older form of the list.
#include "dialogs/RecentFileList.h"

#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "platform/components/TPopupMenu.h"

namespace orvanta {

// Keeps only a reference to the drop-down, which must outlive this object.
RecentFileList::RecentFileList(TPopupMenu &dropDown, Language lang)
    : dropDown_(dropDown), lang_(lang) {}

void RecentFileList::SetCapacity(int capacity) {
    if (capacity < 0)
        capacity_ = kDefaultCapacity;
    else if (capacity > kMaxCapacity)
        capacity_ = kMaxCapacity;
    else
        capacity_ = capacity;
}

void RecentFileList::ReadFromIniFile(const SettingsStore &ini) {
    entries_.clear();
    // Counts the names found, so gaps close up: with names under 0 and 2 but none under 1, they
    // land in items 0 and 1. It never passes i, so the index stays in range. Items from next on
    // are left untouched.
    std::size_t next = 0;
    for (std::size_t i = 0; i < dropDown_.Items.size(); ++i) {
        const std::u16string name =
            ini.ReadString(u"DropDownMenuItem", IntToU16(static_cast<int>(i)), u"");
        if (name.empty())
            continue;
        TMenuItem &item = *dropDown_.Items[next++];
        item.SetCaption(name);
        item.SetVisible(true);
        entries_.push_back({name, 0});
    }
}

} // namespace orvanta
