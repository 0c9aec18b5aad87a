/*
 * Fills the two achievement pop-ups and the cards of the list. The list is filled in a `then` step
 * of its request, with one card for each achievement the manager knows, and the congratulation
 * gets its icon and title through the request that opens it. Icon names are looked up in the
 * shared achievements storage, and titles are translated as they are shown.
 */
#include "economy/wallet/achievements/AchievementPopUps.h"

#include "economy/wallet/achievements/AchievementsManager.h"
#include "framework/text/Translation.h"
#include "shell/resources/GlobalIconStorage.h"
#include "shell/resources/SoundManager.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

const Sprite* iconNamed(const std::string& name) {
    return GlobalIconStorage::Instance().achievementsStorage->getIcon(name);
}

} // namespace

void AchievementUIElement::configure(Attributes& attributes) {
    attributes.read("activeSprite", activePanel_);
    attributes.read("inactiveSprite", inactivePanel_);
    attributes.read("questionSprite", questionMark_);
    attributes.read("activeColor", activeColor_);
    attributes.read("inactiveColor", inactiveColor_);
}

void AchievementUIElement::initialize(const Achievement& achievement) {
    // The state is read once, when the card is filled, so an achievement scored later does not
    // change a card that is already open.
    const bool isScored = achievement.isScoredUp();
    node().ensure<SpriteWidget>().setSprite(isScored ? activePanel_ : inactivePanel_);
    if (isScored) {
        achievementImage_->setSprite(iconNamed(achievement.iconName));
    } else {
        // The question mark is a sprite named by the template, so it does not go through the
        // achievements storage as the real icon does.
        achievementImage_->setSprite(questionMark_);
    }
    achievementContent_->setColor(isScored ? activeColor_ : inactiveColor_);
    // The title is set in both states: an unscored card hides its picture but still tells the
    // player what to do.
    achievementContent_->setText(Translation::_(achievement.title));
}

PopUpRequest<AchievementPopUp> AchievementPopUp::createPopUp(GameScene& parent) {
    return openPopUp<AchievementPopUp>(parent, "AchievementPopUp").then(&AchievementPopUp::generateAchievements);
}

void AchievementPopUp::generateAchievements() {
    for (const Achievement& achievement : AchievementsManager::Instance().achievements()) {
        // If the template gives no card, that achievement is skipped and the rest of the list is
        // still built.
        if (auto* card =
                Templates::Instance().create<AchievementUIElement>("achievement-element", *achievementParent_)) {
            card->initialize(achievement);
        }
    }
}

PopUpRequest<WinAchievementPopUp> WinAchievementPopUp::createPopUp(GameScene& parent, const Achievement& achievement) {
    // The two strings are passed in place of the achievement, so the pop-up has no need to hold on
    // to it.
    return openPopUp<WinAchievementPopUp>(parent, "WinAchievementsPopUp", achievement.iconName, achievement.title);
}

void WinAchievementPopUp::init(const std::string& iconName, const std::string& title) {
    achievementImage_->setSprite(iconNamed(iconName));
    achievementTitle_->setText(Translation::_(title));
    // The button just raises the signal. What follows is up to whoever opened the pop-up:
    // `AchievementRoute` answers it by showing the list.
    onChoice(*seeAll_, signalOnShowAll);
    SoundManager::playEffect("fanfare");
}

} // namespace zovav
