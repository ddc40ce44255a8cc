#include "game/core/localization_assistant.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text/fonts.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_registry.h"
#include "game/core/util/utility.h"
#include "platform/platform.h"

namespace ember {
namespace {

const ComponentClass<LocalizationAssistant> kClass;

constexpr const char* kPreference = "Language";

// The entries of the resource "Language/<name>"; anything but an array when it cannot be read.
nlohmann::json LoadEntries(const std::string& name) {
    const auto bytes = ReadFile(platform::Current().content_folder / "language" / (name + ".bson"));
    auto document = nlohmann::json::from_bson(bytes.value_or(""), true, false);
    return document.contains(name) ? std::move(document[name]) : nullptr;
}

std::string TextMember(const nlohmann::json& entry, const char* name) {
    return entry.contains(name) && entry[name].is_string() ? entry[name].get<std::string>() : "";
}

std::optional<SystemLanguage> Offered(const std::string& name) {
    for (const SystemLanguage language : LocalizationAssistant::languages) {
        if (NameOf(language) == name) return language;
    }
    return std::nullopt;
}

// The other languages that a device may be set to: a stored one of these is a choice the game cannot keep,
// and gives way to the first offered language rather than to the device's.
constexpr std::string_view kUnofferedLanguages[] = {
    "Afrikaans",  "Arabic",        "Basque",     "Belarusian",
    "Bulgarian",  "Catalan",       "Chinese",    "ChineseSimplified",
    "Czech",      "Danish",        "Dutch",      "Estonian",
    "Faroese",    "Finnish",       "French",     "German",
    "Greek",      "Hebrew",        "Hungarian",  "Icelandic",
    "Indonesian", "Italian",       "Latvian",    "Lithuanian",
    "Norwegian",  "Polish",        "Portuguese", "Romanian",
    "Russian",    "SerboCroatian", "Slovak",     "Slovenian",
    "Spanish",    "Swedish",       "Thai",       "Turkish",
    "Ukrainian",  "Vietnamese",    "Unknown"};

// The language to speak for a stored name, none when it names no language at all.
std::optional<SystemLanguage> StoredChoice(const std::string& name) {
    if (const auto offered = Offered(name)) return offered;
    if (std::ranges::find(kUnofferedLanguages, name) != std::end(kUnofferedLanguages)) {
        return LocalizationAssistant::languages.front();
    }
    return std::nullopt;
}

}  // namespace

std::optional<LocalizationAssistant::Phrases> LocalizationAssistant::Load(SystemLanguage language) {
    const nlohmann::json entries = LoadEntries(NameOf(language));
    if (!entries.is_array()) {
        LogError("cannot read the phrases Language/{}", NameOf(language));
        return std::nullopt;
    }
    Phrases phrases;
    for (const auto& entry : entries) {
        if (std::string key = TextMember(entry, "key"); !key.empty()) phrases[key] = TextMember(entry, "msg");
    }
    return phrases;
}

Routine LocalizationAssistant::SetupAsync() {
    const auto& platform = platform::Current();
    // A name of no language at all is treated as no choice, as on a first start.
    const auto stored = StoredChoice(platform.preferences.GetString(kPreference));
    LearnLanguage(stored.value_or(Offered(platform.device.system_language).value_or(SystemLanguage::Korean)));
    LoadSlang();
    co_return;
}

void LocalizationAssistant::LearnLanguage(SystemLanguage language) {
    current_language = language;
    platform::Current().preferences.SetString(kPreference, NameOf(language));
    auto phrases = Load(language);
    if (!phrases && language != languages.front()) phrases = Load(languages.front());
    Use(std::move(phrases).value_or(Phrases()));

    Fonts::main().SetHanForms(language == SystemLanguage::Korean               ? HanForms::korean
                              : language == SystemLanguage::ChineseTraditional ? HanForms::traditional_chinese
                                                                               : HanForms::japanese);
    SpriteLibrary::main().SetPhraseSource(
        [self = Ref(this)](const std::string& key, const std::string& name) {
            const auto other = Offered(name);
            if (!other || *other == self->current_language) return (*self)[key];
            return Utility::Get(Load(*other).value_or(Phrases()), key);
        });
}

void LocalizationAssistant::RequiredLocalizationKeys() {
    for (ILocalized* localized : Scene::main().root().GetAllInChildren<ILocalized>()) {
        Guarded("localising", [&] { localized->RequiredLocalizationKeys(); });
    }
    refresh.Raise();
}

const std::string& LocalizationAssistant::operator[](const std::string& key) {
    const auto [phrase, missing] = phrases_.try_emplace(key, key);
    // The key is kept as its own phrase, so each missing one is reported once.
    if (missing) LogError("no phrase for \"{}\"", key);
    return phrase->second;
}

void LocalizationAssistant::LoadSlang() {
    slang.clear();
    for (const auto& entry : LoadEntries("slang")) {
        // An empty word would be found in every nickname.
        if (std::string word = TextMember(entry, "msg"); !word.empty()) slang.push_back(std::move(word));
    }
}

}  // namespace ember
