#pragma once

#include "shell/popups/MessagePopUp.h"

namespace zovav {

/// Explains what stars are for, in three pictures that pop in one after another. It sits on a `MessagePopUp`.
class StarsPopUp : public Component {
public:
    /// `onClose` runs for its button and for its close alike.
    static PopUpRequest<MessagePopUp> create(GameScene& parent, const CallbackVoid& onClose);

protected:
    void onStart() override;
};

} // namespace zovav
