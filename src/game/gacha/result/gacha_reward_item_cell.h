#pragma once

#include "engine/animation/clip_player.h"
#include "game/gacha/gacha_draw.h"
#include "game/items/economy/reward_item_cell.h"

namespace ember {

// One prize of a summon. It flies out of the portal face down and turns up; a rare one trembles first, and
// then shines.
class GachaRewardItemCell final : public GameComponent {
public:
    void Deal(const GachaPrize& prize, Vec2 place, double scale);
    bool face_up() const { return face_up_; }

    // A rare prize has burst open.
    Signal<> burst;

private:
    void OnLoad(const TemplateNode& node) override;
    void OnTurnUp();

    Field<ClipPlayer> animator{this, ""};
    Field<RewardItemCell> item{this, "item"};
    Field<Object> tag_new{this, "tag_new"};
    Field<Object> shine{this, "shine"};
    Field<Object> sparks{this, "sparks"};
    bool rare_ = false;
    bool face_up_ = false;
};

}  // namespace ember
