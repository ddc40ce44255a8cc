/*
 * Watches the level bar of the open gacha page while it moves to a new experience. The fixture
 * opens the weapon page and records each value the slider reports, so a test can count how often
 * the bar was full or empty on the way. A test sets the starting point with Show, changes the
 * track's experience and then calls Rise.
 */
#include <gmock/gmock.h>

#include "engine/canvas/slider.h"
#include "game/gacha/entry.h"
#include "game/gacha/gacha_page.h"
#include "game/gacha/gacha_track.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class LevelBar : public PlayerTest {
protected:
    LevelBar() {
        OpenGacha(GachaCategory::weapon);
        Wait(1);
        Object& page = Opened<GachaPage>()->object();
        bar_ = page.Find("level_bar")->Get<GachaLevelBar>();
        slider_ = page.Find("level_bar/slr_gacha_level")->Get<Slider>();
        recording_ = slider_->changed.Subscribe([this](double value) { values_.push_back(value); });
    }

    static GachaItem& track() { return GachaTrack::Of(GachaCategory::weapon).item(); }
    // Levels count from 1, the rows from 0.
    const GachaSettingDesign& Row(int level) const { return track().setting_designs()[level - 1]; }

    GachaLevelBar* bar_;
    Slider* slider_;
    std::vector<double> values_;
    Subscription recording_;
};

TEST_F(LevelBar, ALevelThatIsPassedFillsTheBarEmptiesItAndTheNextOneFillsAgain) {
    track().set_exp(Row(1).last_count - 10);
    bar_->Show(track());
    // Drops what Show reported, so that only the values of Rise are counted.
    values_.clear();

    // Two levels further on.
    const GachaSettingDesign& third = Row(3);
    track().set_exp((third.start_count + third.last_count) / 2);
    bar_->Rise(track(), 1);
    Wait(5);
    EXPECT_DOUBLE_EQ(slider_->value(), GachaLevelBar::Progress(track(), third));
    // From level 1 to the middle of level 3 the bar passes the ends of levels 1 and 2, and is full
    // and then empty once for each.
    EXPECT_EQ(std::ranges::count(values_, 1.0), 2);
    EXPECT_EQ(std::ranges::count(values_, 0.0), 2);
}

TEST_F(LevelBar, ABarThatNeedsNoFillingEndsAtOnce) {
    track().set_exp(Row(1).last_count - 10);
    bar_->Show(track());
    const double shown = slider_->value();
    // No draw, and then fewer draws than the bar shows, as a refused draw leaves it.
    bar_->Rise(track(), 1);
    Step();
    EXPECT_DOUBLE_EQ(slider_->value(), shown);
    track().set_exp(Row(1).start_count);
    bar_->Rise(track(), 1);
    Step();
    EXPECT_DOUBLE_EQ(slider_->value(), 0);
}

}  // namespace
}  // namespace ember
