#pragma once

#include "backend/player/Player.h"

#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// Whose map is drawn, and what that map allows.
class IWorldStateInfo {
public:
    virtual ~IWorldStateInfo() = default;

    virtual const std::vector<CompletedTask>& getCompletedTasks() const = 0;
    virtual const std::vector<CompletedTask>& getHolidayCompletedTasks() const = 0;
    /// Colliders and tap handlers of map objects.
    virtual bool areClicksAllowed() const = 0;
    /// Task timers over groups.
    virtual bool isWorldUIAllowed() const = 0;
    virtual bool isHeroAllowed(std::string_view heroId) const = 0;
    /// Temporary hero positions apply only on the player's own map.
    virtual bool isCurrentPlayerMode() const = 0;
    virtual const PlayerShort& getPlayerInfo() const = 0;
    virtual const std::string& getWendrickName() const = 0;
    /// What the pet wears on this map: the owner's choice, and the pet's defaults for the rest.
    virtual AnimalModificationInfo getCurrentModification(int animalId) const = 0;
};

/// The current player's own map.
class PlayersWorldStateInfo : public IWorldStateInfo {
public:
    const std::vector<CompletedTask>& getCompletedTasks() const override;
    const std::vector<CompletedTask>& getHolidayCompletedTasks() const override;
    bool areClicksAllowed() const override { return true; }
    bool isWorldUIAllowed() const override { return true; }
    bool isHeroAllowed(std::string_view) const override { return true; }
    bool isCurrentPlayerMode() const override { return true; }
    const PlayerShort& getPlayerInfo() const override;
    const std::string& getWendrickName() const override;
    AnimalModificationInfo getCurrentModification(int animalId) const override;
};

/// A friend's map, seen on a visit: nothing to tap, and the family stays at home.
class FriendWorldStateInfo : public IWorldStateInfo {
public:
    explicit FriendWorldStateInfo(PlayerShort friendInfo) : friend_(std::move(friendInfo)) {}

    const std::vector<CompletedTask>& getCompletedTasks() const override { return friend_.completedTasks; }
    const std::vector<CompletedTask>& getHolidayCompletedTasks() const override {
        return friend_.holidayEvent.completedTasks;
    }
    bool areClicksAllowed() const override { return false; }
    bool isWorldUIAllowed() const override { return false; }
    bool isHeroAllowed(std::string_view heroId) const override;
    bool isCurrentPlayerMode() const override { return false; }
    const PlayerShort& getPlayerInfo() const override { return friend_; }
    const std::string& getWendrickName() const override { return friend_.wendrickName; }
    AnimalModificationInfo getCurrentModification(int animalId) const override;

private:
    PlayerShort friend_;
};

} // namespace zovav
