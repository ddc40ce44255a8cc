#pragma once

#include <string>
#include <typeinfo>

namespace ember {

// A class's name without its namespaces, for the templates that are named after their class.
std::string TypeName(const std::type_info& type);

}  // namespace ember
