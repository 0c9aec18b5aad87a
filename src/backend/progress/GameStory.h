#pragma once

/// The pacing of the game in one place: the levels from which features, tutorials, sales, events and prompts start.
/// Unless a comment says otherwise, a threshold is compared with the player's next level.
namespace zovav::GameStory {

// Hints and prompts
inline constexpr int ShowArrowOnLevelPopUpUntilLevel = 5;
inline constexpr int ShowArrowOverNextLevelIcon = 5;
inline constexpr int Rate_PopUp_MinLevel = 11;
inline constexpr int AskPushPermissions = 3;
inline constexpr int EXTRA_PUSHES_TILL_LEVEL = 20;
inline constexpr int STARTER_BOOSTER_HINT_MIN_LEVEL = 28;
inline constexpr int BOOSTER_PULSE_DURING_GAME_MIN_NEXT_LEVEL = 5; ///< The number of the level being played.

// Tutorials
inline constexpr int Tutorial_StarterPack = 15;
inline constexpr int Tutorial_DailyBonus = 9;
inline constexpr int Tutorial_LevelBooster_Bomb = 10;
inline constexpr int Tutorial_LevelBooster_Striped = 13;
inline constexpr int Tutorial_StartingBooster_Stripe = 23; ///< Teaches the super-fruit starting booster.
inline constexpr int Tutorial_StartingBooster_Bomb = 16;
inline constexpr int Tutorial_StartingBooster_Moves5 = 26;
inline constexpr int MAX_LEVEL_FOR_PLUS5MOVES_TUTORIAL = 20;
inline constexpr int TaskId_MetaGameTutorial = 18; ///< A task id.

// Boosters: all are available from the first level
inline constexpr int BombLevel = 0;
inline constexpr int StripedLevel = 0;
inline constexpr int StartBombStripeLevel = 0;
inline constexpr int StartSuperLevel = 0;
inline constexpr int StartMoves5Level = 0;

// Gifts
inline constexpr int DailyBonus_MinNextLevel = 5;
inline constexpr int FREE_ULIVES_MIN_LEVEL = 16;
inline constexpr int FreeRandomBooster_Min_Next_Level = 5;

// Friends
inline constexpr int MIN_LEVEL_FOR_FB_LOGIN = 3; ///< Levels passed.
inline constexpr int InviteFriends_MinGameTutorial = 7;
inline constexpr int Invite_Friends_PopUp_MinLevel = 14;
inline constexpr int SendLives_MinNextLevel = 15;
inline constexpr int LikeMe_MinNextLevel = 16;
inline constexpr int LikeMe_MinNextLevel_Second = 50; ///< The like prompt stops here.

// Sales
inline constexpr int StarterPack_Sticker_MinNextLevel = 9;
inline constexpr int StarterPack_PopUp_MinNextLevel = 22;
inline constexpr int WeekendSale_Sticker_MinNextLevel = 12;
inline constexpr int WeekendSale_PopUp_MinNextLevel = 25;
inline constexpr int NEW_STARTER_PACK_LEVEL = 24;
inline constexpr int NEW_STARTER_PACK_LEVEL_MAX_LEVEL = 50;
inline constexpr int ALLOW_SALE_NEXT_LEVEL = 29;
inline constexpr int MIN_LEVEL_FOR_NON_CONSUMABLES = 15;

// Adverts and promotion
inline constexpr int MIN_LEVEL_FOR_REWARDED_VIDEO_IN_TASKSPOPUP = 12;
inline constexpr int MultipleRewarded_AvailableAfterLevel = 10;
inline constexpr int MultipleRewarded_ShowIntroOnLevel = 16;
inline constexpr int INTERSTITIAL_MIN_LEVEL = 1000;
inline constexpr int SHOW_CROSS_PROMO_MIN_LEVEL = 21;
inline constexpr int SHOW_HOBBLEDEEN_PROMO_MIN_LEVEL = 21;

// Timed events
inline constexpr int PIGGY_EVENT_MIN_NEXT_LEVEL = 20;
inline constexpr int BONUS_COLLECTION_EVENT_MIN_LEVEL = 20;
inline constexpr int GROW_UP_EVENT_MIN_NEXT_LEVEL = 35;
inline constexpr int TREASURE_CHEST_EVENT_MIN_NEXT_LEVEL = 35;
inline constexpr int BIRDTREE_EVENT_MIN_NEXT_LEVEL = 42;
inline constexpr int MAGIC_BALLS_EVENT_START_AFTER = 21;            ///< Levels passed.
inline constexpr int MAGIC_BALLS_PLAYER_HAS_AT_LEAST_X_LEVELS = 50; ///< Levels left to play.
inline constexpr int END_MAGIC_BALLS_TOP_PLACES = 3;                ///< Places that win a prize.

} // namespace zovav::GameStory
