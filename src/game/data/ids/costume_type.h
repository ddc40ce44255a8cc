#pragma once

#include <cstdint>

namespace ember {

// Whether a costume is bought with goods or comes in a shop package.
enum class CostumeType : std::int32_t { free = 1, purchase = 2 };

}  // namespace ember
