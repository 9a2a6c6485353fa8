/*
 * Checks what LinuxSystemInfo reports about locale, processors, kernel and architecture. The
 * locale test drives it through real environment variables, which belong to the whole process, so
 * a guard object made afresh for each case records the old values and restores them when the case
 * ends. The machine test can only check bounds and shape, since the values differ by host.
 */
#include "support/TestSupport.h"

#include "platform/SystemInfo.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

/// Sets or clears environment variables for one test and puts the old values back after.
class EnvGuard {
public:
    void Set(const char *name, const char *value) {
        // The old value must be read before the change below; nullopt records that the variable
        // did not exist, which differs from an empty one.
        saved_.push_back({name, Get(name)});
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvGuard() {
        // Newest first, so that a name set twice ends at its first value: going A, B, C saves A
        // then B, and undoing gives B, then A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    static std::optional<std::string> Get(const char *name) {
        const char *v = std::getenv(name);
        return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(LinuxSystemInfo, UserLocaleFollowsTheEnvironmentsOrder) {
    struct Case {
        const char *name;
        const char *lcAll;
        const char *lcCtype;
        const char *lang;
        const char16_t *ctype;
        const char16_t *collate;
    };
    const Case kCases[] = {
        {"LcAllWins", "C.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8", u"C.UTF-8", u"C.UTF-8"},
        {"CategoryBeforeLang", nullptr, "ja_JP.UTF-8", "en_US.UTF-8", u"ja_JP.UTF-8",
         u"en_US.UTF-8"},
        {"EmptyCountsAsUnset", "", "", "en_US.UTF-8", u"en_US.UTF-8", u"en_US.UTF-8"},
        {"NothingSet", nullptr, nullptr, nullptr, u"C", u"C"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EnvGuard env;
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_CTYPE", c.lcCtype);
        // Cleared in each case, so the collate answer has to come from LC_ALL, LANG or the default
        // "C".
        env.Set("LC_COLLATE", nullptr);
        env.Set("LANG", c.lang);
        const LinuxSystemInfo info;
        EXPECT_EQ(info.UserLocale("LC_CTYPE"), c.ctype);
        EXPECT_EQ(info.UserLocale("LC_COLLATE"), c.collate);
    }
}

TEST(LinuxSystemInfo, ReportsThisMachine) {
    const LinuxSystemInfo info;
    EXPECT_GE(info.LogicalProcessors(), 1);
    EXPECT_EQ(info.KernelName().rfind(u"Linux ", 0), 0u);
    EXPECT_FALSE(info.MachineArch().empty());
    EXPECT_FALSE(info.SystemLocale().empty());
}

} // namespace
} // namespace orvanta
