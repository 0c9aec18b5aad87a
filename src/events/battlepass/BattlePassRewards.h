#pragma once

#include "backend/rewards/BonusGift.h"
#include "framework/core/Singleton.h"

#include <map>
#include <string>

namespace zovav {

/// One branch's reward of a stage: its kind, which is also its icon's name, and what it pays.
struct BattlePassReward {
    bool isRoyale = false;
    std::string rewardImage;
    BonusGift gift; ///< Empty for the pet.
};

/// One stage of the season: the points that pass it and its two rewards.
class BattlePassRewardsInfo {
public:
    BattlePassRewardsInfo(int stage, int pointsRequired, std::string freeImage, std::string royaleImage,
                          BonusGift freeGift, BonusGift royaleGift);

    int stage() const { return stage_; }
    int pointsRequired() const { return pointsRequired_; }
    const BattlePassReward& rewardPassFree() const { return passFreeReward_; }
    const BattlePassReward& rewardPassRoyale() const { return passRoyaleReward_; }

private:
    int stage_;
    int pointsRequired_;
    BattlePassReward passFreeReward_;
    BattlePassReward passRoyaleReward_;
};

/// The season's 44 stages. The last stage's mystery box is drawn once, when the table is first used.
class BattlePassRewardsManager : public Singleton<BattlePassRewardsManager> {
public:
    static constexpr const char* RewardCoins = "Coins";
    static constexpr const char* RewardUnLimLives = "unlim-lives";
    static constexpr const char* RewardOpenBomb = "Start_Super";
    static constexpr const char* RewardStripes = "Stripes";
    static constexpr const char* RewardOpenStripes = "Start_BombStripe";
    static constexpr const char* RewardOpenMove = "Start_Moves5";
    static constexpr const char* RewardBomb = "Bomb";
    static constexpr const char* RewardChest = "Chest";
    static constexpr const char* RewardMysteryBox = "MysteryBox";
    static constexpr const char* RewardNewPet = "NewPet";

    BattlePassRewardsManager();

    static const std::map<int, BattlePassRewardsInfo>& rewardsDateBase();

    /// For stages 0 to 43.
    const BattlePassRewardsInfo& getBattlePassRewardInfo(int id) const;
    int getPointRequiedById(int id) const { return getBattlePassRewardInfo(id).pointsRequired(); }

    int rewardQuantity = 0;
};

} // namespace zovav
