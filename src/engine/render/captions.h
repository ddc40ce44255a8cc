#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/sprite_library.h"

namespace ember {

// Reads the sprites that are composed of a drawing and phrases (docs/rendering.md). They keep `library`
// and `phrases`, and ask them each time they are rasterised. Faults are logged as errors.
std::vector<Sprite> LoadCaptionedSprites(const std::filesystem::path& folder, const SpriteLibrary& library,
                                         const SpriteLibrary::PhraseSource& phrases);

}  // namespace ember
