/*
 * Checks the upgrade page's expander, which makes the layout 600 taller and back, against quick
 * taps, resets and changes of tab. SetUp opens the page, offers the expander and records the
 * folded height, and the tests measure every later height against it. The length of each skip
 * matters: 0.1 lands in the middle of a move and 0.5 lets it finish.
 */
#include "game/growth/upgrade_page.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/growth/entry.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class UpgradePageTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        OpenUpgradePage();
        Skip(0.5);
        page_ = Opened<UpgradePage>();
        page_->expander->Offer(true);
        resting_ = Top();
    }

    // The upper edge of the layout is the one measure of height used here; a larger y means a
    // taller panel.
    double Top() const { return page_->object().Find("Layout")->Get<RectTransform>()->offset_max().y; }
    bool Offered() const { return page_->object().Find("btn_extension")->active(); }

    UpgradePage* page_ = nullptr;
    double resting_ = 0;
};

TEST_F(UpgradePageTest, TheExpanderIgnoresTapsWhileItMoves) {
    Tap(page_, "btn_extension");
    Skip(0.1);
    // This tap falls within the first move. If it counted, the panel would end folded and not at
    // resting_ + 600.
    Tap(page_, "btn_extension");
    Skip(0.5);
    EXPECT_TRUE(page_->expander->expanded());
    EXPECT_DOUBLE_EQ(Top(), resting_ + 600);

    Tap(page_, "btn_extension");
    Skip(0.5);
    EXPECT_FALSE(page_->expander->expanded());
    EXPECT_DOUBLE_EQ(Top(), resting_);
}

TEST_F(UpgradePageTest, AMoveUnderWayEndsWhereTheResetPutsIt) {
    for (const bool by_closing : {false, true}) {
        SCOPED_TRACE(by_closing);
        Tap(page_, "btn_extension");
        Skip(0.1);
        if (by_closing) {
            page_->Close();
            Skip(0.5);
            OpenUpgradePage();
            page_->expander->Offer(true);
        } else {
            page_->Choose(UpgradeTab::information);
        }
        Skip(0.5);
        EXPECT_FALSE(page_->expander->expanded());
        EXPECT_DOUBLE_EQ(Top(), resting_);
        // Choosing another tab or reopening leaves the page in a different state, so the starting
        // tab and the offer are restored for the next pass.
        page_->Choose(UpgradeTab::levelup);
        page_->expander->Offer(true);
    }
}

TEST_F(UpgradePageTest, TheTwoListsShareTheTallerPageAndTheOtherTabsDropItAtOnce) {
    const auto& locks = ChartAssistant::main().content_lock;
    // The highest of the three lock values opens the art, skill and core tabs together; a lower
    // one could leave a tab that Choose cannot show.
    CurrentUser::main().set_stage(
        static_cast<int>(std::max({locks.At(ContentID::art).lock_value, locks.At(ContentID::skill).lock_value,
                                   locks.At(ContentID::core).lock_value})));
    Project::main().on_content_unlock.Raise(0);
    page_->Choose(UpgradeTab::skill);
    Tap(page_, "btn_extension");
    Skip(0.5);
    page_->Choose(UpgradeTab::art);
    // Too short for a full move, so finding the whole 600 here shows that the height was kept and
    // not folded and grown again.
    Skip(0.1);
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(page_->expander->expanded());
    EXPECT_DOUBLE_EQ(Top(), resting_ + 600);

    for (const UpgradeTab tab : {UpgradeTab::information, UpgradeTab::levelup, UpgradeTab::core}) {
        SCOPED_TRACE(static_cast<int>(tab));
        page_->Choose(UpgradeTab::skill);
        // The first pass arrives with the panel still expanded from the check above, where a tap
        // would fold it. Later passes find it folded by the previous tab.
        if (!page_->expander->expanded()) Tap(page_, "btn_extension");
        Skip(0.5);
        ASSERT_TRUE(page_->expander->expanded());
        // No time is skipped after this call, so the height must drop within Choose itself and not
        // by a move.
        page_->Choose(tab);
        EXPECT_TRUE(page_->Showing(tab));
        EXPECT_FALSE(Offered());
        EXPECT_FALSE(page_->expander->expanded());
        EXPECT_DOUBLE_EQ(Top(), resting_);
    }
}

}  // namespace
}  // namespace ember
