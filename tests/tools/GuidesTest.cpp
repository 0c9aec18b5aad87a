#include <fstream>
#include <regex>
#include <sstream>

#include "support/SourceDir.h"

#include <gtest/gtest.h>

namespace zovav {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// A path in code quotes that starts at a top folder of the project, such as `src/world/map/WorldHolder.cpp`. One
/// with a pattern or a placeholder (`*`, `CODE`, `$`, `<id>`) names no single file and is passed over.
std::vector<std::string> namedPaths(const std::string& guide) {
    static const std::regex quoted(R"(`((?:src|tests|tools|bench|content|docs|scripts|cmake)/[^`\s:]*)[^`]*`)");
    static const std::regex placeholder(R"([*$<>{}]|\b[A-Z][A-Z0-9]*\b|\bX[A-Z])");
    std::vector<std::string> paths;
    for (auto match = std::sregex_iterator(guide.begin(), guide.end(), quoted); match != std::sregex_iterator();
         ++match) {
        const std::string path = (*match)[1];
        if (!std::regex_search(path, placeholder)) {
            paths.push_back(path);
        }
    }
    return paths;
}

TEST(GuidesTest, EveryFileAndFolderThatAGuideNamesIsThere) {
    std::vector<fs::path> guides = {sourceDir() / "README.md"};
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceDir() / "docs")) {
        if (entry.path().extension() == ".md") {
            guides.push_back(entry.path());
        }
    }
    int named = 0;
    for (const fs::path& guide : guides) {
        for (const std::string& path : namedPaths(readFile(guide))) {
            ++named;
            EXPECT_TRUE(fs::exists(sourceDir() / path)) << guide.filename().string() << " names " << path;
        }
    }
    EXPECT_GT(named, 50);
}

} // namespace
} // namespace zovav
