/*
 * Shows the rankings on tabs and, on a second page, what each band of ranks earns. The chosen tab
 * lives in RankingController, where the opener, the page, its cells and the info button all read
 * or set it. Choosing a tab stores the category and starts a fetch; the controller's changed
 * signal then leads to Refresh, which reads the phase, the list and the own entry again. The
 * reward page takes its rows from the charts and needs no fetch.
 */
#include "base/format.h"
#include "game/core/atlas_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/social/entry.h"
#include "game/social/rankings/ranking_controller.h"
#include "game/ui/controls.h"
#include "game/ui/ui_assistant.h"
#include "game/ui/widgets/set_sprite_color.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {
namespace {

constexpr int kRanksWithBadge = 8;
// Must not exceed kRanksWithBadge, since the crown is chosen only for ranks that have a badge.
// Rank 3 gets the crown, rank 4 the round sprite, and rank 9 or an unplaced 0 no badge.
constexpr int kCrowned = 3;

// One entry. Nicknames are drawn as they were written: the labels take no markup.
class RankingCell final : public Cell<RankingItem> {
public:
    using Cell::Show;

private:
    void UpdateContent(const RankingItem& item) override {
        const bool badge = item.ranking >= 1 && item.ranking <= kRanksWithBadge;
        img_ranking->SetVisible(badge);
        // The first three wear a crown; each of the eight has its grade's colour, rank 1 gold.
        if (badge) {
            img_ranking->SetSprite(item.ranking <= kCrowned ? "hud_crown" : "ui_round_small");
            // The rank itself is the colour's value, so ItemColor must keep its values from 1 to 8
            // in the order meant for the ranks.
            SetSpriteColor::Repaint(img_ranking->object(), ItemColor{item.ranking});
        }
        // An entry that the service has not placed yet, as the player's own before its first read.
        txt_ranking->set_text(item.ranking >= 1 ? Format("{0}", item.ranking) : "-");
        // The number is padded to two digits: costume 7 asks for "CS_07", and one that could not
        // be read for "CS_00".
        img_profile->set_sprite(AtlasAssistant::GetThumbnail(Format("CS_{0:00}", item.costume_id)));
        txt_level->set_text(Format("Lv.{0} {1}", item.level, ""));
        txt_nickname->set_text(item.nickname);
        // The same flags as the profile's; none for a country that the game does not know.
        img_flag->set_sprite(CountryFlag(item.country));
        img_flag->SetVisible(img_flag->sprite() != nullptr);
        img_tier->set_sprite(AtlasAssistant::GetIcon(Format("tier_grade_{0}", item.tier)));
        // The entry does not carry its category, so the score is worded by the controller's
        // current one. That category must be set before any cell is drawn.
        txt_score->set_text(RankingScoreText(RankingController::main().category, item.score));
        // The player's row is recognised by nickname alone, in the list as well as in the cell
        // under it.
        img_selected->SetActive(CurrentUser::Exists() && item.nickname == CurrentUser::main().name);
    }

    Field<Image> img_ranking{this, "img_ranking"};
    Field<Text> txt_ranking{this, "txt_ranking"};
    Field<Image> img_profile{this, "img_profile"};
    Field<Image> img_tier{this, "img_tier"};
    Field<Image> img_flag{this, "img_flag"};
    Field<Text> txt_level{this, "txt_level"};
    Field<Text> txt_nickname{this, "txt_nickname"};
    Field<Text> txt_score{this, "txt_score"};
    Field<Object> img_selected{this, "img_selected"};
};

// The six rankings on six tabs, with the player's own entry kept in view under the list.
class RankingPage final : public Page {
    void Bind() override {
        RankingController& rankings = RankingController::main();
        // Has to be subscribed before AfterBind chooses the first tab, since Select is where this
        // page starts a fetch.
        disposer += tabs->chosen.Subscribe([this](int index) { Select(RankingCategory{index}); });
        disposer += rankings.changed.Subscribe([this] { Refresh(); });
        disposer +=
            OnClick(btn_info, [] { OpenRankingRewardInformation(RankingController::main().category); });
    }

    // The opener has set the tab.
    void AfterBind() override { tabs->Choose(static_cast<int>(RankingController::main().category)); }

    void Select(RankingCategory category) {
        RankingController& rankings = RankingController::main();
        // Comes before Fetch and Refresh, because both lead to code that looks up the list and
        // words the scores by this category. Set later, the previous tab's list could be drawn
        // under the new tab.
        rankings.category = category;
        txt_reset_notice->set_text(
            Phrase(category == RankingCategory::damage ? "content/tr/ranking/msg" : "UI/rank/rewardmsg"));
        rankings.Fetch(category);
        // Draws the new tab at once, whether or not the fetch has raised changed yet.
        Refresh();
    }

