#pragma once

#include <filesystem>

namespace zovav {

/// The project's folder, for tests that read fixtures or content.
std::filesystem::path sourceDir();

} // namespace zovav
