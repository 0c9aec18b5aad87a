#pragma once

#include <filesystem>

namespace zovav {

/// Fills `to` with links to the files of `from`, in folders of its own, but for the file `damaged` (relative to both):
/// it holds the first half of its bytes, as after a copy cut short, or with `remove` is not there at all.
void copyResourcesDamaging(const std::filesystem::path& from, const std::filesystem::path& to,
                           const std::filesystem::path& damaged, bool remove = false);

} // namespace zovav
