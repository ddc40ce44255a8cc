#include "game/hud/widgets/buff_indicator.h"

#include "engine/scene/template_node.h"
#include "game/core/audio_assistant.h"
#include "game/core/true_time.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/items/buff_schedule.h"
#include "game/items/quest_assistant.h"
#include "game/server/current_user.h"
#include "game/shop/entry.h"

namespace ember {
namespace {

constexpr double kTimerSeconds = 0.01;
constexpr double kHintSeconds = 2;

Signal<> show_hint;

bool AdsRemoved() {
    return CurrentUser::main().remove_ads();
}

// One buff of the strip: lit while it plays, with its time left and a ring that fills as it runs down.
class BuffButton final : public Component {
public:
    BuffID id{};

    void Refresh() {
        timer_.Stop();
        img_progress->fill_amount = 1;
        txt_time->set_text("");
        BuffSchedule& schedule = CurrentUser::main()[id];
        if (AdsRemoved()) {
            schedule.Stop();
            self->set_interactable(false);
            img_progress->fill_amount = 0;
            mark->SetActive(true);
            return;
        }
        if (schedule.elapsed_time() >= 0) {
            // A buff that runs already keeps its schedule, and with it the time that it has run.
            if (!schedule.next_time()) {
                TrueTime::Schedule(schedule);
                PlaySound("buff_on");
                PlaySound("voice_buff_on");
            }
            timer_ = Start(Every(kTimerSeconds, [this] { Timer(); }));
        }
        mark->SetActive(schedule.IsPlaying() || schedule.elapsed_time() >= 0);
    }

    void ShowMark() { mark->SetActive(true); }
    // After a hint: the mark stays only on a buff that plays.
    void RestoreMark() {
        const BuffSchedule& schedule = CurrentUser::main()[id];
        mark->SetActive(schedule.IsPlaying() || schedule.elapsed_time() >= 0);
    }

    Field<Button> self{this, ""};

private:
    void OnLoad(const TemplateNode& node) override { id = BuffID{node.Integer("buff")}; }

    void Timer() {
        const BuffSchedule& schedule = CurrentUser::main()[id];
        if (schedule.elapsed_time() < 0) {
            timer_.Stop();
            return;
        }
        img_progress->fill_amount = schedule.GetProgression();
        txt_time->set_text(schedule.GetTimer());
    }

    Field<Image> img_progress{this, "img_progress"};
    Field<Text> txt_time{this, "txt_time"};
    Field<Object> mark{this, "mark"};
    RoutineHandle timer_;
};

// The main screen's strip of the four advertisement buffs. Each button leads to the buff page. With the
// advertisements removed, every buff plays and the strip only shows so.
class BuffIndicator : public HudWidget {
protected:
    // The special modes show the buffs, which play there too, but start none.
    virtual bool Tappable() const { return true; }

private:
    void OnEnable() override {
        const std::vector<BuffButton*> buttons = object().GetAllInChildren<BuffButton>();
        for (BuffButton* button : buttons) button->Refresh();
        if (AdsRemoved()) return;
        for (BuffButton* button : buttons) {
            button->self->set_interactable(Tappable());
            if (Tappable()) while_shown += OnClick(button->self, [] { OnClickBuff(); });
        }
        while_shown += CurrentUser::main().changed.Subscribe([this](const PlayerChange& change) {
            if (change.table == PlayerTable::user_buff) Refresh(BuffID{change.id});
            // Removing the advertisements lets every buff run.
            if (change.Is(PlayerTable::user_inventory, ItemID::remove_ads) ||
                change.Is(PlayerTable::user_inventory, ItemID::remove_buff_ads)) {
                for (const auto& [id, name] : EnumNames(BuffID{})) Refresh(id);
            }
        });
        if (Tappable()) while_shown += show_hint.Subscribe([this] { ShowHint(); });
    }

    void ShowHint() {
        if (AdsRemoved()) return;
        for (BuffButton* button : object().GetAllInChildren<BuffButton>()) button->ShowMark();
        hint_.Stop();
        hint_ = Start(After(Seconds(kHintSeconds), [this] {
            if (AdsRemoved()) return;
            for (BuffButton* button : object().GetAllInChildren<BuffButton>()) button->RestoreMark();
        }));
    }

    void Refresh(BuffID id) {
        for (BuffButton* button : object().GetAllInChildren<BuffButton>()) {
            if (button->id == id) button->Refresh();
        }
    }

    static void OnClickBuff() {
        OpenBuffs(BuffPlace::hud);
        QuestAssistant::Refresh(1, NewbieType::ads_buff);
    }

    RoutineHandle hint_;
};

class DungeonBuffIndicator final : public BuffIndicator {
    bool Tappable() const override { return false; }
};

const ComponentClass<BuffButton> kButton;
const ComponentClass<BuffIndicator> kClass;
const ComponentClass<DungeonBuffIndicator> kDungeonClass;

}  // namespace

void ShowBuffHint() {
    show_hint.Raise();
}

}  // namespace ember
