#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

using Path = std::filesystem::path;

/// A fault in a source file, worded like a compiler's so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const Path& file, int line, std::string_view message);
};

std::string readFile(const Path& file);

/// Creates missing folders, and replaces the file in one step so that nobody reads half of it.
void writeFile(const Path& file, std::string_view bytes);

/// The files at any depth of `folder`, sorted; none when it is missing. An empty `extension` takes them all.
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});

/// The line, counted from 1, on which byte `offset` of `text` stands.
int lineAt(std::string_view text, std::ptrdiff_t offset);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

} // namespace zovav
