#pragma once

#include <string>
#include <typeinfo>

namespace zovav {

/// A class's name as written in the code, for messages.
std::string typeName(const std::type_info& type);

} // namespace zovav
