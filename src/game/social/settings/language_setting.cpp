/*
 * Lets the player pick a language from a toggle group, where toggle i stands for kLanguages[i].
 * Shown marks the current language, and a toggle that turns on leads to SelectedLanguage, which
 * switches the language and rewrites the texts.
 */
#include "engine/canvas/pointer.h"
#include "game/social/settings/setting_page.h"

namespace ember {

void LanguageSettingController::Bind() {
    const auto toggles = group->toggles();
    for (size_t i = 0; i < toggles.size() && i < std::size(kLanguages); ++i) {
        const SystemLanguage language = kLanguages[i];
        disposer += toggles[i]->changed.Subscribe([this, language](bool on) {
            // A toggle that goes off is ignored; only the one turned on names a choice.
            if (on) SelectedLanguage(language);
        });
    }
}

void LanguageSettingController::Shown() {
    const SystemLanguage current = LocalizationAssistant::main().current_language;
    group->SetAllOff();
    const auto toggles = group->toggles();
    for (size_t i = 0; i < toggles.size() && i < std::size(kLanguages); ++i) {
        // If this raises changed, SelectedLanguage returns at once, because the language is
        // already current.
        if (kLanguages[i] == current) toggles[i]->SetOn(true);
    }
    SetBlockColor(current);
}

void LanguageSettingController::SetBlockColor(SystemLanguage language) {
    const auto toggles = group->toggles();
    for (size_t i = 0; i < toggles.size() && i < std::size(kLanguages); ++i) {
        if (auto* image = toggles[i]->object().Get<Image>()) image->grey = kLanguages[i] != language;
    }
}

void LanguageSettingController::SelectedLanguage(SystemLanguage language) {
    LocalizationAssistant& localization = LocalizationAssistant::main();
    if (language == localization.current_language) return;
    SetBlockColor(language);
    // Input stays blocked until the texts are rewritten, which must follow LearnLanguage to use
    // the new language.
    canvas_group->interactable = false;
    localization.LearnLanguage(language);
    // Every text on screen is written anew, the views that follow the player included.
    localization.RequiredLocalizationKeys();
    canvas_group->interactable = true;
}

}  // namespace ember
