/*
 * Deals one prize to a cell: Deal() resets the cell and starts the flight and the clip together,
 * and an event from the clip later calls OnTurnUp(), which marks it face up and lets a rare prize
 * burst.
 */
#include "game/gacha/result/gacha_reward_item_cell.h"

#include "engine/animation/tween.h"

namespace ember {
namespace {

const ComponentClass<GachaRewardItemCell> kClass;

constexpr double kFlightSeconds = 0.3;

}  // namespace

void GachaRewardItemCell::OnLoad(const TemplateNode&) {
    // The event's name is ignored, so any event in the clip turns the cell up.
    disposer += animator->on_event.Subscribe([this](const std::string&) { OnTurnUp(); });
}

void GachaRewardItemCell::OnTurnUp() {
    face_up_ = true;
    if (!rare_) return;
    shine->SetActive(true);
    sparks->SetActive(true);
    burst.Raise();
}

void GachaRewardItemCell::Deal(const GachaPrize& prize, Vec2 place, double scale) {
    rare_ = prize.rare;
    // A cell from the pool may still carry the last prize's state, and the result page waits for
    // face_up(), so this is cleared before the clip starts.
    face_up_ = false;
    item->Show(prize.line);
    tag_new->SetActive(prize.is_new);
    shine->SetActive(false);
    sparks->SetActive(false);
    object().scale = {scale, scale};
    RectOf(*this).set_anchored_position({});
    // Its light then falls behind the other cells.
    if (prize.rare) object().SetSiblingIndex(0);
    SetVisible(true);

    animator->Play(prize.rare ? "rare" : "common");
    TweenValue(*this, Vec2(), place, {.seconds = kFlightSeconds, .ease = Ease::out_cubic},
               [this](Vec2 position) { RectOf(*this).set_anchored_position(position); });
}

}  // namespace ember
