#pragma once

#include "shell/popups/PopUp.h"

#include <optional>

namespace zovav {

/// A notice with a continue button, or a question with yes and no. Each design is a template of this one class; the
/// params for parts that a design lacks are ignored.
class MessagePopUp : public PopUp {
public:
    /// Texts are shown as they are. At most one of the callbacks runs.
    struct Params {
        std::optional<std::string> title{};
        std::optional<std::string> message{};
        std::optional<std::string> secondaryMessage{};
        std::optional<std::string> buttonTitle{};
        CallbackVoid onClose{};
        CallbackVoid onButtonClick{};
        CallbackVoid onYes{};
        CallbackVoid onNo{};
    };

    static PopUpRequest<MessagePopUp> createPopUp(GameScene& parent, const std::string& design, Params params);

    void init(const Params& params);

    MaybeBound<CandyButton> continueButton{this, "continueButton"};
    MaybeBound<CandyButton> yesButton{this, "yesButton"};
    MaybeBound<CandyButton> noButton{this, "noButton"};
    MaybeBound<Label> label{this, "label"};
    MaybeBound<Label> secondaryLabel{this, "secondaryLabel"};
};

/// Says that something cannot be played yet.
struct InWorkPopUp {
    /// `close` runs however the notice ends, also when it is dropped.
    static PopUpRequest<MessagePopUp> create(GameScene& parent, const CallbackVoid& close = {});
};

/// Says that the progress cannot be saved for now, and that play goes on.
struct CannotSavePopUp {
    static PopUpRequest<MessagePopUp> create(GameScene& parent);
};

/// Says that the network is needed. `close` also runs when the notice is dropped.
struct NoInternetPopUp {
    static PopUpRequest<MessagePopUp> createWithRetry(GameScene& parent, CallbackVoid retry, const CallbackVoid& close);
    static PopUpRequest<MessagePopUp> createWithCancel(GameScene& parent, const CallbackVoid& close = {});
};

/// Says that nothing on this computer opens a link, with an address to open elsewhere where there is one.
struct UnopenedLinkPopUp {
    static PopUpRequest<MessagePopUp> create(GameScene& parent, const std::string& address);
};

} // namespace zovav
