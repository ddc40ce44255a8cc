/*
 * Runs a drawer that slides sideways and leads to the gacha, the shop, the stage pass and the
 * limited-time shop. OnEnable wires the buttons through Wire, slides the drawer open and starts a
 * repeating check of the red dots. A slide moves only the panel's x, and slide_ holds the running
 * tween so that the next slide can stop it.
 */
#include "engine/animation/tween.h"
#include "game/data/ids/content_id.h"
#include "game/gacha/entry.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/items/gacha_item.h"
#include "game/server/current_user.h"
#include "game/shop/entry.h"
#include "game/ui/unlock_gate.h"

namespace ember {
namespace {

constexpr double kOpenX = 30;
constexpr double kClosedX = 210;
constexpr double kSlideSeconds = 0.3;
constexpr double kDotSeconds = 1.5;

// One reason is enough: a next reward, a schedule that is not playing, or an enabled core gacha. A
// null track gives false before anything is read from it.
bool HasSomethingToTake(const GachaItem* track) {
    return track && (track->next_reward() || !track->schedule().IsPlaying() || track->enable_core_gacha());
}

// The drawer on the right edge that leads to the summons and the shop.
class ShopMenuIndicator final : public HudWidget {
    void OnCreate() override {
        gate_.Watch(
            {.content = ContentID::shop_menu, .show = [this](bool open) { drawer->SetActive(open); }});
    }

    void OnEnable() override {
        Wire(btn_open, [this] { Slide(true); });
        Wire(btn_close, [this] { Slide(false); });
        Wire(btn_gacha, [] { OpenGacha(); });
        Wire(btn_shop, [] { OpenShop(ShopCategory::package); });
        Wire(btn_stage_pass, [] { OpenStagePass(); });
        Wire(btn_limited_shop, [] { OpenLimitedTimeShop(); });
        Slide(true);
        Start(Every(kDotSeconds, [this] { RefreshRedDot(); }));
        gate_.UnLock();
    }

    void Wire(const Ref<Button>& button, std::function<void()> action) {
        // The handler keeps its own copy of the action, since it outlives this call. The two slide
        // buttons go through here as well, so they also raise on_complete_tutorial.
        while_shown += OnClick(button, [action = std::move(action)] {
            action();
            Project::on_complete_tutorial.Raise();
        });
    }

    void Slide(bool open) {
        // The two buttons swap at once, before the panel has moved, so a slide can be reversed
        // while it is still running.
        btn_open->SetVisible(!open);
        btn_close->SetVisible(open);
        // Starting from where the panel stands avoids a jump in mid-slide: stopped at x 120, it
        // goes from 120 to 30 to open, or from 120 to 210 to close. The y is carried over
        // unchanged.
        const Vec2 from = bg->anchored_position();
        slide_.Stop();
        slide_ =
            TweenValue(*this, from, Vec2(open ? kOpenX : kClosedX, from.y), {kSlideSeconds, Ease::out_back},
                       [this](Vec2 position) { bg->set_anchored_position(position); });
    }

    void RefreshRedDot() {
        const CurrentUser& user = CurrentUser::main();
        const bool gacha =
            HasSomethingToTake(user.weapon_gacha_item()) || HasSomethingToTake(user.maxup_gacha_item());
        const bool shop = HasFreeShopProduct();
        const bool pass = HasClaimablePass();
        dot_gacha->SetActive(gacha);
        dot_shop->SetActive(shop);
        dot_stage_pass->SetActive(pass);
        // Sums up the three dots above it. The limited-time shop has no dot and no part in this
        // one.
        dot_main->SetActive(gacha || shop || pass);
    }

    Field<Object> drawer{this, "drawer"};
    Field<RectTransform> bg{this, "panel"};
    Field<Button> btn_open{this, "btn_open"};
    // A page takes any "btn_close" below it for its own.
    Field<Button> btn_close{this, "btn_fold"};
    Field<Button> btn_gacha{this, "btn_gacha"};
    Field<Button> btn_shop{this, "btn_shop"};
    Field<Button> btn_limited_shop{this, "btn_limited_shop"};
    Field<Object> dot_main{this, "dot_main"};
    Field<Object> dot_gacha{this, "dot_gacha"};
    Field<Object> dot_shop{this, "dot_shop"};
    Field<Button> btn_stage_pass{this, "btn_stage_pass"};
    Field<Object> dot_stage_pass{this, "dot_stage_pass"};
    UnlockGate gate_;
    Tween slide_;
};

const ComponentClass<ShopMenuIndicator> kClass;

}  // namespace
}  // namespace ember
