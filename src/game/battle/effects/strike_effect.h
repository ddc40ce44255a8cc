#pragma once

#include "game/core/effect.h"
#include "game/core/util/ranges.h"

namespace ember {

// An effect that travels to a point along a bowed path. Its template gives the ranges `speed`, in paths a
// second, and `bow`, how far the path bends.
class StrikeEffect : public IEffect {
protected:
    // Its whole life; it returns to the pool afterwards.
    virtual Routine Logic() = 0;
    // Flies from where it is, bending toward `side`, and lands exactly on `target`.
    Routine FlyTo(Vec2 target, Vec2 side);

    static FloatRange ReadRange(const TemplateNode& node, const char* attribute);
    void OnLoad(const TemplateNode& node) override;

private:
    void Launch() override { logic_ = Start(Logic()); }
    bool IsComplete() override { return !logic_.running(); }

    FloatRange speed_;
    FloatRange bow_;
    RoutineHandle logic_;
};

}  // namespace ember
