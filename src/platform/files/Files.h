#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zovav {

/// The whole content of a file, or nothing when it is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces a file with an owner-only one, so that a kill leaves the old or the new content. Throws on failure.
void writeFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Creates a missing folder so that only its owner can enter it. Throws on failure.
void createPrivateFolder(const std::filesystem::path& folder);

} // namespace zovav
