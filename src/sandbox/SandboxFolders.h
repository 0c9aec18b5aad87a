#pragma once

#include <filesystem>

#include "platform/Environment.h"

/// Where the sandbox keeps its data unless told otherwise: beside the real save, which it never touches.
namespace zovav::SandboxFolders {

inline std::filesystem::path root() {
    return Environment::ofThisMachine().dataDir.concat("-sandbox");
}

inline std::filesystem::path game() {
    return root() / "game";
}

inline std::filesystem::path server() {
    return root() / "server";
}

} // namespace zovav::SandboxFolders
