/*
 * Runs the beginner panel, which shows the current step with its progress and reward and pays it
 * out on a click. Refresh compares the chain's count with what the step needs and sets
 * quest_state_; a click then either starts RoutineReward or follows the step's hint. The routine
 * is started on QuestAssistant and holds a Ref to the panel. While it runs, rewarding_ keeps a
 * second payout from starting and keeps OnEnable from resetting the display.
 */
#include "game/hud/newbie/newbie_indicator.h"

#include <algorithm>

#include "base/format.h"
#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/hud/newbie/newbie_claim.h"
#include "game/items/economy/display_reward_page.h"
#include "game/items/newbie_item.h"
#include "game/items/quest_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<NewbieIndicator> kClass;

NewbieItem& Chain() {
    return CurrentUser::main().newbie_item();
}

void AnnounceStep() {
    Project::main().on_content_unlock.Raise(0);
}

}  // namespace

void NewbieIndicator::UIQuest::Refresh(bool hint) {
    const NewbieItem& chain = Chain();
    const NewbieDesign& step = chain.design();
    const std::string text = step.Descript(LocalizationAssistant::main().current_language);
    // Held at the goal, so a count of 12 for a need of 10 reads (10/10).
    const double shown = std::min(chain.count(), step.need_count);
    txt_descript->set_text(Format("{0}({1}/{2})", text, ToText(shown), ToText(step.need_count)));
    short_cut->SetActive(hint);
}

void NewbieIndicator::UIReward::Refresh() {
    const std::optional<RewardItem> line = NewbieReward(Chain().design());
    // A kind that cannot be paid leaves the panel as it was.
    if (!line) return;
    img_icon->SetSprite(line->IconName());
    txt_count->set_text(line->CountText());
}

void NewbieIndicator::OnLoad(const TemplateNode&) {
    if (!Chain().complete()) hints_ = NewbieHints();
}

void NewbieIndicator::OnEnable() {
    if (Chain().complete()) return;
    // The panel may have been made before the tables were loaded.
    if (hints_.empty()) hints_ = NewbieHints();
    // The panel can be enabled again in the middle of a payout. It then stays locked but still
    // subscribes, since OnDisable dropped the old subscriptions, and leaves the display to the
    // routine.
    SetInteractable(!rewarding_);
    while_shown_ += QuestAssistant::main().refresh_newbie_indicator.Subscribe([this] { Refresh(); });
    while_shown_ += OnClick(quest.btn_self, [this] { OnClickQuest(); });
    while_shown_ += OnClick(reward.btn_self, [this] { OnClickReward(); });
    while_shown_ += OnClick(quest.btn_fold, [this] { OnClickFold(); });
    if (rewarding_) return;
    // From none, the Refresh below sets the complete mark whichever way the count falls. A step
    // that is already done therefore plays its sound again.
    quest_state_ = QuestState::none;
    Chain().Setup();
    reward.Refresh();
    Refresh();
    ApplyFoldState();
}

void NewbieIndicator::OnDisable() {
    while_shown_.Clear();
    if (!rewarding_) quest_state_ = QuestState::none;
}

void NewbieIndicator::RequiredLocalizationKeys() {
    if (!Chain().complete()) Refresh();
}

void NewbieIndicator::Refresh() {
    const NewbieItem& chain = Chain();
    if (chain.complete()) return;
    const NewbieDesign& step = chain.design();
    quest.Refresh(hints_.contains(static_cast<NewbieType>(step.newbie_type)));
    // The mark and the sound follow a change of state, so repeated progress events do not repeat
    // the sound. With a need of 10, a count of 9 is playing and 10 is complete.
    if (chain.count() < step.need_count) {
        if (quest_state_ != QuestState::playing) {
            quest_state_ = QuestState::playing;
            reward.complete->SetActive(false);
        }
    } else if (quest_state_ != QuestState::complete) {
        quest_state_ = QuestState::complete;
        reward.complete->SetActive(true);
        PlaySound("newbie_complete");
    }
    AnnounceStep();
}

