#pragma once

#include <fmt/format.h>

#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>

#include "support/AppTest.h"

namespace zovav {

/// A content folder that the real resource program builds: the ground, the camera's borders and a sprite sheet of a
/// small garden. Each test adds its own files to it, or spoils one of them.
class SourceFixture : public AppTest {
protected:
    /// A sheet of plain round sprites of these names.
    static std::string sheet(std::initializer_list<const char*> sprites) {
        std::string text = R"(<svg size="20">)";
        for (const char* name : sprites) {
            text += fmt::format(R"(<sprite name="{}"><circle r="5"/></sprite>)", name);
        }
        return text + "</svg>";
    }

    std::map<std::string, std::string> files = {
        {"world/ground.xml", R"(<group bake=""><tiles sprite="grass" from="-16 -16" to="16 16" step="8"/></group>)"},
        {"world/camera.xml", R"(<camera>
  <border side="top" at="0 10"/><border side="bottom" at="0 -10"/>
  <border side="left" at="-10 0"/><border side="right" at="10 0"/>
</camera>)"},
    };

    /// Writes the files and runs the program on them; its messages go to "errors".
    bool build() {
        namespace fs = std::filesystem;
        fs::remove_all(tempDir() / "content");
        for (const auto& [name, text] : files) {
            fs::create_directories((tempDir() / "content" / name).parent_path());
            std::ofstream(tempDir() / "content" / name) << text;
        }
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("zovav-resources");
        const std::string command =
            fmt::format("'{0}' '{1}' '{1}/out' 2>'{1}/errors'", program.string(), tempDir().string());
        return std::system(command.c_str()) == 0;
    }

    std::string read(const std::string& name) {
        std::ostringstream text;
        text << std::ifstream(tempDir() / name).rdbuf();
        return text.str();
    }
};

} // namespace zovav
