#include "world/BookStep.h"

#include "Build.h"
#include "framework/json/Json.h"
#include "world/tasks/SerAllTasks.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

namespace zovav {
namespace {

/// The book's canonical text, which must read back as written.
template <class Book>
std::string exportBook(const Path& file) {
    std::string error;
    const std::optional<JSONType> parsed = JSONType::parse(readFile(file), &error);
    if (!parsed || !parsed->toObject()) {
        throw SourceError(file, 1, parsed ? "the book is not a JSON object" : "the book is not JSON: " + error);
    }
    Book book;
    try {
        book.fromJSON(*parsed->toObject());
    } catch (const JSONError& failure) {
        throw SourceError(file, 1, failure.what());
    }
    std::string json = book.toJSON().ToString();
    Book back;
    back.fromJSON(JSONObject(json));
    if (back.toJSON().ToString() != json) {
        throw SourceError(file, 1, "the book does not read back as it was written");
    }
    return json;
}

} // namespace

void buildBooks(Build& build) {
    const Path folder = build.contentDir() / "tasks";
    std::vector<Job> jobs;
    for (const char* name : {"tasks", "holidayTasks", "dialogs"}) {
        const Path file = folder / (std::string(name) + ".json");
        if (!std::filesystem::exists(file)) {
            continue;
        }
        std::vector<Path> inputs = build.toolSources("world/BookStep");
        for (const char* source : {"src/world/tasks/SerAllTasks.cpp", "src/world/tasks/dialogs/SerAllDialogs.cpp"}) {
            inputs.push_back(build.projectDir() / source);
        }
        inputs.push_back(file);
        const bool isDialogs = std::string_view(name) == "dialogs";
        jobs.push_back({name, inputs, [file, name, isDialogs](Outputs& outputs) {
                            outputs.write(std::string(name) + ".json",
                                          isDialogs ? exportBook<SerAllDialogs>(file) : exportBook<SerAllTasks>(file));
                        }});
    }
    build.run(jobs);
}

} // namespace zovav
