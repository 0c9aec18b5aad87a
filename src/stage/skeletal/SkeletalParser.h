#pragma once

#include "stage/skeletal/ClipLine.h"
#include "stage/skeletal/SkeletalData.h"

#include <functional>

namespace zovav {

/// Reads the clip text that docs/clips.md describes. The resource builder runs it; the game reads its stored result.
class SkeletalParser {
public:
    using SpriteTest = std::function<bool(const std::string&)>;

    explicit SkeletalParser(SpriteTest spriteExists) : spriteExists_(std::move(spriteExists)) {}

    /// The armatures of one file. Its constants stay for later calls. Throws `ClipError`.
    std::vector<ArmatureData> parseSkeletalData(std::string_view text);

private:
    SpriteTest spriteExists_;
    ClipConstants constants_;
};

} // namespace zovav
