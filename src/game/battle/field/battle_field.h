#pragma once

#include <string>

#include "base/signal.h"
#include "engine/animation/tween.h"
#include "game/battle/field/parallax.h"
#include "game/core/content.h"

namespace ember {

// The endless landscape behind the fight, by day or by night.
class BattleField : public IContent {
public:
    enum class BgType { day, night };

    // Without night pictures it is always day. A sky may have a nearer layer: its name and "_hills".
    struct Pictures {
        std::string day_sky;
        std::string day_floor;
        std::string night_sky;
        std::string night_floor;
    };

    // Day and night alternate in blocks of ten stages.
    static BgType GetBGType(int stage);

    // Shows it, in the light of the player's stage.
    void Setup(const Pictures& pictures);
    // A special mode's landscape, which is always seen by day.
    void SetupMode(const std::string& sky, const std::string& floor);
    BgType type() const { return type_; }

    // The floor, on which the enemies stand.
    Field<Parallax> way{this, "way"};
    // Where the hero starts.
    Field<Object> mark{this, "mark"};

private:
    void OnEnable() override;
    void OnDisable() override { on_change_.Reset(); }
    void BGChange();
    void SetDarkness(double darkness);

    Field<Parallax> far_{this, "far"};
    Field<Parallax> hills_{this, "hills"};
    BgType type_ = BgType::day;
    double darkness_ = 0;
    Tween fade_;
    Subscription on_change_;
};

}  // namespace ember
