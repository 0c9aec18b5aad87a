/*
 * Turns each music and sound source into a `Job` and runs them all together. Sound files are
 * parsed while the jobs are being made, because their names must be known then, while synthesis
 * and file writing wait inside the jobs.
 */
#include "sound/SoundStep.h"

#include <fmt/core.h>

#include "Build.h"
#include "sound/Recipe.h"
#include "sound/Synth.h"
#include "sound/Tune.h"

namespace zovav {
namespace {

// The sources of the sound tool count as inputs too, next to the file itself.
std::vector<Path> inputsOf(const Build& build, const Path& source) {
    std::vector<Path> inputs = build.toolSources("sound/");
    inputs.push_back(source);
    return inputs;
}

Job effectsJob(Build& build, const Path& source) {
    const std::vector<Recipe> recipes = parseRecipes(readFile(source), source);
    for (const Recipe& recipe : recipes) {
        // `build.names` is shared by all files, so this also catches a name taken in another one.
        if (!build.names["sound"].insert(recipe.name).second) {
            throw SourceError(source, recipe.line, fmt::format("there already is a sound named '{}'", recipe.name));
        }
    }
    // The lambda holds its own copy of the recipes, as the local ones are gone when the job runs.
    return {source.lexically_relative(build.contentDir()), inputsOf(build, source), [recipes](Outputs& outputs) {
                for (const Recipe& recipe : recipes) {
                    outputs.write("sounds/" + recipe.name + ".wav", encodeWav(synthesise(recipe), 1));
                }
            }};
}

Job tuneJob(Build& build, const Path& source) {
    const std::string name = source.stem();
    build.names["music"].insert(name);
    return {"music/" + name, inputsOf(build, source),
            [source, name](Outputs& outputs) { renderTune(source, outputs.claim("music/" + name + ".ogg")); }};
}

} // namespace

void buildSounds(Build& build) {
    std::vector<Job> jobs;
    for (const Path& source : listFiles(build.contentDir() / "music", ".abc")) {
        jobs.push_back(tuneJob(build, source));
    }
    for (const Path& source : listFiles(build.contentDir() / "sounds", ".sounds")) {
        // Caught per file, so a faulty one does not keep the others from being built.
        try {
            jobs.push_back(effectsJob(build, source));
        } catch (const SourceError& error) {
            build.report(error);
        }
    }
    build.run(jobs);
}

} // namespace zovav
