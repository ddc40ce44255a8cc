/*
 * Turns the compiler's name for a type into the bare class name.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ember {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // With no colon, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace ember
