#pragma once

#include "economy/wallet/coins/CoinsQuantityAutoupdate.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"

#include <memory>

namespace zovav {

/// Five coins that fly to a counter, which counts up as they land. They fly inside this component's node:
///
///     <coins-fly id="coinsFly" counter="coins" from="prize"/>
///
/// `counter`, `from` and `to` are ids, looked up from the nearest ancestor outwards; code may set the fields instead.
class CoinsFlyAnimation : public Component {
public:
    static constexpr int COINS_QUANTITY = 5;

    struct Params {
        int scoreToAddDuringAnimation = 100;
        /// Where the coins pass at half time, in this node's space. Without one they swing out to the side.
        std::optional<glm::vec2> maxPos{};
        /// The reward is in the balance already, so the counter first steps back by it.
        bool shouldSubstractCount = true;
        /// Called a second after the last coin has landed, when the counter follows the balance again.
        CallbackVoid onAnimationEnd{};
        GenericCallback<int> onCoinsAdded{};
        float startSize = 89;
    };

    void startFly(Params params);

    Handle<CoinsQuantityAutoupdate> coinsQuantity;
    /// This node, if not set.
    Handle<Node> coinsFlyFrom;
    /// The counter's icon, if not set.
    Handle<Node> coinsFlyTo;

protected:
    /// Attributes: `counter`, `from`, `to`, `coinClip`, `collectSound`.
    void configure(Attributes& attributes) override;
    void onDestroy() override;

private:
    static constexpr float COINS_FLY_DURATION = 0.7f;
    static constexpr float PAUSE_BETWEEN_COINS_LAUNCHES = 0.06f;

    struct Flight;

    void findEnds();
    Routine launchCoins(std::shared_ptr<Flight> flight);
    void launchCoin(const std::shared_ptr<Flight>& flight, bool isLast);
    Routine land(std::shared_ptr<Flight> flight, bool isLast);
    void addPart(Flight& flight, int amount);
    void releaseCounter();

    std::string counterId_;
    std::string fromId_;
    std::string toId_;
    std::string coinsClip_;
    std::string soundCollectCoins_;
    int holds_ = 0;
};

} // namespace zovav
