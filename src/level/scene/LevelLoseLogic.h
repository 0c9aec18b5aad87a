#pragma once

#include "level/popups/LoseLevelPopUp.h"

namespace zovav {

/// Decides what the lose pop-up offers, and carries out the player's answer. There is one for each attempt.
class LevelLoseLogic : public Object {
public:
    enum class Mode { CanBuyMoves, NoMovesOnTable };

    /// The scene's game must exist.
    void init(LevelScene& scene);

    void showNoMovesPopUp(Mode mode);

    /// The level goes on, with moves that were bought, given or earned with a video.
    Signal<> signalMovesAdded;

    /// The player has turned the offer down.
    Signal<> signalOnGiveUp;

private:
    LoseLevelPopUp::Params createOffer(Mode mode) const;
    InnerProduct getMovesProduct() const;
    bool canEnableWatchVideo() const;
    Routine openPopUp(LoseLevelPopUp::Params offer);
    void listenTo(LoseLevelPopUp& popUp);
    void onExtraMovesClick(const LoseLevelPopUp::Params& offer);
    void onWatchVideoClick();
    void applyPlus5Moves(const LoseLevelPopUp::Params& offer);
    void addMoves(int moves);
    void restartPopUp();

    LevelScene* scene_ = nullptr;
    Handle<LoseLevelPopUp> loseLevelPopUp_;
    std::optional<Discount> discountAdditionalMoves_;
    bool isVideoShown_ = false;
    /// Counts this attempt's offers.
    int additionalMovesId_ = 0;
};

} // namespace zovav
