#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace ember {

// Marks an object with tag="...", so that others can find it: the HUD tags the places where loot flies to
// with the item's name, and those where the amount floats up with that name and "_text".
class ObjectTag final : public Component {
public:
    // Registers every tagged object of the scene, inactive ones too. Later ones wait for the next call.
    static void Initialize();

    static std::vector<Object*> Get(const std::string& tag);
    static Object* GetFirst(const std::string& tag);
    static Object* GetRandom(const std::string& tag);

    std::string tag;
};

}  // namespace ember
