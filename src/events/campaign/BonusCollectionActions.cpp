/*
 * Applies the campaign's starts, wins, losses, gifts and refills to the player's `bonusCollection`
 * record. Wins raise the level reached and pay coins, losses use up lives, and running out of
 * lives clears the progress, which a refill starts afresh with full lives.
 */
#include "events/campaign/BonusCollectionActions.h"

#include "backend/player/Player.h"
#include "backend/rewards/PendingActionUtils.h"

namespace zovav {
namespace {

constexpr int kLevels = 8;
constexpr int kLives = 3;

} // namespace

void BonusCollectionStart::updatePlayer(Player& player) const {
    // Replaces the whole record, so nothing of an earlier campaign carries over.
    player.bonusCollection = {.eventId = eventId, .levels = 0, .lives = kLives, .gifts = 0, .lastLose = 0};
}

void BonusCollectionLevelWin::updatePlayer(Player& player) const {
    PlayerBonusCollection& campaign = player.bonusCollection;
    // Only the next level counts, so a repeated win pays nothing more.
    if (campaign.levels < level && level <= kLevels) {
        campaign.levels = level;
        CoinsPendingActionUtils::addCoins(player, score);
    }
}

void BonusCollectionLevelWin::describe(JsonFields& json) {
    json("level", level);
    json("score", score);
    json("sign", sign);
    json("eventId", eventId);
}

void BonusCollectionLevelLose::updatePlayer(Player& player) const {
    PlayerBonusCollection& campaign = player.bonusCollection;
    if (campaign.lives > 0) {
        --campaign.lives;
    }
    // Tested after the decrement: from 3 lives, two losses leave the progress alone and the third
    // clears it. `lastLose` is set on every loss, whether or not a life was left.
    if (campaign.lives == 0) {
        campaign.levels = 0;
        campaign.gifts = 0;
    }
    campaign.lastLose = actionTime;
}

void BonusCollectionOpenGift::updatePlayer(Player& player) const {
    // Stores the id of the gift just opened, not a count; the base class then applies the gift
    // itself.
    player.bonusCollection.gifts = giftId;
    EventGiftAction::updatePlayer(player);
}

void BonusCollectionLivesRefill::updatePlayer(Player& player) const {
    PlayerBonusCollection& campaign = player.bonusCollection;
    campaign.lastLose = actionTime;
    campaign.levels = 0;
    campaign.gifts = 0;
    campaign.lives = kLives;
    // A refill with 0 coins is free and leaves the balance untouched.
    if (coins > 0) {
        CoinsPendingActionUtils::subtractCoins(player, coins);
    }
}

void BonusCollectionLivesRefill::describe(JsonFields& json) {
    EventAction::describe(json);
    json("coins", coins);
}

void addCampaignActionKinds(PendingActionRegistry& kinds) {
    kinds.add<BonusCollectionStart>();
    kinds.add<BonusCollectionLevelWin>();
    kinds.add<BonusCollectionLevelLose>();
    kinds.add<BonusCollectionOpenGift>();
    kinds.add<BonusCollectionLivesRefill>();
}

} // namespace zovav
