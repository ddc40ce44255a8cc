#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/pixels/draw_list.h"
#include "engine/scene/object.h"

namespace ember {

class Camera;

// Turns the scene into a draw list: for each camera, the drawables of its layer in sorting order.
class Renderer {
public:
    // A still is a frame on its own, such as a screenshot: every picture gets its exact size at once.
    enum class Purpose { motion, still };

    const DrawList& Render(const Object& root, Purpose purpose);

    // The last frame.
    const DrawList& list() const { return list_; }
    const Atlas& atlas() const { return atlas_; }

private:
    // What an object hands down to its children.
    struct Inherited {
        Affine transform;
        // The scale without poses, which clips leave alone.
        double rest_scale = 1;
        double opacity = 1;
        Layer layer = Layer::world;
        std::optional<Rect> clip;
    };
    struct Group;
    // A drawable, or a whole group.
    struct Member {
        Sorting sorting;
        Drawable* drawable = nullptr;
        Inherited state;
        Group* group = nullptr;
    };
    struct Group {
        bool in_sibling_order = false;
        std::vector<Member> members;
    };
    struct View {
        Layer layer;
        Affine to_pixels;
        double pixels_per_unit;
        PixelClip clip;
        Purpose purpose;
    };

    void Gather(const Object& object, Inherited state, Group* group);
    void Paint(const Group& group, const View& view);
    void Paint(Drawable& drawable, const Inherited& state, const View& view);
    static double SettleResolution(Drawable& drawable, double scale, const View& view);

    Atlas atlas_;
    DrawList list_;
    std::deque<Group> groups_;
};

}  // namespace ember
