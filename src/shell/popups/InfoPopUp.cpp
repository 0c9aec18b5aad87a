/*
 * Fills the window once its template has arrived: `openPopUp` keeps the optional id and hands it
 * to `init`, which sets the texts and wires two buttons.
 */
#include "shell/popups/InfoPopUp.h"

#include "framework/text/Translation.h"
#include "platform/Environment.h"
#include "platform/Settings.h"
#include "shell/routes/ExternalPages.h"

#include <utility>

namespace zovav {

PopUpRequest<InfoPopUp> InfoPopUp::createPopUp(GameScene& parent, std::optional<std::string> playerId) {
    return openPopUp<InfoPopUp>(parent, "InfoPopUp", std::move(playerId));
}

void InfoPopUp::init(const std::optional<std::string>& playerId) {
    labelRightReserved_->setText(Translation::_("{game}. All rights reserved.", {{"game", "Zovav"}}));
    labelGameVersion_->setText(Translation::_("Version: {version}", {{"version", applicationVersion()}}));
    // Without an id the label is hidden, so whatever text the template gave it does not show.
    labelPlayerId_->setVisible(playerId.has_value());
    if (playerId) {
        labelPlayerId_->setText(Translation::_("Player ID: {id}", {{"id", Label::escape(*playerId)}}));
    }
    // The setting is read at the tap, and `onTap`, unlike `onChoice`, leaves the window open.
    onTap(*privacyPolicyButton_, [] { ExternalPages::open(settings().text("page.privacy")); });
    onTap(*termsOfUseButton_, [] { ExternalPages::open(settings().text("page.terms")); });
}

} // namespace zovav
