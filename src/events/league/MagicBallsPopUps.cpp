/*
 * Shows the league on screen: the hub icon opens the table, and separate pop-ups show the final
 * result and the rules. What they display comes from the league manager, apart from the player's
 * own details, which come from the current player's record or from the caller's parameters.
 * Buttons mostly raise signals, and the listeners decide what follows, so the result pop-up itself
 * neither pays the prize nor ends the league.
 */
#include "events/league/MagicBallsPopUps.h"

#include "backend/client/Api.h"
#include "events/league/MagicBallsEventManager.h"
#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

constexpr float kPrizeFlyScale = 0.8f;

} // namespace

void HumanOneItem::init(int rate, int playerAvatar, const std::string& photo, const std::string& plName, int level,
                        int items, PrizeType prizeType, PlayerType playerType) {
    // A player missing from the table has no place to show.
    if (rate > 0) {
        rateNumber_->setNumber(rate);
    } else {
        rateNumber_->setText("-");
    }
    avatar_->setAvatarImage(playerAvatar, photo);
    playerName_->setText(plName);
    playerLevel_->setNumber(level);
    itemsCollected_->setNumber(items);
    prizeTypeLayout_->setState(prizeType);
    playerTypeLayout_->setState(playerType);
}

HumanOneItem::PrizeType HumanOneItem::prizeTypeOf(int place) {
    // The cast relies on the converter numbering its results in the order of PrizeType, from Top
    // as 0 to Low as 3. Place 0 never reaches the converter.
    return place <= 0 ? PrizeType::Low
                      : static_cast<PrizeType>(MagicBallsEventManager::convertPlayerPlaceToPrizeType(place));
}

PopUpRequest<CollectMagicBallsPopUp> CollectMagicBallsPopUp::createPopUp(GameScene& parent, CallbackVoid callback) {
    return openPopUp<CollectMagicBallsPopUp>(parent, "CollectMagicBallsPopUp", std::move(callback));
}

void CollectMagicBallsPopUp::init(CallbackVoid callback) {
    MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    timer_->startTimer(league.getEndTime());
    infoButton_->signalOnClick.AddListener(onInfoClicked);
    fillGrid();
    onInfoClicked.add(this, [this] {
        // The table hides before the signal goes out, because the hub's listener opens the rules
        // over the same scene.
        hide();
        MagicBallsEventManager::Instance().infoButton.raise();
        AnalyticsManager::Instance().logMagicBallsEvent(MagicBallsAnalyticsEvents::InfoButtonClick);
    });
    // An empty callback is not connected, so closing never calls an unset function.
    if (callback) {
        signalOnClose.add(this, std::move(callback));
    }
    AnalyticsManager::Instance().logMagicBallsEvent(MagicBallsAnalyticsEvents::OpenCollectMagicBallsPopUp);
}

void CollectMagicBallsPopUp::fillGrid() {
    // Old rows go first, so that filling again does not list players twice.
    decorGrid_->destroyChildren();
    const MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    const auto& table = league.leagueTable();
    // Without a table the list stays empty, while the timer and the info button still work.
    if (!table) {
        return;
    }
    const Player& me = Api::Instance().currentPlayer();
    // Read once for the whole loop. Place 0 matches no row, as the loop starts from 1, so then
    // nothing is highlighted or centred.
    const int myPlace = league.getCurrentPlace();
    for (int place = 1; place <= table->lastPosition(); ++place) {
        const MagicBallsPlayer* row = table->getPlayerByPlace(place);
        auto* item = row ? Templates::Instance().create<HumanOneItem>("league-row", *decorGrid_) : nullptr;
        if (!item) {
            // A row that can't be built is left out, and the later ones still show their true
            // places.
            continue;
        }
        // The table keeps no picture for the player, so the player's row shows the record's own.
        const bool isMe = place == myPlace;
        item->init(place, isMe ? me.avatar : row->avatar, isMe ? me.photo : "", row->playerName, row->lastLevel,
                   row->ballsCount, HumanOneItem::prizeTypeOf(place),
                   isMe ? HumanOneItem::PlayerType::Highlighted : HumanOneItem::PlayerType::Simple);
        if (isMe) {
            // The rows have their places only once the frame has been laid out.
            EachSecond::onNextFrame(item, [this, item] { scrollView_->centerOn(item->node()); });
        }
    }
    // Runs before the centring queued above, which waits for the next frame and so has the last
    // word on the position.
    scrollView_->resetPosition();
}