    void Refresh() {
        const RankingController& rankings = RankingController::main();
        const RankingController::Phase phase = rankings.phase();
        const bool shown = phase == RankingController::Phase::shown;
        loading->SetActive(phase == RankingController::Phase::loading);
        reset_power_ranking->SetActive(phase == RankingController::Phase::reset);
        my_ranking_title->SetVisible(shown);
        my_ranking->SetVisible(shown);
        // The own entry is drawn only after a fetch has had its chance to update it. When the
        // service returns no entry, the fetch leaves the earlier one in place, and that is what
        // shows.
        if (shown) my_ranking->Show(CurrentUser::main().RankingEntry(KindOf(rankings.category).column));
        // Needs no test of the phase: a fetch empties its list when it starts and leaves it empty
        // when the ranking is being reset.
        scroll->SetItems(rankings.list(rankings.category));
        scroll->JumpTo(0);
    }

    Field<TabStrip> tabs{this, "tabs"};
    Field<ListView> scroll{this, "scroll"};
    Field<RankingCell> my_ranking{this, "my_ranking"};
    Field<Object> loading{this, "loading"};
    Field<Text> my_ranking_title{this, "my_ranking_title"};
    Field<Object> reset_power_ranking{this, "reset_power_ranking"};
    Field<Button> btn_info{this, "btn_info"};
    Field<Text> txt_reset_notice{this, "txt_reset_notice"};
};

// The rewards of one band of ranks.
class RankingRewardInformationCell final : public Cell<RankingRewardDesign> {
    void UpdateContent(const RankingRewardDesign& band) override {
        // A band from 1 to 1 is worded as a single rank, one from 4 to 10 as a range.
        txt_ranking->set_text(band.min == band.max
                                  ? Phrase("UI/rank/rewardpopup/rank", band.min)
                                  : Phrase("UI/rank/rewardpopup/rankrange", band.min, band.max));
        Rewards lines;
        if (const PackageItemDesign* package = ChartAssistant::main().package_item.Find(band.id)) {
            for (const auto& [item, amount] : package->rewards)
                lines.push_back(RewardItem::Of(item, static_cast<int>(amount)));
        }
        // Called with an empty list too, when no package has the band's id.
        RewardItemCell::Fill(*package_box, lines);
    }

    Field<Text> txt_ranking{this, "txt_ranking"};
    Field<Object> package_box{this, "package_box"};
};

// What each band of ranks earns. It grants nothing.
class RankingRewardInformationPage final : public Page {
public:
    // Must run before OpenComplete, which picks the reward table by damage_. The opener calls it
    // on every opening, so a value from an earlier one does not linger.
    void Setup(bool damage) {
        damage_ = damage;
        txt_title->set_text(Phrase(damage ? "content/tr/dmg_reward" : "UI/rank/rewardpopup/title"));
    }

private:
    // The list fills once the page is fully open.
    void OpenComplete() override {
        const auto& charts = ChartAssistant::main();
        const auto& table = damage_ ? charts.damage_dungeon_ranking_reward : charts.ranking_reward;
        // The rows are copied out of the chart, as the list takes a vector of its own.
        scroll->SetItems(std::vector<RankingRewardDesign>(table.begin(), table.end()));
        scroll->JumpTo(0);
    }

    Field<Text> txt_title{this, "txt_title"};
    Field<ListView> scroll{this, "scroll"};
    bool damage_ = false;
};

const ComponentClass<RankingCell> kRankingCell;
const ComponentClass<RankingPage> kRankingPage;
const ComponentClass<RankingRewardInformationCell> kRewardCell;
const ComponentClass<RankingRewardInformationPage> kRewardPage;

}  // namespace

void OpenRankingPage(RankingCategory category) {
    // Set before the page opens, because AfterBind takes the first tab from here and the page is
    // given no argument.
    RankingController::main().category = category;
    OpenPage<RankingPage>(SafeAreaType::front_safe_area);
}

void OpenRankingRewardInformation(RankingCategory category) {
    OpenPage<RankingRewardInformationPage>(SafeAreaType::front_safe_area, [category](auto& page) {
        // The other five rankings share one reward table and title, so only damage has to be told
        // apart.
        page.Setup(category == RankingCategory::damage);
    });
}

}  // namespace ember
