#pragma once

#include "stage/skeletal/SkeletalData.h"

#include <optional>

namespace zovav {

/// The stored form of an armature, which the build writes so that the game parses no clip text.
struct SkeletalDataEngine {
    /// The name of the resource that holds an armature.
    static std::string resourceName(std::string_view armatureId);

    static std::string saveBinaryArray(ArmatureData armature);
    /// Nothing when the bytes are cut short, of another version or inconsistent.
    static std::optional<ArmatureData> readSkeletalData(std::string_view bytes);
};

} // namespace zovav
