/*
 * Shows the level rewards of one track as a list and lets the player take the one that is due.
 * Bind() fills the page from the track's progress, each cell works out its state with StateOf(),
 * and a tap goes from the cell through OnClickReward() to ClaimLevelReward(). Setup() then fills
 * the list again from the progress as it stands.
 */
#include "game/gacha/levels/gacha_exp_reward_page.h"

#include <algorithm>

#include "game/gacha/levels/level_rewards.h"
#include "game/items/economy/reward_item_cell.h"

namespace ember {
namespace {

const ComponentClass<GachaExpRewardPage> kClass;

// The rows point into the item's design table, so that table must stay in place while the list
// shows them.
std::vector<const GachaSettingDesign*> LevelRows(const GachaItem& item) {
    std::vector<const GachaSettingDesign*> rows;
    for (const GachaSettingDesign& row : item.setting_designs()) rows.push_back(&row);
    return rows;
}

// One level of the ladder: its reward, and whether it has been taken, can be taken or is still ahead.
class GachaExpRewardCell final : public Cell<const GachaSettingDesign*> {
    void Initialize() override {
        // The level is read at the tap, so a cell that has been given another row sends that row's
        // level.
        subscriptions +=
            OnClick(btn_cell, [this] { Context<GachaExpRewardPage>().OnClickReward(item()->level); });
    }

    void UpdateContent(const GachaSettingDesign* const& row) override {
        const RewardItem line = RewardItem::Goods(row->reward_id, row->reward_count);
        reward->Show(line);
        reward->txt_count->set_text(Phrase("UI/inven/box/popup/count", row->reward_count));
        txt_level->set_text(Phrase("gacha/reward/lv", row->level));
        txt_name->set_text(Phrase(Format("item/{0}/name", static_cast<int>(row->reward_id))));

        const LevelRewardState state = StateOf(Context<GachaExpRewardPage>().track().item(), *row);
        // The claimable step stands out by its bright card.
        card->SetSprite(state == LevelRewardState::claimable ? "ui_card_bright" : "ui_card");
        disable->SetActive(state == LevelRewardState::claimed);
        locked->SetActive(state == LevelRewardState::locked);
        btn_cell->SetVisible(state == LevelRewardState::claimable);
        btn_cell->set_interactable(state == LevelRewardState::claimable);
    }

    Field<Image> card{this, ""};
    Field<Text> txt_level{this, "txt_level"};
    Field<RewardItemCell> reward{this, "reward"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Button> btn_cell{this, "btn_cell"};
    Field<Object> disable{this, "disable"};
    Field<Object> locked{this, "locked"};
};

const ComponentClass<GachaExpRewardCell> kCell;

}  // namespace

void GachaExpRewardPage::Show(const GachaTrack& track) {
    OpenPage<GachaExpRewardPage>(SafeAreaType::front_safe_area,
                                 [&track](GachaExpRewardPage& page) { page.track_ = &track; });
}

void GachaExpRewardPage::Bind() {
    Setup();
    // The page opens on the reward that waits, or else on the next one ahead.
    const GachaItem& item = track().item();
    // The reward count is the last level taken, and as an index from zero it names the row after
    // that: with 3 levels taken, index 3 is level 4, as long as the rows run from level 1 without
    // gaps. Once all are taken, std::min() holds it at the last row.
    scroll->JumpTo(std::min(item.reward_count(), scroll->count() - 1), 0.5);
}

void GachaExpRewardPage::OnClickReward(int level) {
    ClaimLevelReward(track(), level);
    Setup();
}

void GachaExpRewardPage::Setup() {
    const GachaItem& item = track().item();
    txt_level->set_text(Phrase("UI/gacha/dia_level", item.level()));
    scroll->SetItems(LevelRows(item));
}

}  // namespace ember
