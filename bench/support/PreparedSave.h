#pragma once

#include <filesystem>
#include <string_view>

namespace zovav {

/// Plays `script` in the driver with no server, so that all progress waits in the save, and keeps that save in
/// `folder`.
void prepareSave(const std::filesystem::path& folder, std::string_view script);

} // namespace zovav
