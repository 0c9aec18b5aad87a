#pragma once

#include "match3/engine/Booster.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

class ChildPrefab;

/// A booster with its count: `<booster-button booster="Bomb"/>`. An empty stock shows a plus. With
/// `class="BoosterButtonAutoupdate"` the count follows the stock.
class BoosterButton : public Component {
public:
    enum class BoosterChecked { Active = 1, ActiveNotClickable = 2 };

    /// A button that follows the stock. Null if `place` names no template of one.
    static BoosterButton* createDynamic(const ChildPrefab& place, Booster booster);
    static BoosterButton* createStatic(const ChildPrefab& place, Booster booster, int quantity);

    Booster booster() const { return booster_; }
    void setBooster(Booster booster);
    const Sprite* getIcon() const;

    int quantity() const { return quantity_; }
    void setQuantity(int quantity);

    /// A disabled button is greyed and takes no taps.
    void setButtonEnabled(bool enabled) { button->setEnabled(enabled); }

    /// Enables the button and shows "∞", whatever count is set later.
    void makeUnlimited();
    bool isUnlimited() const { return isUnlimited_; }

    /// A tick in place of the count.
    void setCheckboxChecked(bool checked);
    bool isChecked() const { return isChecked_; }

    /// Marks the booster as won with a video.
    void setCheckBoxForVideo();
    /// Ignores taps from now on, without greying.
    void disableBoosterButtonForVideo() { takesTaps_ = false; }

    void startButtonPulse();
    void stopButtonPulse();
    /// The warm light round the button while a tutorial shows it.
    void setSpotlit(bool lit) {
        if (spotlight_) {
            spotlight_->setActive(lit);
        }
    }

    Signal<BoosterButton*> signalOnClick;

    Bound<GGButton> button{this, "button"};
    Bound<SpriteWidget> iconSprite{this, "icon"};

protected:
    /// Attribute: `booster`, an enumerator's name.
    void configure(Attributes& attributes) override;

private:
    void showCount();

    Bound<Label> quantityLabel_{this, "quantityPlace/count"};
    Bound<Node> quantityPlace_{this, "quantityPlace"};
    Bound<Node> plusPlace_{this, "plusPlace"};
    Bound<Node> checkPlace_{this, "checkPlace"};
    Bound<StateLayout> boosterCheckLayout_{this, "checkPlace"};
    MaybeBound<Node> spotlight_{this, "spotlight"};
    Booster booster_ = Booster::Bomb;
    int quantity_ = 0;
    bool isUnlimited_ = false;
    bool isChecked_ = false;
    bool takesTaps_ = true;
};

/// Keeps the `BoosterButton` on its node in step with the stock.
class BoosterButtonAutoupdate : public Component {
public:
    /// Shows the stock of the button's kind now.
    void refresh();

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace zovav
