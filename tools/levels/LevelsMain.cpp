#include <fmt/format.h>

#include "LevelMaker.h"
#include "drawn/DrawnLevel.h"
#include "model/BlueprintJson.h"
#include "model/Campaign.h"
#include "platform/Environment.h"
#include "solving/Trial.h"

int main(int argc, char** argv) {
    using namespace zovav::levels;
    zovav::environment().debugBuild = false;
    try {
        if (argc > 1) {
            for (const Drawing& drawing : readDrawings(argv[1])) {
                Blueprint level = readDrawnLevel(drawing);
                completeDraft(level);
                Trial trial(toJSON(level), kTuningSeries);
                trial.playUpTo(100);
                fmt::print("{} {}: {} {} {} {} dead {}\n", level.number, level.motif, trial.winRate(12),
                           trial.winRate(20), trial.winRate(30), trial.winRate(40), trial.deadRate(40));
            }
            return 0;
        }
        writeCampaign(makeDrawnLevels("tools/levels/designs", 5), "content/levels");
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