// Needs the state as well as the count, so a step counts as done only after Refresh has marked it.
bool NewbieIndicator::StepDone() const {
    const NewbieItem& chain = Chain();
    return !chain.complete() && chain.count() >= chain.design().need_count &&
           quest_state_ == QuestState::complete;
}

void NewbieIndicator::FollowHint() {
    if (Chain().complete()) return;
    const NewbieDesign& step = Chain().design();
    const auto hint = hints_.find(static_cast<NewbieType>(step.newbie_type));
    if (hint != hints_.end()) hint->second(step);
}

void NewbieIndicator::OnClickQuest() {
    if (StepDone()) {
        if (rewarding_) return;
        // Set before the routine starts, so that another click cannot start a second one.
        rewarding_ = true;
        QuestAssistant::main().Start(RoutineReward(Ref(this)));
        return;
    }
    FollowHint();
}

void NewbieIndicator::OnClickReward() {
    // The order matters: a finished step is claimed even while the panel is folded; otherwise a
    // folded panel unfolds, and an open one follows the hint.
    if (StepDone()) return OnClickQuest();
    if (fold_state_ == UIState::fold) return UnFold();
    FollowHint();
}

void NewbieIndicator::Fold() {
    if (fold_state_ == UIState::fold) return;
    fold_state_ = UIState::fold;
    reward.canvas_group->blocks_touches = true;
    if (animator) animator->Play("fold");
}

void NewbieIndicator::UnFold() {
    if (fold_state_ == UIState::unfold) return;
    fold_state_ = UIState::unfold;
    reward.canvas_group->blocks_touches = false;
    if (animator) animator->Play("unfold");
}

// Jumps to the last frame of the clip instead of playing it through. Fold and UnFold could not do
// this, as they return early when the state is already the one asked for.
void NewbieIndicator::ApplyFoldState() {
    const bool folded = fold_state_ == UIState::fold;
    reward.canvas_group->blocks_touches = folded;
    const char* clip = folded ? "fold" : "unfold";
    if (!animator || !animator->Find(clip)) return;
    animator->Play(clip);
    animator->SetTime(animator->Find(clip)->length);
}

void NewbieIndicator::SetInteractable(bool interactable) {
    quest.canvas_group->interactable = interactable;
    reward.canvas_group->interactable = interactable;
}

// The panel may go away during any of the waits, so self is tested after each one before it is
// used again, and the wait conditions end when it is gone.
Routine NewbieIndicator::RoutineReward(Ref<NewbieIndicator> self) {
    const auto finish = [self] {
        if (!self) return;
        self->SetInteractable(true);
        self->rewarding_ = false;
        AnnounceStep();
    };
    self->SetInteractable(false);
    const std::optional<RewardItem> paid = ClaimNewbieStep();
    // A reward that cannot be paid was logged; the step stays, and there is nothing to show.
    if (!paid) {
        finish();
        co_return;
    }

    PlaySound("newbie_reward");
    PlaySound("voice_newbie_complete");
    const Ref<DisplayRewardPage> page = DisplayRewardPage::Show({*paid});
    co_await Until([page] { return !page || !page->IsOpen(); });
    if (!self) co_return;

    // Remembered so that a panel the player had folded stays folded after the payout.
    const UIState was = self->fold_state_;
    self->Fold();
    // A panel without an animator has nothing to wait for.
    co_await Until([self] { return !self || !self->animator || !self->animator->IsPlaying(); });
    if (!self) co_return;

    if (Chain().complete()) {
        // After the last step there is nothing left to show, so the panel hides and its buttons
        // stay locked.
        self->SetVisible(false);
        self->rewarding_ = false;
        AnnounceStep();
        co_return;
    }
    // The chain now stands at the next step. Its reward and text are filled in while the panel is
    // folded, and clearing the state lets Refresh judge the new step afresh.
    self->quest_state_ = QuestState::none;
    self->reward.Refresh();
    self->Refresh();
    if (was == UIState::unfold) {
        self->UnFold();
        co_await Until([self] { return !self || !self->animator || !self->animator->IsPlaying(); });
    }
    finish();
}

}  // namespace ember
