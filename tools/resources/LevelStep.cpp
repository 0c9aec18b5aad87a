/*
 * Checks a file of levels line by line and joins the lines into one JSON object with the level
 * numbers as keys. Each file is a job of its own, so a bad line stops its own collection and the
 * others are still built.
 */
#include "LevelStep.h"

#include <sstream>

#include <fmt/format.h>

#include "Build.h"

namespace zovav {
namespace {

constexpr std::string_view kLineStart = R"({"level":)";

std::string escaped(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            result += '\\';
        }
        result += letter;
    }
    return result;
}

/// A collection holds each level as a text, so that the game parses only the level it plays.
std::string makeCollection(const Path& file) {
    std::istringstream lines(readFile(file));
    std::vector<std::string> members;
    std::set<int> numbers;
    for (std::string line; std::getline(lines, line);) {
        // Each accepted line adds one member and the first bad line throws, so the size plus 1 is
        // the current line.
        const int lineNumber = static_cast<int>(members.size()) + 1;
        // atoi stops at the first character that is not a digit, so {"level":12,"moves":20} gives
        // 12. A line that starts otherwise, a blank one included, gives 0 and is refused below.
        const int number = line.starts_with(kLineStart) ? std::atoi(line.c_str() + kLineStart.size()) : 0;
        if (number < 1 || !line.ends_with('}')) {
            throw SourceError(file, lineNumber, fmt::format("a line is one level, and starts {}NUMBER", kLineStart));
        }
        if (!numbers.insert(number).second) {
            throw SourceError(file, lineNumber, fmt::format("there already is a level {}", number));
        }
        // The line {"level":3} becomes the member "3":"{\"level\":3}".
        members.push_back(fmt::format(R"("{}":"{}")", number, escaped(line)));
    }
    return fmt::format(R"({{"levels":{{{}}}}})", fmt::join(members, ","));
}

} // namespace

void buildLevels(Build& build) {
    std::vector<Job> jobs;
    for (const Path& file : listFiles(build.contentDir() / "levels", ".jsonl")) {
        const std::string name = "collections/json/" + file.stem().string();
        std::vector<Path> inputs = build.toolSources("LevelStep");
        inputs.push_back(file);
        jobs.push_back(
            {name, std::move(inputs), [file, name](Outputs& outputs) { outputs.write(name, makeCollection(file)); }});
    }
    build.run(jobs);
}

} // namespace zovav
