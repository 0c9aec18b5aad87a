#pragma once

#include "shell/popups/PopUp.h"
#include "shell/widgets/Buttons.h"

namespace zovav {

struct Achievement;

/// One card of the list: in colour once scored, a question mark until then.
class AchievementUIElement : public Component {
public:
    void initialize(const Achievement& achievement);

protected:
    /// Attributes: `activeSprite`, `inactiveSprite`, `questionSprite`, `activeColor`, `inactiveColor`.
    void configure(Attributes& attributes) override;

private:
    Bound<SpriteWidget> achievementImage_{this, "image"};
    Bound<Label> achievementContent_{this, "content"};
    std::string activePanel_;
    std::string inactivePanel_;
    std::string questionMark_;
    Color activeColor_;
    Color inactiveColor_;
};

/// The list of all achievements.
class AchievementPopUp : public PopUp {
public:
    static PopUpRequest<AchievementPopUp> createPopUp(GameScene& parent);

private:
    void generateAchievements();

    Bound<Node> achievementParent_{this, "achievements"};
};

/// Congratulates on a new achievement.
class WinAchievementPopUp : public PopUp {
public:
    static PopUpRequest<WinAchievementPopUp> createPopUp(GameScene& parent, const Achievement& achievement);

    void init(const std::string& iconName, const std::string& title);

    Signal<> signalOnShowAll;

private:
    Bound<SpriteWidget> achievementImage_{this, "achievementImage"};
    Bound<Label> achievementTitle_{this, "achievementTitle"};
    Bound<CandyButton> seeAll_{this, "seeAll"};
};

} // namespace zovav
