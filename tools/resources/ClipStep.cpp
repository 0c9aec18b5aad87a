/*
 * Parses the clip files into armatures and queues one job a file, which saves its armatures in
 * binary form. Parsing happens here, one file after another, because it fills the set of clip
 * names and checks sprite names; only the saving runs in parallel. The sprite names must therefore
 * have been offered before this step starts.
 */
#include "ClipStep.h"

#include "Build.h"
#include "stage/skeletal/SkeletalDataEngine.h"
#include "stage/skeletal/SkeletalParser.h"

namespace zovav {
namespace {

std::vector<ArmatureData> parseFile(SkeletalParser& parser, const Path& file) {
    try {
        return parser.parseSkeletalData(readFile(file));
    } catch (const ClipError& error) {
        // The parser is given the text alone, so the path is added to its error here.
        throw SourceError(file, error.line, error.what());
    }
}

} // namespace

void buildClips(Build& build) {
    const std::set<std::string>& sprites = build.names["sprite"];
    std::set<std::string>& clips = build.names["clip"];
    const Path constants = build.contentDir() / "clips/constants.clip";
    SkeletalParser withConstants([&sprites](const std::string& name) { return sprites.contains(name); });
    if (std::filesystem::exists(constants)) {
        parseFile(withConstants, constants);
    }
    const std::vector<Path> parserSources = listFiles(build.projectDir() / "src/stage/skeletal");

    // Every file is parsed on every run, which is quick and notices a sprite that has gone.
    std::vector<Job> jobs;
    for (const Path& file : listFiles(build.contentDir() / "clips", ".clip")) {
        try {
            // Each file starts from a copy of the parser as it was after the constants, not from
            // the one that read the file before.
            SkeletalParser parser = withConstants;
            std::vector<ArmatureData> armatures = parseFile(parser, file);
            for (const ArmatureData& armature : armatures) {
                if (!clips.insert(armature.name).second) {
                    throw SourceError(file, 1, "there already is an armature \"" + armature.name + '"');
                }
                for (const AnimationData& animation : armature.animations) {
                    // An armature "cat" with an animation "run" offers "cat" and "cat:run".
                    clips.insert(armature.name + ':' + animation.name);
                }
            }
            std::vector<Path> inputs = parserSources;
            // The parser's sources count as inputs, so a change to them saves every armature
            // again.
            inputs.insert(inputs.end(), {constants, file});
            jobs.push_back({file.lexically_relative(build.contentDir()).string(), std::move(inputs),
                            [armatures = std::move(armatures)](Outputs& outputs) {
                                for (const ArmatureData& armature : armatures) {
                                    outputs.write(SkeletalDataEngine::resourceName(armature.name),
                                                  SkeletalDataEngine::saveBinaryArray(armature));
                                }
                            }});
        } catch (const SourceError& error) {
            // The file gets no job in this run, and as the build now counts as failed, finish
            // leaves its earlier outputs in place.
            build.report(error);
        }
    }
    build.run(jobs);
}

} // namespace zovav
