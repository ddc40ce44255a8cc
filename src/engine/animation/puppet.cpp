/*
 * Keeps one entry for each moved object and poses them all together. Joint hands out the indices
 * that Show expects for a clip's tracks, Remember stores where a fade begins, and Show blends from
 * there.
 */
#include "engine/animation/puppet.h"

#include <fmt/format.h>

#include "engine/scene/template_node.h"

namespace ember {
namespace {

Pose Blend(const Pose& from, const Pose& to, double weight) {
    return {Lerp(from.offset, to.offset, weight), Lerp(from.turn, to.turn, weight),
            Lerp(from.stretch, to.stretch, weight), Lerp(from.opacity, to.opacity, weight)};
}

}  // namespace

size_t Puppet::Joint(Object& owner, const std::string& name, const TemplateNode& node) {
    Object* object = name.empty() ? &owner : owner.Find(name);
    if (!object) node.Fail(fmt::format("has no object \"{}\" for its clips to move", name));
    // An object that several tracks name gets one joint, so their curves work on the same pose.
    for (size_t i = 0; i < joints_.size(); ++i) {
        if (joints_[i].object.get() == object) return i;
    }
    joints_.push_back({.object = object});
    return joints_.size() - 1;
}

void Puppet::Rest() {
    for (const Entry& joint : joints_) {
        if (joint.object) joint.object->pose = joint.rest;
    }
}

// A turn of 370 is remembered as 10, and one of 350 as -10.
void Puppet::Remember() {
    for (Entry& joint : joints_) {
        if (!joint.object) continue;
        joint.remembered = joint.object->pose;
        // A somersault must not unwind on the way to the next clip.
        joint.remembered.turn = std::remainder(joint.remembered.turn, 360);
    }
}

void Puppet::Show(const Clip& clip, const std::vector<size_t>& joints, double time, double weight) {
    // Starting from rest lets joints that this clip does not move fade back to it.
    for (Entry& joint : joints_) joint.wanted = joint.rest;
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        for (const Curve& curve : clip.tracks[i].curves) {
            curve.write(joints_[joints[i]].wanted, curve.ValueAt(time));
        }
    }
    for (const Entry& joint : joints_) {
        if (joint.object) joint.object->pose = Blend(joint.remembered, joint.wanted, weight);
    }
}

}  // namespace ember
