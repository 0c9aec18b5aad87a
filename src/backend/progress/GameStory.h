#pragma once

/// The pacing of the game in one place: the levels from which features, tutorials, sales, events and prompts start.
/// Unless a comment says otherwise, a threshold is compared with the player's next level.
namespace zovav::GameStory {

// Hints and prompts
inline constexpr int kShowArrowOnLevelPopUpUntilLevel = 5;
inline constexpr int kShowArrowOverNextLevelIcon = 5;
inline constexpr int kRatePopUpMinLevel = 11;
inline constexpr int kAskPushPermissions = 3;
inline constexpr int kExtraPushesTillLevel = 20;
inline constexpr int kStarterBoosterHintMinLevel = 28;
inline constexpr int kBoosterPulseDuringGameMinNextLevel = 5; ///< The number of the level being played.

// Tutorials
inline constexpr int kTutorialStarterPack = 15;
inline constexpr int kTutorialDailyBonus = 9;
inline constexpr int kTutorialLevelBoosterBomb = 10;
inline constexpr int kTutorialLevelBoosterStriped = 13;
inline constexpr int kTutorialStartingBoosterStripe = 23; ///< Teaches the super-fruit starting booster.
inline constexpr int kTutorialStartingBoosterBomb = 16;
inline constexpr int kTutorialStartingBoosterMoves5 = 26;
inline constexpr int kMaxLevelForPlus5MovesTutorial = 20;
inline constexpr int kTaskIdMetaGameTutorial = 18; ///< A task id.

// Boosters: all are available from the first level
inline constexpr int kBombLevel = 0;
inline constexpr int kStripedLevel = 0;
inline constexpr int kStartBombStripeLevel = 0;
inline constexpr int kStartSuperLevel = 0;
inline constexpr int kStartMoves5Level = 0;

// Gifts
inline constexpr int kDailyBonusMinNextLevel = 5;
inline constexpr int kFreeUlivesMinLevel = 16;
inline constexpr int kFreeRandomBoosterMinNextLevel = 5;

// Friends
inline constexpr int kMinLevelForFbLogin = 3; ///< Levels passed.
inline constexpr int kInviteFriendsMinGameTutorial = 7;
inline constexpr int kInviteFriendsPopUpMinLevel = 14;
inline constexpr int kSendLivesMinNextLevel = 15;
inline constexpr int kLikeMeMinNextLevel = 16;
inline constexpr int kLikeMeMinNextLevelSecond = 50; ///< The like prompt stops here.

// Sales
inline constexpr int kStarterPackStickerMinNextLevel = 9;
inline constexpr int kStarterPackPopUpMinNextLevel = 22;
inline constexpr int kWeekendSaleStickerMinNextLevel = 12;
inline constexpr int kWeekendSalePopUpMinNextLevel = 25;
inline constexpr int kNewStarterPackLevel = 24;
inline constexpr int kNewStarterPackLevelMaxLevel = 50;
inline constexpr int kAllowSaleNextLevel = 29;
inline constexpr int kMinLevelForNonConsumables = 15;

// Adverts and promotion
inline constexpr int kMinLevelForRewardedVideoInTasksPopUp = 12;
inline constexpr int kMultipleRewardedAvailableAfterLevel = 10;
inline constexpr int kMultipleRewardedShowIntroOnLevel = 16;
inline constexpr int kInterstitialMinLevel = 1000;
inline constexpr int kShowCrossPromoMinLevel = 21;
inline constexpr int kShowHobbledeenPromoMinLevel = 21;

// Timed events
inline constexpr int kPiggyEventMinNextLevel = 20;
inline constexpr int kBonusCollectionEventMinLevel = 20;
inline constexpr int kGrowUpEventMinNextLevel = 35;
inline constexpr int kTreasureChestEventMinNextLevel = 35;
inline constexpr int kBirdTreeEventMinNextLevel = 42;
inline constexpr int kMagicBallsEventStartAfter = 21;         ///< Levels passed.
inline constexpr int kMagicBallsPlayerHasAtLeastXLevels = 50; ///< Levels left to play.
inline constexpr int kEndMagicBallsTopPlaces = 3;             ///< Places that win a prize.

} // namespace zovav::GameStory
