/*
 * Ties the events' pop-ups, widgets and level components to the names under which the templates
 * know them. It is one flat list of calls on the shared `Templates` instance, without conditions,
 * so every event's classes are registered whether or not that event is running. The includes above
 * supply the types, so a new class needs its header there and its line here.
 */
#include "events/EventsClasses.h"

#include "events/OpenGiftPopUp.h"
#include "events/battlepass/BattlePassPopUps.h"
#include "events/birdtree/BirdTreeFeature.h"
#include "events/birdtree/BirdTreePopUps.h"
#include "events/campaign/BonusCollectionHub.h"
#include "events/campaign/BonusCollectionLevel.h"
#include "events/campaign/BonusCollectionPopUps.h"
#include "events/campaign/BonusCollectionScene.h"
#include "events/campaign/BonusCollectionTutorial.h"
#include "events/chest/TreasureChestLevelFeature.h"
#include "events/chest/TreasureChestPopUp.h"
#include "events/growup/AnimalEventPopUp.h"
#include "events/growup/GrowUpLevelFeature.h"
#include "events/holiday/HolidayDecorPopUp.h"
#include "events/holiday/HolidayHub.h"
#include "events/holiday/HolidayLevelFeature.h"
#include "events/holiday/HolidayPopUps.h"
#include "events/league/MagicBallsFeature.h"
#include "events/league/MagicBallsPopUps.h"
#include "events/piggy/PiggyFeature.h"
#include "events/piggy/PiggyPopUps.h"
#include "stage/templates/Templates.h"

