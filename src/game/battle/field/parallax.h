#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace ember {

// One layer of the landscape: a picture repeated sideways without end. `scroll` is how fast it passes the
// camera: 1 for the floor, less for what is far away. Its object stays put, so figures can stand on it.
class Parallax final : public Drawable {
public:
    // A name without a picture shows nothing by day, and the day's picture at night.
    void Setup(const std::string& day_bg, const std::string& night_bg);
    void Draw(const Painter& painter) override;

    // From 0 by day to 1 at night.
    double darkness = 0;

private:
    void OnLoad(const TemplateNode& node) override;
    void DrawStrip(const Painter& painter, const Sprite& picture, double opacity) const;

    const Sprite* day_ = nullptr;
    const Sprite* night_ = nullptr;
    double scroll_ = 1;
};

}  // namespace ember
