#pragma once

#include "platform/files/DeferredText.h"
#include "platform/files/PreferenceFile.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zovav {

/// Integers and texts by key, held in memory and written behind by a thread of their own: a change is on disk
/// within a second, or within a second of the disk taking writes again. A write that fails is logged once and tried
/// again until it succeeds; nothing waiting is dropped meanwhile.
class Preferences {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// The writer's time: the machine's steady clock, or a test's that moves only when the test moves it.
    class Clock {
    public:
        virtual ~Clock() = default;
        virtual Time now() const { return std::chrono::steady_clock::now(); }
        /// Waits on `woken` until it is notified or `deadline` has passed by this clock.
        virtual void waitUntil(std::condition_variable& woken, std::unique_lock<std::mutex>& lock,
                               Time deadline) const {
            woken.wait_until(lock, deadline);
        }
    };

    /// Where a write asked for with `writeSoon` stands.
    enum class Progress { Waiting, Written, Failed };

    /// Called with false when writing starts to fail, and with true when it works again; on the thread that found
    /// out, so it must not block.
    using TroubleListener = std::function<void(bool works)>;
    /// Called with the name that a damaged file was given, on the thread that set it aside.
    using DamageListener = std::function<void(const std::filesystem::path& copy)>;
    /// Called once a file that was held back opens, on a thread of its own.
    using OpeningListener = std::function<void()>;

    /// Loads the file. One that says it is damaged is set aside; one that cannot be opened for another reason, as when
    /// it is locked or may not be read, is held back, and tried again less and less often. With an empty path
    /// nothing is ever written.
    explicit Preferences(std::filesystem::path file, TroubleListener onTrouble = {}, DamageListener onDamage = {},
                         OpeningListener onOpening = {}, std::shared_ptr<const Clock> clock = {});

    /// Writes what is pending, and logs what cannot be.
    ~Preferences();

    /// Nothing when the key is absent or holds the other kind of value.
    std::optional<std::int32_t> getInt(std::string_view key) const;
    std::shared_ptr<DeferredText> getText(std::string_view key) const;

    void setInt(const std::string& key, std::int32_t value);
    void setText(const std::string& key, std::string text);

    /// `make` runs on the writing thread, and not at all if the key is set again before that.
    void setTextLater(const std::string& key, DeferredText::Maker make);

    void remove(const std::string& key);

    /// The keys that hold a value.
    std::vector<std::string> keys() const;

    const std::filesystem::path& path() const { return file_.path(); }

    /// The file is there but could not be opened. It is kept as it is: nothing of this run is ever written to it,
    /// since this run does not hold what it holds, not even once it opens; the next start reads it.
    bool isHeldBack() const { return heldBack_; }

    /// Sets the file aside as damaged and forgets every value: for a file that opens, but whose content its owner
    /// finds unusable. A file that is held back is left alone.
    void setAside(std::string_view reason);

    /// Writes every pending change now, and answers whether the disk is up to date.
    /// Inside a transaction nothing can be written yet, and the answer is false.
    bool flush();

    /// The changes made and the writes begun when `writeSoon` answered.
    struct Ticket {
        std::uint64_t changes = 0;
        std::uint64_t writes = 0;
    };
    /// Has the writer write what is pending now, without gathering more, and returns what `awaitProgress` takes.
    Ticket writeSoon();
    /// Waits until the changes made before `writeSoon` answered are on disk or a write begun after it has failed, and
    /// says which: a failure from before is not the answer, since the disk may take writes again by now. While a
    /// transaction holds them back it waits for nothing and answers `Waiting`.
    Progress awaitProgress(Ticket ticket);

    /// The changes between the two calls reach the disk together or not at all. Transactions nest.
    void beginTransaction();
    void endTransaction();

private:
    using Value = std::variant<std::monostate, std::int32_t, std::shared_ptr<DeferredText>>;
    using Values = std::map<std::string, Value, std::less<>>;

    void load();
    void set(const std::string& key, Value value);
    void writeBehind();
    /// When the writer is to write what is pending, once no transaction holds it back. Under `mutex_`.
    Time writeDue() const;
    /// The writer's flush, which has nothing to do once another thread has written what was pending: a file that
    /// was removed meanwhile is written anew only with the next change.
    bool flushPending();
    bool flush(bool onlyWhenPending);
    /// The thread of a file that is held back: it tries to open it until it can.
    void tryOpening();
    void write(const Values& changes);
    /// Logs and reports a change between writing and failing. `reason` is why it failed.
    void note(bool works, std::string_view reason = {});

    const std::shared_ptr<const Clock> clock_;

    mutable std::mutex mutex_;
    /// Tells the writer that there is something to do.
    std::condition_variable changed_;
    /// Tells `awaitProgress` that a write has ended or a transaction has begun.
    std::condition_variable settled_;
    Values values_;
    Values pending_;
    /// When the oldest of `pending_` was made.
    Time pendingSince_;
    int openTransactions_ = 0;
    bool closing_ = false;
    /// Set by `writeSoon` until a flush takes what is pending.
    bool writeNow_ = false;
    /// When the writer tries again after a write failed; nothing while writing works.
    std::optional<Time> retryAt_;
    /// Changes made so far, and those that are on disk.
    std::uint64_t changes_ = 0;
    std::uint64_t written_ = 0;
    /// Writes begun so far, and the last of them that failed.
    std::uint64_t writes_ = 0;
    std::uint64_t failedWrite_ = 0;

    /// Held for a whole flush, so that changes land in order. Guards the four fields below.
    std::mutex fileMutex_;
    PreferenceFile file_;
    bool fileDamaged_ = false;
    bool failing_ = false;
    TroubleListener onTrouble_;
    DamageListener onDamage_;
    OpeningListener onOpening_;
    /// Set once, before the writer starts.
    bool heldBack_ = false;

    std::thread writer_;
};

} // namespace zovav
