#pragma once

#include <map>

#include "engine/canvas/pointer.h"
#include "game/core/content_animator.h"
#include "game/core/localization_assistant.h"
#include "game/hud/newbie/newbie_hints.h"
#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"

namespace ember {

// The main screen's panel of the beginner missions: the current step with its progress, and its reward. A
// done step is claimed by a tap, which pays it and moves the chain on; otherwise a tap follows the step's
// hint. The panel folds down to its reward. After the last claim it hides for good.
class NewbieIndicator final : public GameComponent, public ILocalized {
public:
    enum class QuestState { none, playing, complete };
    enum class UIState { unfold, fold };

    void RequiredLocalizationKeys() override;

    QuestState quest_state() const { return quest_state_; }
    UIState fold_state() const { return fold_state_; }
    bool rewarding() const { return rewarding_; }

private:
    struct UIQuest {
        explicit UIQuest(Component* owner)
            : canvas_group{owner, "quest"},
              btn_self{owner, "quest/btn_self"},
              short_cut{owner, "quest/short_cut"},
              txt_descript{owner, "quest/txt_descript"},
              btn_fold{owner, "quest/btn_fold_missions"} {}
        void Refresh(bool hint);

        Field<CanvasGroup> canvas_group;
        Field<Button> btn_self;
        Field<Object> short_cut;
        Field<Text> txt_descript;
        Field<Button> btn_fold;
    };
    struct UIReward {
        explicit UIReward(Component* owner)
            : canvas_group{owner, "reward"},
              btn_self{owner, "reward/btn_self"},
              complete{owner, "reward/complete"},
              img_icon{owner, "reward/img_icon"},
              txt_count{owner, "reward/txt_count"} {}
        void Refresh();

        Field<CanvasGroup> canvas_group;
        Field<Button> btn_self;
        Field<Object> complete;
        Field<Image> img_icon;
        Field<Text> txt_count;
    };

    void OnLoad(const TemplateNode& node) override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    bool StepDone() const;
    void FollowHint();
    void OnClickQuest();
    void OnClickReward();
    void OnClickFold() { Fold(); }
    void Fold();
    void UnFold();
    // Shows the fold state at once, as it was when the panel was last seen.
    void ApplyFoldState();
    void SetInteractable(bool interactable);
    static Routine RoutineReward(Ref<NewbieIndicator> self);

    Field<ContentAnimator> animator{this, ""};
    UIQuest quest{this};
    UIReward reward{this};
    std::map<NewbieType, NewbieHint> hints_;
    QuestState quest_state_ = QuestState::none;
    UIState fold_state_ = UIState::unfold;
    bool rewarding_ = false;
    Subscriptions while_shown_;
};

}  // namespace ember
