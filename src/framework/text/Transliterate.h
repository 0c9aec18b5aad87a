#pragma once

#include <string>
#include <string_view>

namespace zovav::Transliterate {

/// Spells UTF-8 text in Latin letters, so that a Latin keyboard can search names in other alphabets.
std::string transliterate(std::string_view text);

} // namespace zovav::Transliterate
