#pragma once

#include <deque>

#include "engine/render/drawable.h"

namespace ember {

// A ribbon along the way that the object has come, from `color` at its head to `end_color`. In
// templates: <trail time="0.3" width="0.2" end-width="0" color="#ffd447" end-color="#ff9a2e00"/>.
class TrailRenderer : public Drawable {
public:
    void Clear() { points_.clear(); }
    void Draw(const Painter& painter) override;

    // The seconds for which a point lasts.
    double time = 0.3;
    // In the object's units.
    double width = 0.2;
    double end_width = 0;
    Color end_color{1, 1, 1, 0};
    bool additive = false;

protected:
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vec2 world;
        double made_at = 0;
    };

    void OnLateUpdate() override;

    std::deque<Point> points_;
};

}  // namespace ember
