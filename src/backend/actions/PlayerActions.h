#pragma once

#include <string>

#include "backend/actions/PendingAction.h"
#include "match3/engine/ScoreData.h"

namespace zovav {

/// The first win of a level stores its score and pays as many coins. A later win changes nothing.
class LevelPassedAction : public PendingAction {
public:
    explicit LevelPassedAction(ScoreData scoreData = {})
        : PendingAction(PendingActionType::LevelPassed), scoreData(std::move(scoreData)) {}

    void updatePlayer(Player& player) const override;

    ScoreData scoreData;

private:
    void describe(JsonFields& json) override;
};

/// Spends coins.
class UseCoinsAction : public PendingAction {
public:
    explicit UseCoinsAction(int coins = 0) : PendingAction(PendingActionType::UseCoins), coins(coins) {}

    void updatePlayer(Player& player) const override;

    int coins;

private:
    void describe(JsonFields& json) override;
};

/// Chooses an avatar.
class ChangeAvatarAction : public PendingAction {
public:
    explicit ChangeAvatarAction(int avatar = 1) : PendingAction(PendingActionType::ChangeAvatar), avatar(avatar) {}

    void updatePlayer(Player& player) const override;

    int avatar;

private:
    void describe(JsonFields& json) override;
};

/// Sets all three names, so those that stay must be copied in from the record.
class ChangeNicknameAction : public PendingAction {
public:
    ChangeNicknameAction() : PendingAction(PendingActionType::ChangeNickname) {}

    void updatePlayer(Player& player) const override;

    std::string nickname;
    std::string wendrickName;
    std::string petName;

private:
    void describe(JsonFields& json) override;
};

namespace AvatarPendingActionUtils {

/// A negative id gives the first picture.
void setAvatar(Player& player, int avatar);

} // namespace AvatarPendingActionUtils

} // namespace zovav
