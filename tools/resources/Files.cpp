#include "Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zovav {

SourceError::SourceError(const Path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, message)) {}

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw SourceError(file, 1, "cannot be read");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    // A bare file name has an empty parent path; absolute gives it a folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    const Path unfinished = file.string() + ".new";
    std::ofstream stream(unfinished, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the old file
    // is replaced.
    stream.close();
    if (!stream) {
        throw SourceError(file, 1, "cannot be written");
    }
    std::filesystem::rename(unfinished, file);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // The iterator promises no order, and fingerprints hash a job's inputs in the order listed.
    std::ranges::sort(files);
    return files;
}

int lineAt(std::string_view text, std::ptrdiff_t offset) {
    const std::string_view before = text.substr(0, static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece end may be npos: substr cuts the length to what is left, and the next
        // search finds nothing, which ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace zovav
