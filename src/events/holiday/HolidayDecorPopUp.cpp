/*
 * Shows the holiday's looks and gifts in one window and passes taps on to whoever opened it.
 * createPopUp fills the window through init, which stores the parameters and then builds the
 * decoration list and the prize row from them. Item and prize widgets only turn button clicks into
 * their own signals, and the window decides what a tap means. Decorations are looked up from task
 * to map group to sprite, and those that can't be resolved are logged and left out. One handle
 * remembers the open gift details, so a tap either closes them or opens new ones.
 */
#include "events/holiday/HolidayDecorPopUp.h"

#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "economy/store/widgets/BackwardTimer.h"
#include "events/campaign/BonusCollectionScene.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/holiday/HolidayPopUps.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/Translation.h"
#include "platform/Log.h"
#include "shell/widgets/ChildPrefab.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/ProgressBar.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"
#include "world/tasks/TaskManager.h"

#include <algorithm>

namespace zovav {
namespace {

constexpr std::string_view kDecorTemplate = "holiday-decor-item";
/// The campaign's details of a gift serve the holiday's too.
constexpr std::string_view kPrizeInfoTemplate = "bonus-gift-info";
/// Between a gift and its details, and between the details and the window's rim.
constexpr float kInfoGap = 16;
constexpr float kInfoMargin = 60;

} // namespace

void HolidayDecorOneItem::onStart() {
    button_->signalOnClick.add(this, [this] { signalOnClick.raise(); });
}

void HolidayDecorOneItem::init(HolidayType type, const TaskPaidDecorItem& decorItem, const Sprite* decorSprite,
                               int price) {
    decor_ = decorItem;
    stateLayout_->setState(type);
    priceText_->setText(NumbersFormat::formatLongNumber(price));
    decorImage_->setSprite(decorSprite);
}

std::string HolidayDecorOneItem::priceText() const {
    return priceText_->text();
}

void HolidayDecorOnePrize::onStart() {
    button_->signalOnClick.add(this, [this] { signalOnClick.raise(); });
}

void HolidayDecorOnePrize::init(BonusGift gift) {
    myGift_ = std::move(gift);
}

PopUpRequest<HolidayDecorPopUp>
HolidayDecorPopUp::createPopUp(GameScene& parent, Params params, CallbackVoid callback,
                               std::function<void(const TaskPaidDecorItem&)> onDecorClick) {
    return openPopUp<HolidayDecorPopUp>(parent, "HolidayDecorPopUp")
        .then([params = std::move(params), callback = std::move(callback),
               onDecorClick = std::move(onDecorClick)](HolidayDecorPopUp& popUp) {
            popUp.init(params);
            if (callback) {
                popUp.signalOnClose.add(&popUp, callback);
            }
            popUp.onDecorClick.add(&popUp, [&popUp, onDecorClick](const TaskPaidDecorItem& item) {
                // The window is told to hide before the handler runs, because the handler may
                // start a scene on the map behind it.
                popUp.hide();
                if (onDecorClick) {
                    onDecorClick(item);
                }
            });
        });
}

void HolidayDecorPopUp::init(const Params& currentParams) {
    // init can run again on the same window: the currency display is made only while there is
    // none, whereas everything below is refreshed each time.
    if (!currencyGUI_) {
        currencyGUI_ = HolidayEventManager::Instance().createHolidayCurrencyUpdate(*currencyPlace_);
    }
    // Stored first, since initDecor and initPrizes read params_ and take no arguments.
    params_ = currentParams;
    stateLayout_->setState(params_.holidayType);
    timer_->startTimer(params_.holidayEnd);
    decorProgress_->setValue(params_.decorProgressValue);
    initDecor();
    initPrizes();
}

void HolidayDecorPopUp::onPopUpFullyVisible() {
    if (hookOnPopUpCreated) {
        hookOnPopUpCreated(*this);
    }
}

void HolidayDecorPopUp::initDecor() {
    clearDecors();
    showDecors();
}

void HolidayDecorPopUp::clearDecors() {
    for (Node* child : decorGrid_->children()) {
        child->setActive(false);
        child->destroy();
    }
    // These are raw pointers to the items destroyed above, so the list has to be emptied together
    // with the grid.
    decors_.clear();
}

void HolidayDecorPopUp::showDecors() {
    const SerAllTasks& book = TaskManager::Instance().holidayTasks();
    const SerWorld* world = WorldHolder::Instance().world.get();
    for (const TaskPaidDecorItem& decor : params_.paidDecorItems) {
        const SerTask* task = book.getTaskById(decor.taskId);
        // A missing task, a task without a group id and a missing world all end as a null group.
        // The uses of *task further down rely on this: a group that isn't null means that the task
        // was found.
        const SerGroup* group = task && task->groupId && world ? world->getStateGroup(*task->groupId) : nullptr;
        if (!group) {
            Log::error("Failed to find group for decor: (TaskID) = {} (ServerId) = {}", decor.taskId, decor.serverId);
            continue;
        }
        const Sprite* sprite = getDecorSprite(*task, decor, *group);
        if (!sprite) {
            Log::error("Failed to find sprite for decor: (TaskID) = {} (ServerId) = {}", decor.taskId, decor.serverId);
            continue;
        }
        showOneDecor(decor, sprite, getDecorPrice(*task, decor));
    }
    // Done once the new items are in the grid, so the list starts from its beginning after every
    // rebuild.
    scrollView_->resetPosition();
}

const Sprite* HolidayDecorPopUp::getDecorSprite(const SerTask& task, const TaskPaidDecorItem& decor,
                                                const SerGroup& group) {
    // The server id gives a state name, the state gives an icon name, and the icon gives the map's
    // sprite. A gap at any step yields null, which makes showDecors skip the look.
    const std::optional<std::string> state = task.getStateByServerId(decor.serverId);
    const std::string* icon = state ? group.getStateIconSprite(*state) : nullptr;
    return icon ? WorldRenderer::mapSprite(*icon) : nullptr;
}

int HolidayDecorPopUp::getDecorPrice(const SerTask& task, const TaskPaidDecorItem& decor) {
    int price = 0;
    // The loop runs to the end on purpose of the last match: with prices 50 and then 70 listed for
    // the same serverId, the result is 70.
    for (const SerTask::PricePair& pair : task.paidDecorPrices) {
        if (pair.serverId == decor.serverId) {
            price = pair.price;
        }
    }
    return price;
}

void HolidayDecorPopUp::showOneDecor(const TaskPaidDecorItem& decor, const Sprite* decorSprite, int price) {
    auto* item = Templates::Instance().create<HolidayDecorOneItem>(std::string(kDecorTemplate), *decorGrid_);
    if (!item) {
        return;
    }
    item->init(params_.holidayType, decor, decorSprite, price);
    item->signalOnClick.add(this, [this, item] { onDecorClick.raise(item->decor()); });
    decors_.push_back(item);
}

void HolidayDecorPopUp::initPrizes() {
    prizes_ = node().findAll<HolidayDecorOnePrize>();
    const int taken = Api::Instance().currentPlayer().holidayEvent.gift;
    for (size_t i = 0; i < prizes_.size(); ++i) {
        HolidayDecorOnePrize& prize = *prizes_[i];
        // Prize i stands for gift number i + 1. With gift 1 taken and three gifts, index 0 is
        // hidden and 1 and 2 are shown; with only two gifts, index 2 is hidden as well.
        const bool shown = static_cast<int>(i) >= taken && i < params_.gifts.size();
        prize.node().setActive(shown);
        if (!shown) {
            continue;
        }
        prize.init(params_.gifts[i]);
        // The prizes are found in the window, not created anew, so a second init meets the same
        // ones. Without the removal one tap would call onPrizeClick twice, opening the details and
        // closing them at once.
        prize.signalOnClick.remove(this);
        prize.signalOnClick.add(this, [this, &prize] { onPrizeClick(prize); });
    }
}

void HolidayDecorPopUp::onPrizeClick(HolidayDecorOnePrize& prize) {
    // A second tap anywhere puts the details away, whichever prize they were for.
    if (BonusGiftInfoWidget* open = std::exchange(currentPrizeInfoWidget_, nullptr).get()) {
        open->hide();
        return;
    }
    createInfoWidget(prize);
}

void HolidayDecorPopUp::createInfoWidget(HolidayDecorOnePrize& prize) {
    auto* widget =
        Templates::Instance().create<BonusGiftInfoWidget>(std::string(kPrizeInfoTemplate), prize.infoPlace());
    if (!widget) {
        return;
    }
    // The prize must be one of prizes_, as its place there gives the gift number: the second prize
    // has index 1 and giftId 2.
    const auto index = std::ranges::find(prizes_, &prize) - prizes_.begin();
    widget->init({.giftId = static_cast<int>(index) + 1, .bonusGift = prize.myGift()});
    // init comes before this because infoX measures the plate with its content in place.
    widget->show(infoX(prize, *widget), 0);
    currentPrizeInfoWidget_ = widget;
}

float HolidayDecorPopUp::infoX(const HolidayDecorOnePrize& prize, BonusGiftInfoWidget& widget) const {
    // Without a fresh layout the width read next could be the one from before the gift was filled
    // in.
    widget.node().updateLayout();
    const float width = widget.get("plate").width();
    const float gift = prize.node().position().x;
    // Half the width in which the plate may stand. It is never less than half the plate, as
    // std::clamp needs a lower bound no higher than the upper one; a plate too wide for the bar
    // gets 0 for both and is centred.
    const float room = std::max(width / 2, prizeBar_->parent()->width() / 2 - kInfoMargin);
    const float reach = prize.node().width() / 2 + kInfoGap + width / 2;
    // Positions count from the middle of the bar. With a plate of 600, a parent of 900 and a prize
    // of 80 at -200, room is 390 and reach is 356, so the centre would be 156 but is held at 90. A
    // prize right of the middle opens to the left instead.
    const float centre = std::clamp(gift <= 0 ? gift + reach : gift - reach, width / 2 - room, room - width / 2);
    // The details hang under the prize, so the result is an offset from it: 90 - (-200) = 290 in
    // the example above.
    return centre - gift;
}

} // namespace zovav
