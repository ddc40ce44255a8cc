#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace ember {

// The objects that one player's clips move, and the poses that they are given.
class Puppet {
public:
    // The joint for the object of that name (empty: `owner` itself), made on first use. Throws when there is
    // no such object; `node` is what gets the blame.
    size_t Joint(Object& owner, const std::string& name, const TemplateNode& node);
    void HideAtRest(size_t joint) { joints_[joint].rest.opacity = 0; }

    void Rest();
    // Keeps the present poses as the ones to blend from.
    void Remember();
    // Poses every joint: `weight` of the way from the remembered pose to the clip's. `joints` has one entry
    // for each of the clip's tracks.
    void Show(const Clip& clip, const std::vector<size_t>& joints, double time, double weight);

private:
    struct Entry {
        Ref<Object> object;
        Pose rest;
        Pose remembered;
        Pose wanted;
    };

    std::vector<Entry> joints_;
};

}  // namespace ember
