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
    /// "id x z halfX halfZ": where an object with an id stands, and its box's half footprint.
    const std::set<std::string>& objectsAt;
    /// "id hideOnDay group=state,state ...": the states of the groups above it in which it is drawn.
    const std::set<std::string>& objectsShown;
    /// "group x z halfX halfZ states stands|low", one for each object of a state group: the states of that group in
    /// which it is drawn, "a,b", or "*" for all, and whether a walker could bump into it.
    const std::set<std::string>& groupsAt;
    /// "group x z": where a change of the group's look puts the camera, as the map reckons the group's centre; a
    /// group not named leaves the camera where it is.
    const std::set<std::string>& groupCentres;
    /// "Walker:name x z" for the named points, and "Walker x z FIRST LAST" for every point of a track.
    const std::set<std::string>& pointsAt;
    const std::set<std::string>& trackPoints;
};

/// Every fault of the story, each at the file and line of what is wrong: a task that can never be finished or
/// that overwrites its choice, a timer or prize with nothing to record, ids used twice, dependencies in a circle or
/// on a later day, days that cost nothing, choices that a later task would undo, and names that the world, the cast
/// or the dialogs lack; and what a player would meet out of order: a day's last scene before its other tasks, a night
/// before a day's close, a second task that changes nothing, a line that speaks of a name or a pet before it is
/// known, a pet spoken of while it is not on screen, a look ahead to a task that the next morning does not offer, a
/// walk under the "Some time later" cover, a speaker that no step brings on, characters that stand into each other or
/// into an object, and a scene that works on something not drawn at that moment or changes what nobody works beside.
/// With no world, only the story's own rules are checked.
std::vector<SourceError> checkStory(const AuthoredStory& story, const StoryWorld* world);

} // namespace zovav
