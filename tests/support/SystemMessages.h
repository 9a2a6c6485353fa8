#pragma once
// The language of the system's own messages (strerror's, through gettext) for the lifetime of one
// object, as a desktop in that language gives it: LC_MESSAGES set to C.UTF-8 lets LANGUAGE choose
// the catalogue, which the C library's Japanese messages need no Japanese locale for. Both are put
// back at the end, so the rest of the process keeps the C locale.

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace orvanta::test {

class SystemMessagesIn {
public:
    /// `language`: a LANGUAGE value, "ja" or "en".
    explicit SystemMessagesIn(const char *language) {
        if (const char *was = std::getenv("LANGUAGE"))
            language_ = was;
        if (const char *was = std::setlocale(LC_MESSAGES, nullptr))
            locale_ = was;
        ::setenv("LANGUAGE", language, 1);
        (void)std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    ~SystemMessagesIn() {
        if (language_)
            ::setenv("LANGUAGE", language_->c_str(), 1);
        else
            ::unsetenv("LANGUAGE");
        (void)std::setlocale(LC_MESSAGES, locale_.c_str());
    }
    SystemMessagesIn(const SystemMessagesIn &) = delete;
    SystemMessagesIn &operator=(const SystemMessagesIn &) = delete;

private:
    std::optional<std::string> language_;
    std::string locale_ = "C";
};

} // namespace orvanta::test
