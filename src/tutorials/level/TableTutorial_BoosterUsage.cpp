/*
 * Darkens the level while a booster waits for its target, leaving lit the booster's button and the
 * cells it can be used on. The component sits on the dark background and takes as its own the taps
 * that miss those cells; such a tap, like the skip button, asks the panel to hide the tutorial.
 * The caller gets back a callback that ends it.
 */
#include "tutorials/level/TableTutorial_BoosterUsage.h"

#include "economy/wallet/products/ProductId_Inner.h"
#include "level/scene/BoosterPanel.h"
#include "level/scene/LevelScene.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/table/TableRenderer.h"
#include "platform/Log.h"
#include "tutorials/level/GuidePlacement.h"

#include <algorithm>

namespace zovav {
namespace {

/// Of the button's size, so that its count is lit too.
constexpr float kSpotlightScale = 1.5f;

} // namespace

CallbackVoid TableTutorial_BoosterUsage::showUsageTutorial(LevelScene& scene, BoosterPanel& panel, Booster booster) {
    Tutorial* overlay = Tutorial::create(scene, "tutorial-booster");
    if (!overlay) {
        // An empty callback tells the caller that no overlay was made and nothing has to be
        // undone.
        return {};
    }
    auto& usage = overlay->get("blackBackground").add<TableTutorial_BoosterUsage>(scene, *overlay);
    // Goes before the guide's placement, which needs the spotlight and the open cells set up to
    // keep off them.
    usage.start(panel, booster);
    overlay->node().add<GuidePlacement>(
        *overlay, scene, [&usage] { return usage.litAreas(); }, true);
    return owned(&usage, [&usage] { usage.onEnd(); });
}

void TableTutorial_BoosterUsage::start(BoosterPanel& panel, Booster booster) {
    overlay_.setTutorialText(ProductId_Inner::getBoosterInfo(booster).usageDescription);
    scene_.blockUI();
    if (BoosterButton* button = panel.getBoosterButton(booster)) {
        // Disabled like the others, but in full colour.
        boosterButton_ = &button->button->node();
        // Saved before the button is whitened; onEnd() restores it.
        disabledTint_ = boosterButton_->tint();
        boosterButton_->setTint(Color::white());
    } else {
        Log::error("Booster is null");
    }
    // Taken once, at the start: the lit table, the tap test and the guide's placement all use this
    // same list.
    openCells_ = panel.getPointsEligibleForBooster();
    overlay_.get<TableRenderer>("tableRenderer")
        .createInvertedTableForBoosterUsage(openCells_, *scene_.animation, &overlay_.get("spotlight"));
    placeSpotlight();
    signalOnClick.add(&panel, &BoosterPanel::hideBoosterTutorial);
    overlay_.signalSkipTutorialClick.add(&panel, &BoosterPanel::hideBoosterTutorial);
}

void TableTutorial_BoosterUsage::placeSpotlight() {
    if (boosterButton_) {
        Node& spotlight = overlay_.get("spotlight");
        spotlight.setWorldPosition(boosterButton_->worldPosition());
        // A button 120 wide on the screen gets a spotlight of size 180.
        spotlight.setSize(boosterButton_->worldRect().size() * kSpotlightScale);
    }
}

std::vector<Rect> TableTutorial_BoosterUsage::litAreas() const {
    // The spotlight comes first because the guide turns towards the first area.
    std::vector<Rect> areas{overlay_.get("spotlight").worldRect()};
    for (const Point cell : openCells_) {
        areas.push_back(cellArea(*scene_.animation, cell));
    }
    return areas;
}

bool TableTutorial_BoosterUsage::contains(glm::vec2 local) const {
    const Point cell = scene_.animation->getCellAtWorldPosition(node().toWorld(local));
    // The test is inverted: a point over an open cell counts as outside the background, so tapping
    // a target does not cancel the booster.
    return std::ranges::count(openCells_, cell) == 0;
}

void TableTutorial_BoosterUsage::onEnd() {
    // Being enabled marks the tutorial as running, so a repeated call neither unblocks the UI
    // twice nor resets the tint again.
    if (!isEnabled()) {
        return;
    }
    setEnabled(false);
    if (boosterButton_) {
        boosterButton_->setTint(disabledTint_);
    }
    scene_.unblockUI();
    overlay_.hide();
}

} // namespace zovav
