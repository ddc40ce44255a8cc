/*
 * Draws one step of a pass and passes its taps to the page. Each update looks the step up by type
 * and id, derives a look for the free and the premium track from progress, flags and ownership,
 * and lets Slot apply it. A tap pays nothing here: it only tells StagePassPage which track was
 * meant, and the page starts the claim.
 */
#include "game/items/economy/reward_item_cell.h"
#include "game/server/current_user.h"
#include "game/shop/passes/stage_pass_page.h"

namespace ember {
namespace {

enum class Look { locked, claimable, claimed };

// One track of a step: its reward in a slot that reads as locked, claimable or claimed at a glance.
struct Slot {
    // References to the cell's own controls; a Slot is built for one call of Show and dropped.
    Ref<Button> button;
    Ref<Image> plate;
    Ref<RewardItemCell> reward;
    Ref<Object> glow;
    Ref<Object> check;

    void Show(Look look, const RewardItem& line) {
        reward->Show(line);
        // Only a claimable slot takes taps by default. The premium slot loosens this after Show.
        button->set_interactable(look == Look::claimable);
        plate->SetSprite(look == Look::claimable ? "ui_card_bright" : "ui_card_dim");
        glow->SetActive(look == Look::claimable);
        check->SetActive(look == Look::claimed);
        // A claimed reward is the faintest at 0.45, a locked one stands at 0.6 and a claimable one
        // is fully opaque.
        reward->object().opacity = look == Look::claimable ? 1 : look == Look::claimed ? 0.45 : 0.6;
    }
};

}  // namespace

// One step of the ladder: the way to reach it, its free reward and its premium reward.
class StagePassCell final : public Cell<PassStepRef> {
    void Initialize() override {
        subscriptions += OnClick(btn_free, [this] { OnFreeClicked(); });
        // The item is read when the tap comes, not when the handler is set up, so the handler
        // follows whichever step the cell holds by then.
        subscriptions += OnClick(
            btn_cash, [this] { Context<StagePassPage>().OnRewardClicked(item(), PassRewardType::cash); });
    }

    void UpdateContent(const PassStepRef& ref) override {
        PassItem* step = FindStep(ref.type, ref.id);
        // A step that is no longer found leaves the row as it was last drawn.
        if (!step) return;
        const PassDesign& design = step->design();
        const int progress = ProgressOf(ref.type);
        const bool open = IsOpen(*step, progress);
        const DailyPassItem* ads = AdsTrackOf(*step);
        // True only between the two free claims: the first has been taken and the advertisement
        // has not yet paid.
        const bool ads_left = ads && step->free_rewarded() && !ads->ads_rewarded();
        const bool bought = CurrentUser::main()[ref.type];

        txt_level->set_text(ToText(design.level));
        img_step->color = open ? Color::Rgb(0x5fd068) : Color::Rgb(0x2e2a52);
        rail->color = open ? Color::Rgb(0x5fd068) : Color::Rgb(0x171429);
        txt_stage->set_text(StageLine(ref.type, *step, progress));

        const RewardItem free_line = RewardItem::Goods(design.free_reward_id, design.free_reward_count);
        // On a daily pass the slot goes from claimable to claimable again with the advertisement
        // icon, and to claimed after the second payment. A step without an advertisement track is
        // claimed after the first.
        Slot{btn_free, free_plate, free_reward, free_glow, img_free_rewarded}.Show(
            !open                                  ? Look::locked
            : (!step->free_rewarded() || ads_left) ? Look::claimable
                                                   : Look::claimed,
            free_line);
        img_ads->SetActive(ads_left && open);

        const RewardItem cash_line = RewardItem::Goods(design.cash_reward_id, design.cash_reward_count);
        // Not having the pass outranks the rest, so an open step still looks locked until the pass
        // is bought.
        const Look cash_look = !open || !bought        ? Look::locked
                               : step->cash_rewarded() ? Look::claimed
                                                       : Look::claimable;
        // Show must run before the button is set below, because it makes a locked slot deaf to
        // taps.
        Slot{btn_cash, cash_plate, cash_reward, cash_glow, img_cash_rewarded}.Show(cash_look, cash_line);
        // Without the pass an open step still takes a tap, which offers the pass.
        btn_cash->set_interactable(open && !step->cash_rewarded());
        // The lock speaks of the pass alone; a buyer sees no lock even on a step that is not open
        // yet.
        img_cash_lock->SetActive(!bought);
    }

    // Once the free reward is taken, a daily pass offers it again for an advertisement.
    void OnFreeClicked() {
        PassItem* step = FindStep(item().type, item().id);
        if (!step) return;
        // It stays true after the advertisement has paid too, but ClaimPassReward refuses that
        // track by its own flag.
        const bool again = AdsTrackOf(*step) && step->free_rewarded();
        Context<StagePassPage>().OnRewardClicked(item(), again ? PassRewardType::ads : PassRewardType::free);
    }

    Field<Image> rail{this, "rail"};
    Field<Image> img_step{this, "img_step"};
    Field<Text> txt_level{this, "txt_level"};
    Field<Text> txt_stage{this, "txt_stage"};
    Field<Button> btn_free{this, "btn_free"};
    // The plate is the Image on the same object as the button, hence the same path.
    Field<Image> free_plate{this, "btn_free"};
    Field<RewardItemCell> free_reward{this, "btn_free/reward"};
    Field<Object> free_glow{this, "btn_free/glow"};
    Field<Object> img_free_rewarded{this, "btn_free/img_rewarded"};
    Field<Object> img_ads{this, "btn_free/img_ads"};
    Field<Button> btn_cash{this, "btn_cash"};
    Field<Image> cash_plate{this, "btn_cash"};
    Field<RewardItemCell> cash_reward{this, "btn_cash/reward"};
    Field<Object> cash_glow{this, "btn_cash/glow"};
    Field<Object> img_cash_rewarded{this, "btn_cash/img_rewarded"};
    Field<Object> img_cash_lock{this, "btn_cash/img_lock"};
};

const ComponentClass<StagePassCell> kStagePassCell;

}  // namespace ember