PopUpRequest<EndMagicBallsPopUp> EndMagicBallsPopUp::createPopUp(GameScene& scene, Params popUpParams) {
    return openPopUp<EndMagicBallsPopUp>(scene, SCENE_NAME, std::move(popUpParams));
}

void EndMagicBallsPopUp::init(const Params& params) {
    popUpParams_ = params;
    const MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    // A tap just raises the signal. The listener starts the flight through startFlyAnim and guards
    // against a second tap.
    onTap(*collectButton_, [this] { signalOnCollect.raise(); });
    const int place = league.getCurrentPlace();
    // Places 1 to 3 get the Perfect look; place 4 and beyond get Normal, and so does 0, the player
    // missing from the table.
    eventEndState_->setState(place > 0 && place < 4 ? EndMagicBallsPopUpState::Perfect
                                                    : EndMagicBallsPopUpState::Normal);
    podium_->setState(HumanOneItem::prizeTypeOf(place));
    playerItem_->init(place, params.avatar, params.photo, params.name, params.levelsCount, params.ballsCount,
                      HumanOneItem::prizeTypeOf(place), HumanOneItem::PlayerType::Highlighted);
    const std::string balls = std::to_string(params.ballsCount);
    // The text for place 0 leaves the place out instead of naming a place that does not exist.
    message_->setText(place > 0 ? Translation::_("You collected {balls} super balls and finished in place {place}. "
                                                 "Here is your prize!",
                                                 {{"balls", balls}, {"place", std::to_string(place)}})
                                : Translation::_("You collected {balls} super balls. Thank you for taking part, here "
                                                 "is your prize!",
                                                 {{"balls", balls}}));
    saleItemsView_->init(league.getPrizeForPlace());
}

void EndMagicBallsPopUp::startFlyAnim(const CallbackVoid& animCallback) {
    flyAnimation_->startFly(kPrizeFlyScale, animCallback);
}

PopUpRequest<MagicBallsTutorialPopUp> MagicBallsTutorialPopUp::createPopUp(GameScene& parent) {
    // No arguments are handed to openPopUp, so init runs in the first step after creation, ahead
    // of steps the caller chains on, such as connecting to onPlayClick.
    return openPopUp<MagicBallsTutorialPopUp>(parent, "MagicBallsTutorialPopUp")
        .then([](MagicBallsTutorialPopUp& popUp) { popUp.init(); });
}

void MagicBallsTutorialPopUp::init() {
    setTitle(Translation::_("Help Derir"));
    // The listener hides the pop-up and remembers that play was pressed, since closing it another
    // way must not lead on to a level.
    onTap(*playButton_, [this] { onPlayClick.raise(); });
}

void CollectMagicBallsIcon::onStart() {
    // Both listeners are connected before init, which may start the timer, so that even a time-up
    // raised at once would hide the icon.
    magicBallsButton_->signalOnClick.add(this, [this] { openCollectMagicBallsPopUp(); });
    magicBallsTimer_->signalOnTimeUp.add(this, [this] { hide(); });
    init();
}

// Can be called again whenever the league's state may have changed: it either shows the icon with
// a fresh countdown or hides it.
void CollectMagicBallsIcon::init() {
    if (MagicBallsEventManager::Instance().isEventActive()) {
        show();
    } else {
        hide();
    }
}

void CollectMagicBallsIcon::show() {
    setVisible(true);
    magicBallsTimer_->startTimer(MagicBallsEventManager::Instance().getEndTime());
}

void CollectMagicBallsIcon::hide() {
    // The whole sticker goes, so that its column closes up.
    setVisible(false);
}

void CollectMagicBallsIcon::openCollectMagicBallsPopUp() {
    GameScene* scene = GameScene::activeScene();
    // With no active scene, or a blocked one, the tap is dropped and is not logged as a click
    // either.
    if (!scene || scene->isBlocked()) {
        return;
    }
    CollectMagicBallsPopUp::createPopUp(*scene, [] {});
    AnalyticsManager::Instance().logMagicBallsEvent(MagicBallsAnalyticsEvents::ClickEventIcon);
}

} // namespace zovav
