// The game's own loaders are the check of its templates and phrases.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/audio/audio.h"
#include "engine/render/sprite_library.h"
#include "game/core/content_sound.h"
#include "game/data/chart_assistant.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/label.h"
#include "platform/service/country.h"
#include "tests/game/support/test_app.h"
#include "tests/game/support/test_charts.h"

namespace ember {
namespace {

using Content = AppTest;
using Phrases = LocalizationAssistant::Phrases;

// A language that cannot be loaded gives an empty table, so it shows up as missing phrases in the
// checks.
Phrases PhrasesOf(SystemLanguage language) {
    return LocalizationAssistant::Load(language).value_or(Phrases());
}

// Counted, so that "{0} ... {0}" and "{0}" differ.
std::multiset<std::string> Placeholders(const std::string& phrase) {
    static const std::regex kPlaceholder(R"(\{[^}]*\})");
    // A multiset ignores order, so a translation may turn "{0} of {1}" into "{1} of {0}", but it
    // may not drop or repeat a placeholder.
    return {std::sregex_token_iterator(phrase.begin(), phrase.end(), kPlaceholder), {}};
}

// Loading follows the classes, fields, styles, sprites and clip targets; this adds phrases and sounds.
TEST_F(Content, EveryTemplateLoadsAndItsLinksLeadSomewhere) {
    const Phrases phrases = PhrasesOf(SystemLanguage::English);
    Object& shelf = Scene::main().root().AddChild("shelf", false);
    for (const std::string& name : Templates::main().StandaloneNames()) {
        if (name == "App") continue;
        SCOPED_TRACE(name);
        Object* object = nullptr;
        // A template that fails to load is skipped, since object is still null; the loop goes on
        // to test the rest.
        if (!Guarded(name, [&] { object = &Templates::main().Instantiate(name, shelf); })) continue;
        for (const Label* label : object->GetAllInChildren<Label>(true)) {
            // An empty key is allowed: such a label names no phrase to look up.
            EXPECT_TRUE(label->key.empty() || phrases.contains(label->key)) << label->key;
        }
        for (const ContentSound* sounds : object->GetAllInChildren<ContentSound>(true)) {
            for (const auto& [clip, sound] : sounds->clips)
                EXPECT_GT(Audio::main().VariantCount(sound), 0) << sound;
        }
        // A page's template must bear the name of its class. The typeid of the dereferenced page
        // gives the actual class, not the base Page.
        if (const Page* page = object->Get<Page>()) EXPECT_EQ(TypeName(typeid(*page)), name);
        object->Destroy();
    }
}

TEST_F(Content, EveryCountryHasAFlag) {
    // Countries are numbered from 1 without gaps, and the first empty code ends the loop.
    for (int number = 1; !platform::CountryCode(number).empty(); ++number) {
        const std::string_view code = platform::CountryCode(number);
        EXPECT_NE(SpriteLibrary::main().FindFlag(code), nullptr) << code;
    }
}

TEST_F(Content, EveryStageHasItsLandscapeAndMonsters) {
    TestCharts charts;
    // The built tables must be in place before the loops below read the rows.
    charts.UseBuiltContent();
    for (const StageBgDesign& row : ChartAssistant::main().stage_bg) {
        for (const std::string& name :
             {row.day_floor_name, row.day_sky_name, row.day_sky_name + "_hills", row.night_floor_name,
              row.night_sky_name, row.night_sky_name + "_hills"})
            EXPECT_NE(SpriteLibrary::main().Find(name), nullptr) << name;
    }
    // The set tests a monster once however many groups use it. The empty name is removed because
    // it marks an empty slot.
    std::set<std::string> monsters;
    for (const StageMonsterDesign& row : ChartAssistant::main().stage_monster)
        monsters.insert(row.monsters.begin(), row.monsters.end());
    monsters.erase("");
    for (const std::string& name : monsters) {
        EXPECT_NO_THROW(Templates::main().Instantiate(name, Scene::main().root(), false).Destroy()) << name;
        // Bosses also need a picture for their alarm, found by putting "Bossalarm_" before the
        // template's name.
        EXPECT_TRUE(!name.starts_with("BOSS") || SpriteLibrary::main().Find("Bossalarm_" + name)) << name;
    }
}

TEST_F(Content, EveryLanguageHasEveryPhraseWithTheSamePlaceholders) {
    const Phrases english = PhrasesOf(SystemLanguage::English);
    for (const SystemLanguage language : LocalizationAssistant::languages) {
        SCOPED_TRACE(NameOf(language));
        const Phrases phrases = PhrasesOf(language);
        // Equal sizes, together with finding the English keys one by one below, also rule out keys
        // that English lacks.
        EXPECT_EQ(phrases.size(), english.size());
        for (const auto& [key, text] : english) {
            const auto translation = phrases.find(key);
            // This has to be an ASSERT, because the next lines read through the iterator, which
            // must not be done at the end. A missing key therefore stops the whole test, including
            // the languages still to come.
            ASSERT_NE(translation, phrases.end()) << key;
            EXPECT_NE(translation->second, "") << key;
            EXPECT_EQ(Placeholders(translation->second), Placeholders(text)) << key;
        }
    }
}

}  // namespace
}  // namespace ember
