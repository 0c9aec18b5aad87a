/*
 * Demangles a type's runtime name and keeps what follows the last colon.
 */
#include "stage/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace zovav {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon, `npos + 1` wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

} // namespace zovav
