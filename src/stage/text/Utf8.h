#pragma once

#include <string>
#include <string_view>

namespace zovav {

/// A byte that is no valid UTF-8 becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

} // namespace zovav
