#pragma once

#include "services/promotion/PromoGames.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// The pop-up of one sibling game. Each game is a template of this class, and shows one of its views at random.
class CustomCrossPromoPopUp : public PopUp {
public:
    static PopUpRequest<CustomCrossPromoPopUp> createPopUp(GameScene& parent, const std::string& design,
                                                           PromoGamePtr game);
    void init(const PromoGamePtr& game);

    Bound<StateLayout> popupViewStateLayout{this, "views"};

private:
    Bound<CandyButton> playButton_{this, "playButton"};
};

/// One game of the list.
class CrossPromoViewer : public Component {
public:
    void init(const PromoGamePtr& game);
};

/// A scrolling list of promoted games, those not yet installed first.
class PromoGamePanel : public Component {
public:
    /// Builds the rows on the first call; each call scrolls to the top.
    void createPromoPanel(PromoGameList games);
    /// How much of the list's height its rows leave empty.
    float spareHeight();

private:
    bool isBuilt_ = false;
};

/// "More Games".
class CrossPromoPopUp : public PopUp {
public:
    static PopUpRequest<CrossPromoPopUp> createPopUp(GameScene& parent, PromoGameList games);
    /// A short list gets a shorter window rather than an empty showcase.
    void init(PromoGameList games);

private:
    Bound<PromoGamePanel> panel_{this, "panel"};
};

/// The hub's way to the list, `<promo-button/>`. It hides while there is none, and wears Quenby's face while that
/// game is promoted.
class CrossPromoIcon : public Component {
public:
    enum class PromoType { Standard, Quenby };

protected:
    void configure(Attributes& attributes) override;
    void onEnable() override;

private:
    Bound<StateLayout> promoIconLayout_{this, "promoIconLayout"};
};

} // namespace zovav
