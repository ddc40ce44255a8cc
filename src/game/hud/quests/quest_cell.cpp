/*
 * Draws one quest as a row with its reward, name, progress and the buttons its state allows.
 * UpdateContent draws everything from the quest it is given, and the subscriptions made in
 * Initialize redraw the row when QuestAssistant announces its quest or the play timer moves. Taps
 * go to the surrounding QuestPage together with the row's height, where the reward is announced.
 */
#include <algorithm>

#include "game/core/util/coin_converter.h"
#include "game/hud/quests/quest_page.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/items/quest_assistant.h"
#include "game/items/quest_item.h"

namespace ember {
namespace {

std::string ProgressText(const QuestItem& quest) {
    const double goal = quest.design()->max;
    // A count of 12 toward a goal of 10 is shown as 10 for a daily quest but stays 12 for an
    // achievement.
    const double count = quest.daily() ? std::min(quest.count(), goal) : quest.count();
    const bool in_units =
        quest.daily() || quest.id == QuestID::get_core || quest.id == QuestID::get_game_money;
    return in_units ? Format("{0}/{1}", CoinConverter::Convert(count), CoinConverter::Convert(goal))
                    : Format("{0}/{1}", count, goal);
}

}  // namespace

// One row of the quest page. It follows its quest's progress by itself.
class QuestCell final : public Cell<const QuestItem*> {
    void Initialize() override {
        // The quest and the height are read at the tap, so a row that has since been given another
        // quest claims the one it shows now.
        subscriptions +=
            OnClick(btn_reward, [this] { Context<QuestPage>().OnRewardClicked(item()->id, y()); });
        subscriptions +=
            OnClick(btn_ads, [this] { Context<QuestPage>().OnExtraRewardClicked(item()->id, y()); });
        subscriptions += QuestAssistant::main().refresh.Subscribe([this](QuestID id) { RefreshCell(id); });
        // The timer names no quest, so play_time is passed in and rows of other quests ignore it.
        subscriptions +=
            QuestAssistant::main().refresh_timer.Subscribe([this] { RefreshCell(QuestID::play_time); });
    }

    void UpdateContent(const QuestItem* const& quest) override {
        const MissionDesign& mission = *quest->design();
        reward->Show(RewardItem::Goods(mission.reward_id, mission.reward_count));
        reward->txt_count->set_text(CoinConverter::Convert(mission.reward_count));
        txt_name->set_text(Phrase(Format("mission/{0}/name", mission.id)));
        ShowProgress(*quest);

        card->SetSprite(quest->collectable() ? "ui_card_bright" : "ui_card");
        playing->SetActive(!quest->complete() && !quest->rewarded());
        btn_reward->SetVisible(quest->collectable());
        btn_ads->SetVisible(quest->extra_collectable());
        // While the second reward can still be collected, btn_ads shows and this mark stays
        // hidden; img_check appears from the first reward on.
        rewarded->SetActive(quest->rewarded() && !quest->extra_collectable());
        img_check->SetActive(quest->rewarded());
    }

    void ShowProgress(const QuestItem& quest) {
        // Play time takes its bar and its text from the running schedule, not from the quest's
        // count.
        if (quest.id == QuestID::play_time) {
            const PlayTimeSchedule& schedule = QuestAssistant::main().schedule;
            slr_progress->set_value(schedule.GetProgression());
            txt_progress->set_text(schedule.GetTimer());
        } else {
            slr_progress->set_value(quest.complete() ? 1 : quest.count() / quest.design()->max);
            txt_progress->set_text(ProgressText(quest));
        }
    }

    void RefreshCell(QuestID id) {
        if (object().active() && item()->id == id) Redraw();
    }

    double y() const { return object().WorldPosition().y; }

    Field<Image> card{this, ""};
    Field<RewardItemCell> reward{this, "reward"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Slider> slr_progress{this, "slr_progress"};
    Field<Text> txt_progress{this, "txt_progress"};
    Field<Object> playing{this, "playing"};
    Field<Object> rewarded{this, "rewarded"};
    Field<Button> btn_reward{this, "btn_reward"};
    Field<Button> btn_ads{this, "btn_ads"};
    Field<Object> img_check{this, "img_check"};
};

const ComponentClass<QuestCell> kQuestCell;

}  // namespace ember
