#pragma once

#include "engine/canvas/widgets.h"
#include "game/core/view.h"
#include "game/data/ids/parts_id.h"

namespace ember {

class PartBay;

// The hangar's parts tab: the room where the mech stands, the four parts on their racks with their prices,
// the parts already bought fitted to the mech, and the mech's four values.
class ZodoPartsController final : public GameComponent {
public:
    void OnPurchase(PartsID id);

private:
    void OnEnable() override;
    void OnDisable() override { disposer.Clear(); }
    void Refresh();
    void RefreshRoom();
    PartBay& Bay(PartsID id) const;

    Field<Image> zodo{this, "zodo"};
    Field<Object> parts_lock{this, "parts_lock"};
    Field<Text> txt_cooltime{this, "txt_cooltime"};
    Field<Text> txt_attack_rate{this, "txt_attack_rate"};
    Field<Text> txt_duration_time{this, "txt_duration_time"};
    Field<Text> txt_damage{this, "txt_damage"};
};

}  // namespace ember
