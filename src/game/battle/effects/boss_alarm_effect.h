#pragma once

#include "engine/canvas/image.h"
#include "game/battle/actors/monster.h"
#include "game/core/effect.h"

namespace ember {

// The banner that warns of a stage boss. Halfway through it raises Project::on_appear_boss, if the boss still
// lives.
class BossAlarmEffect final : public IEffect {
public:
    static void Show(Monster& boss);

private:
    void Launch() override { alarm_ = Start(Alarm()); }
    bool IsComplete() override { return !alarm_.running(); }
    Routine Alarm();

    Field<Image> img_mon{this, "img_mon"};
    Lease<Monster> boss_;
    RoutineHandle alarm_;
};

}  // namespace ember
