#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zovav {

/// One kind of aim, shared by all levels.
struct AimInfo {
    int taskType = 0;
    std::string_view taskTypeName;
    int dependency = 0; ///< A task type that must be gone before aims of this one count as finished.

    /// The type's name, followed by "_" and the tag if there is one.
    std::string getIconName(int taskTag) const;
};

/// The table of every kind of aim.
struct TaskType {
    static constexpr int None = 0;
    static constexpr int AimFruits = 1; ///< Collecting normal fruits; the tag is their colour.

    /// In the order of their ids, which start at 1.
    static std::span<const AimInfo> all();
    /// Null for an unknown name.
    static const AimInfo* find(std::string_view name);
};

} // namespace zovav
