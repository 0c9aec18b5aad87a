/*
 * Looks a name up below the resource folder and reads the file found, giving nothing if either
 * step fails.
 */
#include "platform/files/Resources.h"

#include "platform/Environment.h"
#include "platform/files/Files.h"

namespace zovav {

namespace fs = std::filesystem;

std::optional<fs::path> Resources::find(std::string_view name) {
    const fs::path relative = fs::path(name).lexically_normal();
    // Normalising leaves surplus ".." parts in front, "a/../../b" becoming "../b", so the first
    // part tells enough.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return std::nullopt;
    }
    for (const char* extension : {"", ".json"}) {
        fs::path file = environment().resourceDir / relative;
        file += extension;
        std::error_code error;
        // A folder "prices" is passed over, and "prices.json" tried next.
        if (fs::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::read(std::string_view name) {
    const auto file = find(name);
    return file ? readFile(*file) : std::nullopt;
}

} // namespace zovav
