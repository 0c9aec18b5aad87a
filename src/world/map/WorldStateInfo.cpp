#include "world/map/WorldStateInfo.h"

#include "backend/client/Api.h"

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

const PlayerMetaGame* PlayersWorldStateInfo::getPetsRecord() const {
    return &Api::Instance().currentPlayer().metaGame;
}

const std::string& PlayersWorldStateInfo::getWendrickName() const {
    return Api::Instance().currentPlayer().wendrickName;
}

bool FriendWorldStateInfo::isHeroAllowed(std::string_view heroId) const {
    return heroId != "Hero" && heroId != "Grandpa" && heroId != "Granny";
}

} // namespace zovav
