#pragma once

#include "economy/wallet/boosters/BoosterButton.h"
#include "level/features/LevelFeatures.h"
#include "shell/widgets/StateLayout.h"

#include <set>

namespace zovav {

/// The pre-level pop-up's choice of starting boosters. The choice is remembered, and paid for when the level starts.
class StartingBoosterPanel : public Component {
public:
    enum class BoosterDescription { Visible, Hidden };

    /// Starts from the stored choice, without what is out of stock.
    void createStartingBoosterPanel();

    /// Picks the booster, or puts it back; one that is out of stock leads to its shop.
    void onBoosterClick(Booster booster);

    /// Picks a booster that a video has paid for. It cannot be put back.
    void setBoosterSelectedForVideo(Booster booster);
    void uncheckAll();

    /// Null if the panel has no button for it.
    BoosterButton* getBoosterButton(Booster booster) const;
    const std::vector<Booster>& getSelectedBoosters() const { return activeBoosters_; }

    /// What the level is to start with; empty until `useSelectedBoosters` has succeeded.
    const std::vector<Booster>& boostersToUse() const { return boostersToUse_; }

    /// Pays for the choice, unless the player has no life to play with.
    void useSelectedBoosters(const ILevelInfoExtra& level, bool keepChoiceOnFailure);
    void saveSelectedBoosters() const;

private:
    bool isSelected(Booster booster) const;
    void onBuyBooster(Booster booster);
    void showDescription(Booster booster);
    void updateBoosterSelection();

    Bound<StateLayout> boosterDescriptionStateLayout_{this, "boosterDescription"};
    Bound<SpriteWidget> boosterIconSprite_{this, "boosterIconSprite"};
    Bound<Label> boosterTitleLabel_{this, "boosterTitleLabel"};
    Bound<Label> boosterDescriptionLabel_{this, "boosterDescriptionLabel"};
    std::vector<BoosterButton*> boosterButtons_;
    std::set<Booster> boostersForVideo_;
    std::vector<Booster> activeBoosters_;
    std::vector<Booster> boostersToUse_;
};

} // namespace zovav
