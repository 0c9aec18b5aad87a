/*
 * Answers questions about a map's owner from live data: the player's own map asks Api's current
 * player on each call and keeps no copy, while a friend's map reads the record it was built with.
 * Pet looks come from AnimalModificationManager in both cases.
 */
#include "world/map/WorldStateInfo.h"

#include "backend/client/Api.h"
#include "world/tasks/pets/AnimalModificationManager.h"

namespace zovav {

const std::vector<CompletedTask>& PlayersWorldStateInfo::getCompletedTasks() const {
    return Api::Instance().currentPlayer().completedTasks;
}

const std::vector<CompletedTask>& PlayersWorldStateInfo::getHolidayCompletedTasks() const {
    return Api::Instance().currentPlayer().holidayEvent.completedTasks;
}

const PlayerShort& PlayersWorldStateInfo::getPlayerInfo() const {
    return Api::Instance().currentPlayer();
}

AnimalModificationInfo PlayersWorldStateInfo::getCurrentModification(int animalId) const {
    return AnimalModificationManager::Instance().getCurrentModification(animalId);
}

const std::string& PlayersWorldStateInfo::getWendrickName() const {
    return Api::Instance().currentPlayer().wendrickName;
}

AnimalModificationInfo FriendWorldStateInfo::getCurrentModification(int animalId) const {
    return AnimalModificationManager::Instance().getCurrentModificationForMetaGame(friend_.metaGame, animalId);
}

// The match is exact and case-sensitive: "Granny" gives false, while an id outside these three
// gives true.
bool FriendWorldStateInfo::isHeroAllowed(std::string_view heroId) const {
    return heroId != "Hero" && heroId != "Grandpa" && heroId != "Granny";
}

} // namespace zovav
