#pragma once

#include "stage/draw/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zovav {

struct StyledCharacter {
    char32_t character = 0;
    /// Absent where the label's own colour applies.
    std::optional<Color> color;
    bool underlined = false;
};
using StyledText = std::vector<StyledCharacter>;

/// Reads `[u]..[/u]`, `[rrggbb]..[-]`, `[rrggbbaa]..[-]` and `[[` (one bracket). Other brackets stand as they are.
/// A label draws its colours opaque, but for a clear one (alpha 0), whose letters keep their room unseen.
StyledText parseMarkup(std::string_view text);
StyledText withoutMarkup(std::string_view text);

} // namespace zovav
