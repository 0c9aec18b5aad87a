#pragma once

#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "framework/storage/KeyValue.h"

namespace zovav {

class Player;
struct InnerProduct;

/// The lives, which are kept on the device, and the player record's window of unlimited lives.
class LifeManager : public Singleton<LifeManager> {
public:
    static constexpr int fullLivesCount = 5;
    /// The count while a window of unlimited lives runs.
    static constexpr int UNLIM_QUANTITY = -20;
    static constexpr int ADD_LIFE_EVERY_SECONDS = 30 * 60;
    static constexpr int64_t kAddLifeEveryMs = ADD_LIFE_EVERY_SECONDS * int64_t{1000};

    /// The reminders that lives ask for.
    enum class Push { FullLives, UnlimitedLives };

    /// Loads the stored state, adds the lives earned while the game was closed and starts the timer.
    void init();

    int lifeQuantity() const { return lifeQuantity_; }
    /// Milliseconds to the next life, or to the end of the window.
    int64_t timeToNext() const { return timeToNext_; }
    /// When the next life comes; 0 while no timer runs.
    int64_t timeToAddLife() const { return timeToAddLife_; }
    int64_t getUnlimitedLivesRemain() const;

    bool isUnlimitedLives() const { return lifeQuantity_ == UNLIM_QUANTITY; }
    /// False while lives are unlimited.
    bool isFullLife() const { return lifeQuantity_ >= fullLivesCount; }
    bool canStartLevel() const { return lifeQuantity_ > 0 || isUnlimitedLives(); }

    /// The cheaper refill while at least two lives are left.
    InnerProduct refillLivesProduct() const;

    /// False when no life is left.
    bool useLife();
    void returnLife();
    void makeLivesFull();
    /// The refill of a new day of tasks, which leaves unlimited lives alone.
    void makeLivesFullIfCan();
    /// The tick of each second: adds the lives that are due, and enters or leaves a window.
    void updateTimeToNext();

    SignalInt signalOnLifeQuantityChanged;
    SignalLong signalOnTimeToNextChanged;

    /// A reminder is wanted in that many milliseconds.
    Signal<Push, int64_t> signalOnPlanPush;
    Signal<Push> signalOnCancelPush;

private:
    static constexpr const char* STORAGE_TIME_TO_ADD_LIFE = "live_add";
    static constexpr const char* STORAGE_LIVES_KEY = "live_q";
    static constexpr const char* STORAGE_UNLIM_LIVES_SENT = "unlimLivesSent";

    void onPlayerUpdate(const Player& player);
    void addEarnedLives();
    void onAppResume();
    void updatePushes();
    void setLifeQuantity(int quantity);
    void setTimeToNext(int64_t time);
    void setTimeToAddLife(int64_t time);

    int lifeQuantity_ = 0;
    int64_t timeToNext_ = 0;
    int64_t timeToAddLife_ = 0;
    int64_t unlimitedLivesStart_ = 0;
    int64_t unlimitedLivesDuration_ = 0;
    bool isFullLivesNotificationCanceled_ = false;
    KeyValueReaderBool isUnlimitedLivesNotificationSent_{STORAGE_UNLIM_LIVES_SENT};
};

} // namespace zovav
