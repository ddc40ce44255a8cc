/*
 * Checks, once for each language, that the shipped charts have a phrase for everything the player
 * is shown. The fixture loads the built charts and one language file, then turns row ids into
 * phrase keys and looks these up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "game/data/chart_assistant.h"
#include "tests/game/support/test_charts.h"

namespace ember {
namespace {

class ContentNames : public testing::TestWithParam<std::string> {
protected:
    // The language's name serves twice, as the file name and as the key of the array inside. A
    // missing file makes value() throw and a missing array makes at() throw, so neither can pass
    // as a language without phrases.
    ContentNames() {
        test_charts_.UseBuiltContent();
        const auto bytes = ReadFile(BuiltContentFolder() / "language" / (GetParam() + ".bson"));
        const auto resource = nlohmann::json::from_bson(bytes.value());
        for (const auto& entry : resource.at(GetParam())) phrases_[entry.at("key")] = entry.at("msg");
    }

    // `patterns` are keys separated by spaces, with {0} for the id.
    void ExpectNamed(int id, std::string_view patterns) {
        // Looking up an unknown key gives an empty string, so a missing phrase and a blank one
        // fail alike. Id 201 with "item/{0}/name" asks for "item/201/name".
        for (const std::string& pattern : Words(patterns))
            EXPECT_NE(phrases_[Format(pattern, id)], "") << Format(pattern, id);
    }

    // A template through its auto parameter, so it takes any chart that has size() and keys().
    void ExpectEachNamed(const auto& table, std::string_view patterns) {
        for (size_t row = 0; row < table.size(); ++row) ExpectNamed(table.keys()[row], patterns);
    }

    TestCharts test_charts_;
    std::map<std::string, std::string> phrases_;
};

TEST_P(ContentNames, EveryRowThatIsShownHasItsPhrases) {
    const Charts& charts = ChartAssistant::main();
    ExpectEachNamed(charts.stage_world, "world/{0}/name");
    ExpectEachNamed(charts.stage_chapter, "chapter/{0}/name");
    ExpectEachNamed(charts.special_stage, "special_stage/{0}/name");
    ExpectEachNamed(charts.goods, "item/{0}/name item/{0}/desc");
    ExpectEachNamed(charts.weapon, "weapon/{0}/name");
    ExpectEachNamed(charts.accessory, "acc/{0}/name");
    ExpectEachNamed(charts.costume, "costume/{0}/name costume/{0}/des");
    ExpectEachNamed(charts.art, "art/{0}/name art/{0}/parameter");
    ExpectEachNamed(charts.skill, "skill/{0}/name");
    ExpectEachNamed(charts.workout, "workout/{0}/name");
    ExpectEachNamed(charts.tierup, "tier/{0}/name");
    ExpectEachNamed(charts.contest, "game/{0}/name");
    ExpectEachNamed(charts.zodo_parts, "ui/zodo/{0}/parts_name");
    ExpectEachNamed(charts.zodo_stat, "ui/zodo/{0}/stat_name");
    ExpectEachNamed(charts.zodo_costume, "ui/zodo/{0}/costume_name");
    ExpectEachNamed(charts.mission, "mission/{0}/name");
    ExpectEachNamed(charts.challenge_pass, "challenge/{0}/name");
    ExpectEachNamed(charts.pass_list, "pass/{0}/name pass/{0}/msg");
    ExpectEachNamed(charts.country, "country/{0}/name");
    ExpectEachNamed(charts.shop, "shop/{0}/name shop/{0}/dec shop/{0}/mailtitle");
    for (const auto& product : charts.shop) {
        if (product.category > 3) ExpectNamed(product.id, "package/{0}/msg");
        const bool pays_by_best_kill = static_cast<int>(product.product_type) >= 5;
        // Here "{0}" is literal text, the place for a number in the description. The check goes
        // both ways: product types from 5 up must have it and lower ones must not.
        EXPECT_EQ(Contains(phrases_[Format("shop/{0}/dec", product.id)], "{0}"), pays_by_best_kill)
            << product.id;
    }
    // Phrases belong to the enum values and not to the rows, so rows of the same type check the
    // same phrase again.
    for (const auto& parameter : charts.parameter) {
        ExpectNamed(static_cast<int>(parameter.parameter_type), "parameter/{0}/name");
        ExpectNamed(static_cast<int>(parameter.value_kind), "parameter/{0}/kind_lvup");
    }
}

// Each name needs a .bson file in the language folder with an array of the same name.
INSTANTIATE_TEST_SUITE_P(Languages, ContentNames,
                         testing::Values("English", "Korean", "Japanese", "ChineseTraditional"));

}  // namespace
}  // namespace ember
