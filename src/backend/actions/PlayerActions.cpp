/*
 * Holds what the basic player actions do to a record and which fields they store. `updatePlayer`
 * may run on the current player, on a fresh record or on another thread, so it touches nothing but
 * the record it is given. Each `describe` serves both directions: the same list of keys writes an
 * action and reads it back.
 */
#include "backend/actions/PlayerActions.h"

#include <algorithm>

#include "backend/player/Player.h"
#include "backend/progress/PlayerProgress.h"
#include "backend/rewards/PendingActionUtils.h"

namespace zovav {

void LevelPassedAction::updatePlayer(Player& player) const {
    // Accepts levels from 0 to `kGameLastLevelId` - 1, which also bounds the resize below.
    if (scoreData.level < 0 || scoreData.level >= kGameLastLevelId) {
        return;
    }
    const auto index = static_cast<size_t>(scoreData.level);
    // Grows and never shrinks: level 4 on a record of three entries gives five, the new ones zero.
    player.level.resize(std::max(player.level.size(), index + 1));
    // Zero stands for a level not yet won. Once the score is in the record, a replay pays no
    // second time.
    if (player.level[index] == 0) {
        player.level[index] = scoreData.score;
        CoinsPendingActionUtils::addCoins(player, scoreData.score);
    }
}

void LevelPassedAction::describe(JsonFields& json) {
    json.embedded(scoreData);
}

void UseCoinsAction::updatePlayer(Player& player) const {
    // Unlike a level win, nothing here detects an earlier run: each replay on the same record
    // subtracts again.
    CoinsPendingActionUtils::subtractCoins(player, coins);
}

void UseCoinsAction::describe(JsonFields& json) {
    json("coins", coins);
}

void ChangeAvatarAction::updatePlayer(Player& player) const {
    AvatarPendingActionUtils::setAvatar(player, avatar);
}

void ChangeAvatarAction::describe(JsonFields& json) {
    json("avatar", avatar);
}

void ChangeNicknameAction::updatePlayer(Player& player) const {
    player.nickname = nickname;
    player.wendrickName = wendrickName;
    player.petName = petName;
}

void ChangeNicknameAction::describe(JsonFields& json) {
    json("nick", nickname);
    json("wendrickName", wendrickName);
    json("petName", petName);
}

void AvatarPendingActionUtils::setAvatar(Player& player, int avatar) {
    // -1 becomes 1, while 0 is kept as it is.
    player.avatar = avatar < 0 ? 1 : avatar;
}

} // namespace zovav