namespace zovav {

void registerEventsClasses() {
    Templates& templates = Templates::Instance();
    // The type and the string are separate: the compiler checks the first, but a misspelt string
    // still builds and registers the class under the wrong name. Every string in this list repeats
    // its type's name exactly, so renaming a class means changing both.
    templates.registerClass<MagicBallsLoseLevelPopUpComponent>("MagicBallsLoseLevelPopUpComponent");
    // This name carries no event, yet it shares one list with all the others, so a class of
    // another event needs a different one.
    templates.registerClass<HumanOneItem>("HumanOneItem");
    templates.registerClass<CollectMagicBallsPopUp>("CollectMagicBallsPopUp");
    templates.registerClass<EndMagicBallsPopUp>("EndMagicBallsPopUp");
    templates.registerClass<MagicBallsTutorialPopUp>("MagicBallsTutorialPopUp");
    templates.registerClass<CollectMagicBallsIcon>("CollectMagicBallsIcon");
    templates.registerClass<BirdTreePrize>("BirdTreePrize");
    // Mind the capitals: this one has "Popup", while the lose-level component on the next line has
    // "PopUp". The strings differ by that letter too, so neither spelling can be carried over from
    // its neighbour.
    templates.registerClass<BirdTreeLevelPopupComponent>("BirdTreeLevelPopupComponent");
    templates.registerClass<BirdTreeLoseLevelPopUpComponent>("BirdTreeLoseLevelPopUpComponent");
    templates.registerClass<BirdTreeCongratulationPopUp>("BirdTreeCongratulationPopUp");
    templates.registerClass<BirdTreeEventPopUp>("BirdTreeEventPopUp");
    templates.registerClass<BonusCollectionLevelSceneComponent>("BonusCollectionLevelSceneComponent");
    templates.registerClass<BonusLevelPopupComponent>("BonusLevelPopupComponent");
    templates.registerClass<BonusCollectionLoseLevelPopUpComponent>("BonusCollectionLoseLevelPopUpComponent");
    templates.registerClass<BonusCollectionScene>("BonusCollectionScene");
    templates.registerClass<BonusLevelButton>("BonusLevelButton");
    templates.registerClass<BonusEventPrize>("BonusEventPrize");
    templates.registerClass<BonusGiftInfoWidget>("BonusGiftInfoWidget");
    templates.registerClass<BonusEventLivesAutoupdate>("BonusEventLivesAutoupdate");
    templates.registerClass<BonusCollectionTutorialScrollAnimation>("BonusCollectionTutorialScrollAnimation");
    templates.registerClass<BonusCollectionLivesPopUp>("BonusCollectionLivesPopUp");
    templates.registerClass<BonusLevelInfoPopUp>("BonusLevelInfoPopUp");
    // Stands among the bonus collection's classes, but its header lies directly in `events/` and
    // not in that event's folder.
    templates.registerClass<OpenGiftPopUp>("OpenGiftPopUp");
    templates.registerClass<BonusEventSticker>("BonusEventSticker");
    templates.registerClass<GrowUpEventGift>("GrowUpEventGift");
    templates.registerClass<GrowUpEventBar>("GrowUpEventBar");
    templates.registerClass<GrowUpEventReward>("GrowUpEventReward");
    templates.registerClass<GrowUpLevelPopupComponent>("GrowUpLevelPopupComponent");
    templates.registerClass<GrowUpWinLevelSceneComponent>("GrowUpWinLevelSceneComponent");
    // Belongs with the grow-up classes around it, although its name does not begin as theirs do; a
    // search for "GrowUp" passes it by.
    templates.registerClass<AnimalEventPopUp>("AnimalEventPopUp");
    templates.registerClass<TreasureChestIcon>("TreasureChestIcon");
    templates.registerClass<TreasureChestLevelPopupComponent>("TreasureChestLevelPopupComponent");
    templates.registerClass<TreasureChestWinLevelSceneComponent>("TreasureChestWinLevelSceneComponent");
    templates.registerClass<TreasureChestPopUp>("TreasureChestPopUp");
    templates.registerClass<PiggyLevelSceneComponent>("PiggyLevelSceneComponent");
    templates.registerClass<PiggyCoinsQuantityAutoupdate>("PiggyCoinsQuantityAutoupdate");
    templates.registerClass<PiggyEventGoal>("PiggyEventGoal");
    templates.registerClass<PiggyEventBar>("PiggyEventBar");
    templates.registerClass<PiggyEventPopUp>("PiggyEventPopUp");
    templates.registerClass<PiggyEventSticker>("PiggyEventSticker");
    // Here the level component is spelt "PopUp", unlike its counterparts for the bird tree, bonus,
    // grow-up and chest events, which have "Popup".
    templates.registerClass<HolidayEventLevelPopUpComponent>("HolidayEventLevelPopUpComponent");
    templates.registerClass<HolidayEventLoseLevelPopUpComponent>("HolidayEventLoseLevelPopUpComponent");
    templates.registerClass<HolidayDecorCurrencyPopUp>("HolidayDecorCurrencyPopUp");
    templates.registerClass<HolidayCurrencyUpdate>("HolidayCurrencyUpdate");
    // Another name without its event, so it is taken for the whole list.
    templates.registerClass<RewardComponent>("RewardComponent");
    templates.registerClass<HolidayDecorPopUp>("HolidayDecorPopUp");
    templates.registerClass<HolidayDecorOneItem>("HolidayDecorOneItem");
    templates.registerClass<HolidayDecorOnePrize>("HolidayDecorOnePrize");
    templates.registerClass<HolidayEventSticker>("HolidayEventSticker");
    templates.registerClass<HolidayEventGuiContainer>("HolidayEventGuiContainer");
    // This name is the beginning of the next two, for a row and for an item in a row. They are
    // three separate entries, and a plain text replacement of the first would change all of them.
    templates.registerClass<BattlePassMainPopUp>("BattlePassMainPopUp");
    templates.registerClass<BattlePassMainPopUpOneRow>("BattlePassMainPopUpOneRow");
    templates.registerClass<BattlePassMainPopUpOneRowItem>("BattlePassMainPopUpOneRowItem");
    templates.registerClass<BattlePassRewardPopUp>("BattlePassRewardPopUp");
    templates.registerClass<BattlePassEnterEventPopUp>("BattlePassEnterEventPopUp");
    templates.registerClass<BattlePassInfoPopUp>("BattlePassInfoPopUp");
    templates.registerClass<BattlePassTutorialPopUp>("BattlePassTutorialPopUp");
    templates.registerClass<BattlePassRoyaleTicketPopUp>("BattlePassRoyaleTicketPopUp");
    // Has "Final" in front, so it falls outside a search for names that begin with "BattlePass".
    templates.registerClass<FinalBattlePassPopUp>("FinalBattlePassPopUp");
    templates.registerClass<BattlePassSticker>("BattlePassSticker");
}

} // namespace zovav
