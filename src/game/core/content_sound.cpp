/*
 * Reads sound entries from templates into a map from clip name to sound name, and plays the
 * matching one on request.
 */
#include "game/core/content_sound.h"

#include "engine/scene/template_registry.h"
#include "game/core/audio_assistant.h"

namespace ember {
namespace {

const TemplateDetail kSound{"sound", [](Object& object, const TemplateNode& node) {
                                // The first entry creates the component and later ones add to it.
                                // A clip named twice fails the template, since emplace keeps the
                                // earlier sound.
                                auto& clips = object.GetOrAdd<ContentSound>().clips;
                                if (!clips.emplace(node.Require("on"), node.Require("play")).second)
                                    node.Fail("repeats a clip");
                            }};

}  // namespace

void ContentSound::Play(const std::string& clip_name) const {
    if (const auto sound = clips.find(clip_name); sound != clips.end()) PlaySound(sound->second);
}

}  // namespace ember
