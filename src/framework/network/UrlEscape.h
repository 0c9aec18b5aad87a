#pragma once

#include <string>
#include <string_view>

namespace zovav {

/// Percent-encodes all but letters, digits and "-._~", so that the text stays one component of an address.
std::string escapeUrlComponent(std::string_view text);

} // namespace zovav
