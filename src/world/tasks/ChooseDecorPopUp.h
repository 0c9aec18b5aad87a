#pragma once

#include "shell/popups/PopUp.h"
#include "stage/widgets/ScrollView.h"
#include "world/tasks/ChooseDecorRoute.h"

namespace zovav {

class CandyButton;
class Label;

/// One variant of the decoration choice: its picture, and whether it is free or costs coins, a video, money or
/// holiday currency.
class ChooseDecorOneItem : public Component {
public:
    enum class IconMode { Free = 0, Coins = 1, Video = 2, RealMoney = 3, Holiday = 4 };

    int serverId = 0;
    int price = 0;
    SignalVoid signalOnClick;

    void enablePriceMode(int newPrice);
    /// Priced in the holiday's currency.
    void enableHolidayMode(int newPrice);
    void enableVideoMode();
    void enableRealMoneyMode();
    void setSelected(bool selected);
    void setDecorSprite(const Sprite* sprite);

protected:
    void onStart() override;
};

/// The variants of a decoration in a row, over the map that previews the one tapped. It decides nothing: its route
/// says what each costs and acts on approve or cancel, and only the first of those acts.
class ChooseDecorPopUp : public PopUp {
public:
    static PopUpRequest<ChooseDecorPopUp> createPopUp(GameScene& parent, ChooseDecorRouteBase* route);
    /// The row's background: every item with the margins, but no wider than the visible width less the buttons'
    /// room, past which the row scrolls. The visible width is in interface units, from the active height and the
    /// safe area's proportions.
    static float listBackgroundWidth(int items, float activeHeight, glm::vec2 safeArea);

    void init(ChooseDecorRouteBase* route);
    const std::vector<ChooseDecorOneItem*>& items() const { return decors_; }
    int selected() const { return selected_; }
    void onItemSelected(int itemIndex);
    void onYesClick();
    void onNoClick();

protected:
    bool isSnapshotsAllowed() const override { return false; }
    void onUpdate(float seconds) override;
    void onPopUpFullyVisible() override;

private:
    void changeMapDecor(int index, TransitionConfig::GroupAnimationStyle style);
    void showInfoPanel(int index);

    Bound<ScrollView> scroll_{this, "scroll"};
    Bound<Node> fadeLeft_{this, "fadeLeft"};
    Bound<Node> fadeRight_{this, "fadeRight"};
    Handle<ChooseDecorRouteBase> route_;
    std::vector<ChooseDecorOneItem*> decors_;
    int selected_ = 0;
    bool decided_ = false;
};

} // namespace zovav
