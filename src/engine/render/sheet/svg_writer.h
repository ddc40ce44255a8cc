#pragma once

#include <string>

#include "engine/render/sheet/library.h"

namespace ember::sheet {

// The plain SVG elements of a sprite, with parts, parameters and shorthands expanded.
// Throws std::runtime_error on an unknown part, parameter or element.
std::string WriteSvgBody(const Library& library, const Stamp& sprite);

}  // namespace ember::sheet
