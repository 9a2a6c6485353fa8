#pragma once
// The main window's values for a test: plain fields, and every language the core set.

#include "seams/HeadlessMainFormHost.h"

#include <vector>

namespace orvanta {

class FakeMainFormHost : public HeadlessMainFormHost {
public:
    void setLanguage(Language language) override { setLanguageCalls.push_back(language); }

    std::vector<Language> setLanguageCalls; ///< every setLanguage argument, in order
};

} // namespace orvanta
