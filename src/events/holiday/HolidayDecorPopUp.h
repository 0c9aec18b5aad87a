#pragma once

#include "backend/player/TaskRecords.h"
#include "backend/rewards/BonusGift.h"
#include "economy/store/widgets/BackwardTimer.h"
#include "events/holiday/HolidayEventInfo.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/ChildPrefab.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/ProgressBar.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/SpriteWidget.h"

#include <vector>

namespace zovav {

class BonusGiftInfoWidget;
class HolidayCurrencyUpdate;
class SerGroup;
struct SerTask;
struct Sprite;

/// One holiday look of the overview: its picture and its price; a tap shows it on the map.
class HolidayDecorOneItem : public Component {
public:
    void init(HolidayType type, const TaskPaidDecorItem& decorItem, const Sprite* decorSprite, int price);
    const TaskPaidDecorItem& decor() const { return decor_; }
    std::string priceText() const;

    SignalVoid signalOnClick;

protected:
    void onStart() override;

private:
    Bound<StateLayout> stateLayout_{this, "stateLayout"};
    Bound<Label> priceText_{this, "priceText"};
    Bound<SpriteWidget> decorImage_{this, "decorImage"};
    Bound<GGButton> button_{this, "button"};
    TaskPaidDecorItem decor_;
};

/// One of the three gifts along the overview's bar; a tap shows what it holds.
class HolidayDecorOnePrize : public Component {
public:
    void init(BonusGift gift);
    const BonusGift& myGift() const { return myGift_; }
    Node& infoPlace() { return *infoPlace_; }

    SignalVoid signalOnClick;

protected:
    void onStart() override;

private:
    Bound<GGButton> button_{this, "button"};
    Bound<Node> infoPlace_{this, "infoPlace"};
    BonusGift myGift_;
};

/// The holiday's looks for the garden, those still to buy first, with the time left, the share bought and the three
/// gifts that it brings.
class HolidayDecorPopUp : public PopUp {
public:
    struct Params {
        HolidayType holidayType = HolidayType::Summer;
        int64_t holidayEnd = 0;
        float decorProgressValue = 0;
        std::vector<BonusGift> gifts;
        std::vector<TaskPaidDecorItem> paidDecorItems;
    };

    /// Set by the intro while it runs.
    static inline std::function<void(HolidayDecorPopUp&)> hookOnPopUpCreated;

    /// `callback` when the player closes it; a look tapped closes it and goes to `onDecorClick`.
    static PopUpRequest<HolidayDecorPopUp> createPopUp(GameScene& parent, Params params, CallbackVoid callback,
                                                       std::function<void(const TaskPaidDecorItem&)> onDecorClick);

    void init(const Params& currentParams);

    /// The picture of the task's look; null when the map has none.
    static const Sprite* getDecorSprite(const SerTask& task, const TaskPaidDecorItem& decor, const SerGroup& group);
    /// The last listed price of the look; 0 when none is.
    static int getDecorPrice(const SerTask& task, const TaskPaidDecorItem& decor);

    void onPrizeClick(HolidayDecorOnePrize& prize);

    const std::vector<HolidayDecorOneItem*>& decors() const { return decors_; }
    const std::vector<HolidayDecorOnePrize*>& prizes() const { return prizes_; }
    BonusGiftInfoWidget* currentPrizeInfoWidget() const { return currentPrizeInfoWidget_.get(); }
    HolidayCurrencyUpdate* currencyGUI() const { return currencyGUI_.get(); }

    Signal<const TaskPaidDecorItem&> onDecorClick;

protected:
    void onPopUpFullyVisible() override;

private:
    void initDecor();
    void clearDecors();
    void showDecors();
    void showOneDecor(const TaskPaidDecorItem& decor, const Sprite* decorSprite, int price);
    void initPrizes();
    void createInfoWidget(HolidayDecorOnePrize& prize);
    /// The details stand on the bar beside their gift, towards the side with more room and inside the window: above
    /// the bar is the timer, and below it the decorations, which the details would cover.
    float infoX(const HolidayDecorOnePrize& prize, BonusGiftInfoWidget& widget) const;

    Bound<ChildPrefab> currencyPlace_{this, "currencyPlace"};
    Bound<StateLayout> stateLayout_{this, "stateLayout"};
    Bound<Node> decorGrid_{this, "decorGrid"};
    Bound<ScrollView> scrollView_{this, "scrollView"};
    Bound<BackwardTimer> timer_{this, "timer"};
    Bound<ProgressBar> decorProgress_{this, "decorProgress"};
    Bound<Node> prizeBar_{this, "prizeBar"};
    Params params_;
    Handle<HolidayCurrencyUpdate> currencyGUI_;
    Handle<BonusGiftInfoWidget> currentPrizeInfoWidget_;
    std::vector<HolidayDecorOneItem*> decors_;
    std::vector<HolidayDecorOnePrize*> prizes_;
};

} // namespace zovav
