// The settings disk's own reasons for a file it cannot read or replace, in both languages; the
// system's error texts come from the system.
#include "platform/SettingsDisk.h"

namespace orvanta::disk_reason {

const JaEn kNotRegularFile{u"通常のファイルではありません", u"Not a regular file"};
const JaEn kTooLarge{u"ファイルが 8 MiB を超えています", u"The file is larger than 8 MiB"};
const JaEn kReadOnly{u"ファイルは読み取り専用です", u"The file is read-only"};

} // namespace orvanta::disk_reason
