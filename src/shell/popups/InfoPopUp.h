#pragma once

#include "shell/popups/PopUp.h"

#include <optional>

namespace zovav {

/// About the game: its version, the player's id and the legal pages.
class InfoPopUp : public PopUp {
public:
    /// A player who has never logged in has no id, and sees no line for it.
    static PopUpRequest<InfoPopUp> createPopUp(GameScene& parent, std::optional<std::string> playerId);

    void init(const std::optional<std::string>& playerId);

private:
    Bound<Label> labelRightReserved_{this, "labelRightReserved"};
    Bound<Label> labelGameVersion_{this, "labelGameVersion"};
    Bound<Label> labelPlayerId_{this, "labelPlayerID"};
    Bound<CandyButton> privacyPolicyButton_{this, "privacyPolicyButton"};
    Bound<CandyButton> termsOfUseButton_{this, "termsOfUseButton"};
};

} // namespace zovav
