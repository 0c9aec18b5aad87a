/*
 * Produces the JSON resources for the task and dialog books, either from a story written in XML or
 * from existing JSON books. buildBooks picks the route: buildStory checks the XML story as a whole
 * and prepares both books, while a JSON book goes through checkStates and is later exported by
 * exportBook. Both routes confirm that a book survives being written and read again. The checks
 * use name sets held in `build.names`, so those need filling beforehand for the world checks to
 * take effect. The jobs gathered on the way are run together at the end.
 */
#include "world/BookStep.h"

#include <fmt/format.h>

#include <memory>

#include "Build.h"
#include "framework/json/Json.h"
#include "world/StoryCheck.h"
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
    // Writing, reading and writing again must give the same text. A value that toJSON writes but
    // fromJSON fails to restore would otherwise be lost without notice when the resource is
    // loaded.
    std::string json = book.toJSON().ToString();
    Book back;
    back.fromJSON(JSONObject(json));
    if (back.toJSON().ToString() != json) {
        throw SourceError(file, 1, "the book does not read back as it was written");
    }
    return json;
}

/// Every group and state that a task names must be one that the world draws, and every point a hero starts on one
/// of its tracks.
void checkStates(const Path& file, const std::set<std::string>& states, const std::set<std::string>& tracks) {
    std::string error;
    const std::optional<JSONType> parsed = JSONType::parse(readFile(file), &error);
    SerAllTasks book;
    if (!parsed || !parsed->toObject()) {
        // Returning quietly avoids a second message for the same fault, since the export job still
        // runs and parses the file again.
        return; // exportBook says why.
    }
    try {
        book.fromJSON(*parsed->toObject());
    } catch (const JSONError&) {
        return; // exportBook says why, naming the file.
    }
    for (const SerTaskDay& day : book.days) {
        // Heroes start on a named point of the walk graph.
        for (const SerTaskSpawningPoint& point : day.spawningPoints) {
            // A point without a track is not checked.
            if (point.trackId && !tracks.contains(*point.trackId)) {
                throw SourceError(file, 1,
                                  fmt::format("day {} places {} on '{}', which no point of the tracks is named",
                                              day.dayId, point.heroId.value_or("a hero"), *point.trackId));
            }
        }
        for (const SerTask& task : day.tasks) {
            // Without a group the states of a task have nothing to belong to, so its pairs are
            // skipped too.
            if (!task.groupId) {
                continue;
            }
            if (!states.contains(*task.groupId)) {
                throw SourceError(file, 1,
                                  fmt::format("task {} changes '{}', which is no state group of the world", task.taskId,
                                              *task.groupId));
            }
            for (const SerTask::Pair& pair : task.serverIds) {
                // The set holds groups and their states side by side: a task that sets `bridge` to
                // `broken` needs both `bridge` and `bridge:broken` in it.
                if (pair.stateId && !states.contains(*task.groupId + ":" + *pair.stateId)) {
                    throw SourceError(file, 1,
                                      fmt::format("task {} sets '{}' to '{}', a state that the world lacks",
                                                  task.taskId, *task.groupId, *pair.stateId));
                }
            }
        }
    }
}

