#pragma once
// The texts the toolkit writes itself (the buttons of a message box, the editor's context menu):
// they follow the window's language. The Qt layer installs the toolkit's own Japanese
// translation for Japanese and removes it for English; the headless default records the calls.

#include <vector>

namespace orvanta {

class PlatformTexts {
public:
    virtual ~PlatformTexts() = default;
    /// The window's language flag (`LanguageOf`).
    virtual void SetLanguage(int lang) = 0;
};

class RecordingPlatformTexts : public PlatformTexts {
public:
    void SetLanguage(int lang) override { languages.push_back(lang); }
    std::vector<int> languages;
};

} // namespace orvanta
