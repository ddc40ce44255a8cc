#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/format.h"
#include "base/signal.h"
#include "game/core/assistant.h"
#include "game/core/system_language.h"

namespace ember {

// A component whose texts depend on the language.
class ILocalized {
public:
    virtual void RequiredLocalizationKeys() = 0;

protected:
    ~ILocalized() = default;
};

// Holds the phrases of the current language and the words that a nickname may not contain.
class LocalizationAssistant final : public IAssistant<LocalizationAssistant>, public ISystemService {
public:
    using Phrases = std::unordered_map<std::string, std::string>;

    // The first is the fallback.
    static constexpr std::array languages = {SystemLanguage::English, SystemLanguage::Korean,
                                             SystemLanguage::Japanese, SystemLanguage::ChineseTraditional};

    // None when the language's resource is missing or unreadable.
    static std::optional<Phrases> Load(SystemLanguage language);

    Routine SetupAsync() override;
    // Makes `language` current and remembers it. What is on screen stays as it is.
    void LearnLanguage(SystemLanguage language);
    void Use(Phrases phrases) { phrases_ = std::move(phrases); }
    // Has everything on screen read its texts again.
    void RequiredLocalizationKeys();

    // A key without a phrase shows as itself.
    const std::string& operator[](const std::string& key);
    // For keys built from what others sent, which may name nothing: no complaint when there is no phrase.
    bool Has(const std::string& key) const { return phrases_.contains(key); }

    SystemLanguage current_language = languages.front();
    std::vector<std::string> slang;
    Signal<> refresh;

private:
    void LoadSlang();

    Phrases phrases_;
};

// The phrase for `key`, with its {0}, {1}... filled in when there are arguments.
template <class... Args>
std::string Phrase(const std::string& key, const Args&... arguments) {
    const std::string& phrase = LocalizationAssistant::main()[key];
    return sizeof...(arguments) == 0 ? phrase : Format(phrase, arguments...);
}

// A picture that carries words, composed for each language: "pvp_win_1_{0}" becomes "pvp_win_1_Korean".
inline std::string LocalizedSprite(const std::string& format) {
    return Format(format, LocalizationAssistant::main().current_language);
}

}  // namespace ember