/// The written story, checked against the world and the cast, as the task book and the dialog book.
void buildStory(Build& build, const Path& folder, std::vector<Job>& jobs) {
    const AuthoredStory story = readStorySources(folder);
    const std::set<std::string>& states = build.names["map-state"];
    // The sets are matched to the members of StoryWorld by position, and several look alike, so
    // their order here must follow its declaration.
    const StoryWorld world{states,
                           build.names["map-icon"],
                           build.names["map-object"],
                           build.names["map-track-of"],
                           build.names["sprite"],
                           build.names["map-track-days"],
                           build.names["map-object-at"],
                           build.names["map-object-shown"],
                           build.names["map-group-at"],
                           build.names["map-group-centre"],
                           build.names["map-point-at"],
                           build.names["map-track-point"]};
    // Without any map states there is no world to compare with, and a null pointer says so.
    const std::vector<SourceError> errors = checkStory(story, states.empty() ? nullptr : &world);
    // Every fault is reported before giving up, so an author sees them all in one build. No job is
    // added then, which leaves both books unwritten.
    for (const SourceError& error : errors) {
        build.report(error);
    }
    if (!errors.empty()) {
        return;
    }
    std::vector<Path> inputs = build.toolSources("world/Story");
    for (const char* source : {"src/world/tasks/SerAllTasks.cpp", "src/world/tasks/dialogs/SerAllDialogs.cpp"}) {
        // Only sources that exist in the project become inputs.
        if (std::filesystem::exists(build.projectDir() / source)) {
            inputs.push_back(build.projectDir() / source);
        }
    }
    std::ranges::copy(listFiles(folder, ".xml"), std::back_inserter(inputs));
    // Written now, while the story is at hand; the jobs only store them.
    auto tasks = std::make_shared<std::string>(story.tasksBook().toJSON().ToString());
    // The jobs run after this function has returned, so each shares ownership of its text.
    auto dialogs = std::make_shared<std::string>(story.dialogsBook().toJSON().ToString());
    SerAllTasks tasksBack;
    tasksBack.fromJSON(JSONObject(*tasks));
    SerAllDialogs dialogsBack;
    dialogsBack.fromJSON(JSONObject(*dialogs));
    // The same round trip as in exportBook, done here for both books before either job exists.
    if (tasksBack.toJSON().ToString() != *tasks || dialogsBack.toJSON().ToString() != *dialogs) {
        throw SourceError(folder, 1, "the books do not read back as they were written");
    }
    for (const auto& [name, text] : {std::pair{SerAllTasks::kResource, tasks}, {SerAllDialogs::kResource, dialogs}}) {
        jobs.push_back({name, inputs, [name = name, text = text](Outputs& outputs) {
                            outputs.write(std::string(name) + ".json", *text);
                        }});
    }
}

} // namespace

void buildBooks(Build& build) {
    const Path folder = build.contentDir() / "tasks";
    std::vector<Job> jobs;
    // The story is written as text; a book written as JSON is taken as it is, checked and written anew.
    const bool written = !listFiles(folder, ".xml").empty();
    if (written) {
        buildStory(build, folder, jobs);
    }
    for (const char* name : {SerAllTasks::kResource, SerAllTasks::kHolidayResource, SerAllDialogs::kResource}) {
        // The written story yields the two main books, so their JSON files are passed over; the
        // holiday book still comes from JSON. Comparing as string_view compares the characters,
        // where two plain pointers would compare addresses.
        if (written && std::string_view(name) != SerAllTasks::kHolidayResource) {
            continue;
        }
        const Path file = folder / (std::string(name) + ".json");
        // A book that isn't there is simply left out.
        if (!std::filesystem::exists(file)) {
            continue;
        }
        std::vector<Path> inputs = build.toolSources("world/BookStep");
        for (const char* source : {"src/world/tasks/SerAllTasks.cpp", "src/world/tasks/dialogs/SerAllDialogs.cpp"}) {
            if (std::filesystem::exists(build.projectDir() / source)) {
                inputs.push_back(build.projectDir() / source);
            }
        }
        inputs.push_back(file);
        const bool isDialogs = std::string_view(name) == SerAllDialogs::kResource;
        // Dialogs name no map states, and with no states known each task that names a group would
        // fail, so both cases skip the check.
        if (const std::set<std::string>& states = build.names["map-state"]; !isDialogs && !states.empty()) {
            try {
                checkStates(file, states, build.names["map-track"]);
            } catch (const SourceError& fault) {
                build.report(fault);
                // A faulty book gets no job, but the loop goes on to check the others.
                continue;
            }
        }
        // Captured by value, because the job runs after this pass of the loop has ended. The book
        // is read and exported only then.
        jobs.push_back({name, inputs, [file, name, isDialogs](Outputs& outputs) {
                            outputs.write(std::string(name) + ".json",
                                          isDialogs ? exportBook<SerAllDialogs>(file) : exportBook<SerAllTasks>(file));
                        }});
    }
    build.run(jobs);
}

} // namespace zovav
