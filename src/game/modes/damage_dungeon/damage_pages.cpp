/*
 * Shows the damage dungeon's entry page, HUD and result from the current user's records and the
 * running rule. The entry page passes its clicks to its controller, and each milestone cell
 * reaches that controller through the page. The best damage comes from the user's own ranking
 * entry, so the milestones, the entry page and the result page agree on it.
 */
#include "game/modes/damage_dungeon/damage_pages.h"

#include "engine/scene/template_registry.h"
#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/core/util/coin_converter.h"
#include "game/items/economy/reward_item.h"
#include "game/items/mode_statistics.h"
#include "game/modes/common/mode_entry.h"
#include "game/modes/damage_dungeon/damage_records.h"
#include "game/modes/damage_dungeon/damage_rule.h"
#include "game/server/current_user.h"
#include "game/social/entry.h"
#include "game/ui/ui_assistant.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<DamageDungeonPage> kPage;
const ComponentClass<DamageDungeonHud> kHud;
const ComponentClass<DamageDungeonResultPage> kResult;

// The score of the user's own ranking entry, which RaiseBestDamage raises; the milestones are
// measured against it.
double BestDamage() {
    return CurrentUser::main().damage_ranking().score;
}

// One milestone: the damage to reach, what it pays, and its claim button or the claimed mark.
class DamageMilestoneCell final : public Cell<DamageDungeonItem> {
    void Initialize() override {
        subscriptions += OnClick(btn_reward, [this] {
            DamageDungeonPage& page = Context<DamageDungeonPage>();
            // The id is read at the click, not when the handler is made, so a cell that has been
            // given another item claims the one it shows now.
            page.controller().OnRewardClicked(page, item().id);
        });
    }

    void UpdateContent(const DamageDungeonItem& shown) override {
        // The item passed in is a copy and serves just for its id; the claimed flag is read from
        // the user's live record. A missing record leaves the cell as it was.
        const DamageDungeonItem* record = CurrentUser::main().damage_dungeon_items.Find(shown.id);
        if (!record) return;
        const DamageDungeonRewardDesign& milestone = record->design();
        const auto item = static_cast<ItemID>(milestone.reward_id);
        img_icon->SetSprite(RewardItem::Goods(item, milestone.reward_count).IconName());
        txt_count->set_text(ItemCounter::Count(item, milestone.reward_count));
        txt_damage->set_text(CoinConverter::Convert(milestone.damage));
        // Reaching the exact figure counts, as in CanClaimMilestone; the two tests must stay
        // alike, or the button would offer a claim that is refused.
        const bool reached = BestDamage() >= milestone.damage;
        // Bright means claimable now. For a milestone of 1000, a best of 900 gives a dim card with
        // a visible but inactive button, 1000 gives a bright card with an active button, and once
        // claimed the card is dim again and the mark replaces the button.
        card->SetSprite(record->rewarded() || !reached ? "ui_card_dim" : "ui_card_bright");
        btn_reward->SetVisible(!record->rewarded());
        btn_reward->set_interactable(reached);
        txt_rewarded->SetActive(record->rewarded());
    }

    Field<Image> card{this, ""};
    Field<Image> img_icon{this, "img_icon"};
    Field<Text> txt_count{this, "txt_count"};
    Field<Text> txt_damage{this, "txt_damage"};
    Field<Object> txt_rewarded{this, "txt_rewarded"};
    Field<Button> btn_reward{this, "btn_reward"};
};

const ComponentClass<DamageMilestoneCell> kCell;

// Copies the records, so the list does not point into the user's collection, which
// ReadDamageRecords clears and refills.
std::vector<DamageDungeonItem> Milestones() {
    std::vector<DamageDungeonItem> shown;
    for (const DamageDungeonItem& record : CurrentUser::main().damage_dungeon_items) shown.push_back(record);
    return shown;
}

}  // namespace

void DamageDungeonController::Setup(DamageDungeonPage& page) {
    const RankingItem& own = CurrentUser::main().damage_ranking();
    page.txt_best_damage->set_text(CoinConverter::Convert(own.score));
    // A rank of zero or less means that the player has no place yet, and a dash stands for it.
    page.txt_ranking->set_text(own.ranking > 0 ? ToText(own.ranking) : "-");
    page.scroll->SetItems(Milestones());
}

void DamageDungeonController::OnClickRanking(DamageDungeonPage&) {
    OpenRankingPage(RankingCategory::damage);
}

void DamageDungeonController::OnClickStart(DamageDungeonPage&) {
    // The mode is free: its result pays nothing but saves the new best.
    EnterMode(Project::SceneState::DamageDungeon, {});
}

void DamageDungeonController::OnRewardClicked(DamageDungeonPage& page, int id) {
    // A refused claim leaves the list untouched. After a paid one the items are handed over again,
    // so that the cells draw the new claimed state.
    if (!ClaimMilestone(id)) return;
    // The list stays where it is.
    page.scroll->SetItems(Milestones());
}

void DamageDungeonPage::PreBind() {
    controller().Setup(*this);
}

void DamageDungeonPage::Bind() {
    disposer += OnClick(btn_ranking, [this] { controller().OnClickRanking(*this); });
    disposer += OnClick(btn_start, [this] { controller().OnClickStart(*this); });
}

void DamageDungeonHud::PreBind() {
    const auto* rule = dynamic_cast<const DamageDungeonRule*>(IRule::Current());
    // The best from before the run is preferred, so the figure to beat stays the same during the
    // run; without a damage rule the stored best is used.
    txt_best_damage->set_text(CoinConverter::Convert(rule ? rule->best_before : BestDamage()));
    Refresh(0);
}

void DamageDungeonHud::Refresh(double damage) {
    txt_current_damage->set_text(CoinConverter::Convert(damage));
}

void DamageDungeonResultPage::Show(double best, double damage, bool new_best) {
    // Passed as won whatever happened, so this page has no losing look: the winning backdrop,
    // banner and confetti appear each time, and a new best is marked separately.
    frame->Show(true, "pvp_win_1_{0}");
    txt_best_damage->set_text(CoinConverter::Convert(best));
    txt_current_damage->set_text(CoinConverter::Convert(damage));
    img_new_best->SetActive(new_best);
}

Ref<Page> OpenDamageEntry() {
    return OpenWith<DamageDungeonPage, DamageDungeonController>(SafeAreaType::front_safe_area, {}, {}, true);
}

Ref<Page> OpenDamageHud() {
    return OpenPage<DamageDungeonHud>(SafeAreaType::hud_safe_area, {}, {}, true);
}

Ref<Page> OpenDamageResult(const DamageDungeonRule& rule) {
    // The numbers are copied out first and captured by value, so the page's setup does not depend
    // on the rule still being there when it runs.
    const double best = BestDamage();
    const double damage = rule.accumulate_damage;
    const bool new_best = rule.new_best;
    return OpenPage<DamageDungeonResultPage>(
        SafeAreaType::front_safe_area,
        [best, damage, new_best](DamageDungeonResultPage& page) { page.Show(best, damage, new_best); });
}

}  // namespace ember
