#pragma once

#include "shell/widgets/Buttons.h"

namespace zovav {

/// One of the player's two switches: `<music-button/>` or `<sound-button/>`.
class SettingsButton : public Component {
public:
    enum class Mode { Music, Sound };

    bool settingValue() const;
    void toggle();

protected:
    /// Attribute: `setting` (music, sound).
    void configure(Attributes& attributes) override;
    void onStart() override;

private:
    void refreshIcon();

    Bound<Node> offMark_{this, "offMark"};
    Mode mode_ = Mode::Music;
};

/// The level's corner that folds out to the two switches and the way out.
class SettingsPanel : public Component {
public:
    void showOpenSettingPanel();
    void hideSettingsPanel();

    /// Counted: the panel opens again once every block has been lifted.
    void blockPanel();
    void unBlockPanel();

    Signal<> signalLeaveLevelClick;

protected:
    void onStart() override;

private:
    void refreshOpenButton();

    Bound<Node> hiddenPart_{this, "hiddenPart"};
    Bound<GGButton> closeButton_{this, "closeButton"};
    Bound<GGButton> openButton_{this, "openButton"};
    Bound<GGButton> quitButton_{this, "quitButton"};
    int blocked_ = 0;
    bool isOpened_ = false;
    bool isOpenButtonAway_ = false;
};

} // namespace zovav
