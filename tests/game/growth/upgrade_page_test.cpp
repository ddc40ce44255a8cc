#include "game/growth/upgrade_page.h"
#include "engine/canvas/rect_transform.h"
#include "game/growth/entry.h"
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

    double Top() const { return page_->object().Find("Layout")->Get<RectTransform>()->offset_max().y; }

    UpgradePage* page_ = nullptr;
    double resting_ = 0;
};

TEST_F(UpgradePageTest, TheExpanderIgnoresTapsWhileItMoves) {
    Tap(page_, "btn_extension");
    Skip(0.1);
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
        page_->Choose(UpgradeTab::levelup);
        page_->expander->Offer(true);
    }
}

}  // namespace
}  // namespace ember
