#pragma once
// The texts the toolkit writes itself (the buttons of a message box, the editor's context menu):
// they follow the window's language. The Qt layer installs the toolkit's own Japanese
// translation for Japanese and removes it for English; the headless default records the calls.

#include "platform/Text.h"

#include <vector>

namespace orvanta {

class PlatformTexts {
public:
    virtual ~PlatformTexts() = default;
    /// The window's language.
    virtual void SetLanguage(Language lang) = 0;
};

class RecordingPlatformTexts : public PlatformTexts {
public:
    void SetLanguage(Language lang) override { languages.push_back(lang); }
    std::vector<Language> languages;
};

} // namespace orvanta
