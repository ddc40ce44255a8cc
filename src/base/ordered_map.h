#pragma once

#include <tsl/ordered_map.h>

namespace ember {

// A hash map that is walked in insertion order; a replaced key keeps its place. Values keep their addresses
// when others are added, but not when one is erased. Change a value through `at` or `iterator.value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace ember
