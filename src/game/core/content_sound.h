#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace ember {

// The sounds that go with an object's clips: <sound on="Open" play="page_open"/>.
class ContentSound final : public Component {
public:
    // Nothing for a clip that has no sound.
    void Play(const std::string& clip_name) const;

    std::map<std::string, std::string> clips;
};

}  // namespace ember
