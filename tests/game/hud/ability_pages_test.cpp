/*
 * Opens the ability detail page once for each source and checks its tab toggles and list rows
 * against fixed numbers that hold for the built charts.
 */
#include "game/hud/entry.h"
#include "game/items/ability_assistant.h"
#include "game/ui/controls.h"
#include "tests/game/support/test_app.h"
#include "tests/game/support/test_charts.h"

namespace ember {
namespace {

class AbilityPages : public AppTest {
protected:
    AbilityPages() {
        charts_.UseBuiltContent();
        AbilityAssistant::main().SetupText();
    }

    static int Lines(const Page& page) { return page.object().Find("scroll")->Get<ListView>()->count(); }
    static size_t Tabs(const Page& page) { return page.object().GetAllInChildren<Toggle>().size(); }

private:
    TestCharts charts_;
};

TEST_F(AbilityPages, EachSourceShowsItsOwnTabsOnTheSharedPage) {
    // Each case is source, toggles and list rows: the weapon source must show 5 toggles and 16
    // rows. A change of the built content can move these numbers.
    const std::tuple<AbilitySource, size_t, int> cases[] = {
        {AbilitySource::art, 1, 38}, {AbilitySource::weapon, 5, 16}, {AbilitySource::costume, 1, 17}};
    for (const auto& [source, tabs, lines] : cases) {
        const Ref<Page> page = OpenAbilityDetail(source);
        Wait(0.5);
        EXPECT_EQ(Tabs(*page), tabs);
        EXPECT_EQ(Lines(*page), lines);
        page->Close();
    }
}

}  // namespace
}  // namespace ember
