#pragma once

#include <set>
#include <string>
#include <vector>

#include "world/StorySource.h"

namespace zovav {

/// What the world offers the story, as the world step names it: "group" and "group:state" for the states, the
/// states that have an icon as "group:state", the ids of map objects, the named way points as "Walker:name"
/// and the sprites.
struct StoryWorld {
    const std::set<std::string>& states;
    const std::set<std::string>& icons;
    const std::set<std::string>& objects;
    const std::set<std::string>& tracks;
    /// Of every atlas, for the pictures of days and tasks.
    const std::set<std::string>& sprites;
    /// "Walker:name FIRST LAST": the days on which a named way point is there; 0 is no bound.
    const std::set<std::string>& trackDays;
};

/// Every fault of the story, each at the file and line of what is wrong: a task that can never be finished or
/// that overwrites its choice, a timer or prize with nothing to record, ids used twice, dependencies in a circle or
/// on a later day, days that cost nothing, choices that a later task would undo, and names that the world, the cast
/// or the dialogs lack. With no world, only the story's own rules are checked.
std::vector<SourceError> checkStory(const AuthoredStory& story, const StoryWorld* world);

} // namespace zovav
