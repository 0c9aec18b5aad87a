#pragma once

#include "shell/popups/PopUp.h"

#include <vector>

namespace zovav {

/// The opening story of the first launch: its parts appear one after another, a tap shows the next at once, the skip
/// button closes it, and it closes by itself a while after the last. Every way out is the player's close.
class GameStoryPopUp : public PopUp {
public:
    static constexpr float STARTING_DELAY = 0.1f;
    static constexpr float ONE_DURATION = 0.3f;
    static constexpr float ONE_DELAY = 1.2f;
    static constexpr float CLOSING_DELAY = 2.4f;

    static PopUpRequest<GameStoryPopUp> create(GameScene& parent);

    /// The first part not yet shown; -1 when all are.
    int getIndex() const;

protected:
    void onStart() override;

private:
    void init();
    void showNextIntro(float delay);
    void onTapAnywhere();
    void closeSelf();

    std::vector<Handle<Node>> introParts_;
    std::vector<bool> revealed_;
};

} // namespace zovav
