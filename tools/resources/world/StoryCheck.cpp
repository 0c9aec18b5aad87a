/*
 * Runs the four groups of story checks in turn over one shared index, which gathers their errors.
 */
#include "world/StoryCheck.h"

#include "world/StoryIndex.h"

namespace zovav {

std::vector<SourceError> checkStory(const AuthoredStory& story, const StoryWorld* world) {
    story::StoryIndex index(story, world);
    story::checkNames(index);
    story::checkOrder(index);
    story::checkTargets(index);
    story::checkDistances(index);
    return index.takeErrors();
}

} // namespace zovav
