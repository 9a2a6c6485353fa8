#pragma once
// The application's help: a page by keyword, a page by context number, or the table of contents.
// The Qt layer implements it; the headless default records each call.

#include "platform/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void ShowKeyword(const std::u16string &keyword) = 0;
    /// The keyword's page in the language `lang`, whatever the window's: for a help item that
    /// names the language of its page.
    virtual void ShowKeywordIn(const std::u16string &keyword, Language lang) = 0;
    virtual void ShowContext(int context) = 0;
    virtual void ShowContents() = 0;
};

/// Records every call; the default when no window is installed.
class RecordingHelpService : public HelpService {
public:
    enum class Kind { Keyword, Context, Contents };
    struct Call {
        Kind kind;
        std::u16string keyword;         ///< Keyword: the keyword
        int context = 0;                ///< Context: the number
        std::optional<Language> lang{}; ///< Keyword: the language asked for, if not the window's
        friend bool operator==(const Call &, const Call &) = default;
    };
    void ShowKeyword(const std::u16string &keyword) override {
        calls.push_back({Kind::Keyword, keyword, 0});
    }
    void ShowKeywordIn(const std::u16string &keyword, Language lang) override {
        calls.push_back({Kind::Keyword, keyword, 0, lang});
    }
    void ShowContext(int context) override { calls.push_back({Kind::Context, {}, context}); }
    void ShowContents() override { calls.push_back({Kind::Contents, {}, 0}); }

    std::vector<Call> calls;
};

} // namespace orvanta
