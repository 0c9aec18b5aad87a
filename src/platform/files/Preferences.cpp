#include "platform/files/Preferences.h"

#include "platform/Log.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace zovav {

namespace {

/// Long enough to gather a burst of changes into one write, short enough to leave most of the second to the disk.
constexpr std::chrono::milliseconds kGatherTime{300};

/// After a write failed, whoever tried it: often enough that saving resumes within a second of the disk taking writes
/// again, and seldom enough to cost nothing while it does not.
constexpr std::chrono::milliseconds kRetryDelay{500};

/// How long the file that was held back waits before it is tried again, at first and at most.
constexpr std::chrono::milliseconds kFirstReopening{1000};
constexpr std::chrono::milliseconds kLongestReopening{30'000};

} // namespace

Preferences::Preferences(std::filesystem::path file, TroubleListener onTrouble, DamageListener onDamage,
                         OpeningListener onOpening, std::shared_ptr<const Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<const Clock>()), file_(std::move(file)),
      onTrouble_(std::move(onTrouble)), onDamage_(std::move(onDamage)), onOpening_(std::move(onOpening)) {
    if (!file_.path().empty()) {
        load();
        writer_ = std::thread(heldBack_ ? &Preferences::tryOpening : &Preferences::writeBehind, this);
    }
}

Preferences::~Preferences() {
    if (!writer_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_one();
    settled_.notify_all();
    writer_.join();
    onTrouble_ = nullptr; // Nobody is left to tell.
    onDamage_ = nullptr;
    if (heldBack_) {
        return; // Nothing was ever to be written.
    }
    if (!flush()) {
        const std::lock_guard lock(mutex_);
        // An open transaction holds its changes back on purpose.
        if (openTransactions_ == 0) {
            Log::error("Can't save the game to {} before closing: {} changed values are lost", file_.path().string(),
                       pending_.size());
        }
    }
}

void Preferences::load() {
    if (!file_.exists()) {
        return;
    }
    try {
        file_.read([this](const PreferenceFile::Row& row) {
            Value& value = values_[std::string(row.key)];
            if (const auto* number = std::get_if<std::int32_t>(&row.value)) {
                value = *number;
            } else {
                value = std::make_shared<DeferredText>(std::string(std::get<std::string_view>(row.value)));
            }
        });
    } catch (const DamagedPreferenceFile& failure) {
        Log::error("Can't read the saved game {}: {}", file_.path().string(), failure.what());
        fileDamaged_ = true;
        flush();
    } catch (const std::exception& failure) {
        // Locked, not ours to read, or a journal that cannot be rolled back: the file may well be sound. Writing this
        // run's fresh values into it would replace the game that it holds.
        Log::error("Can't open the saved game {}: {}. It is kept as it is, and this game is not saved.",
                   file_.path().string(), failure.what());
        values_.clear();
        heldBack_ = true;
    }
}

std::optional<std::int32_t> Preferences::getInt(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    const auto* number = found == values_.end() ? nullptr : std::get_if<std::int32_t>(&found->second);
    return number ? std::optional(*number) : std::nullopt;
}

std::shared_ptr<DeferredText> Preferences::getText(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    const auto* text = found == values_.end() ? nullptr : std::get_if<std::shared_ptr<DeferredText>>(&found->second);
    return text ? *text : nullptr;
}

void Preferences::setInt(const std::string& key, std::int32_t value) {
    set(key, value);
}

void Preferences::setText(const std::string& key, std::string text) {
    set(key, std::make_shared<DeferredText>(std::move(text)));
}

void Preferences::setTextLater(const std::string& key, DeferredText::Maker make) {
    set(key, std::make_shared<DeferredText>(std::move(make)));
}

void Preferences::remove(const std::string& key) {
    set(key, std::monostate());
}

std::vector<std::string> Preferences::keys() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    for (const auto& [key, value] : values_) {
        if (!std::holds_alternative<std::monostate>(value)) {
            found.push_back(key);
        }
    }
    return found;
}

void Preferences::setAside(std::string_view reason) {
    if (file_.path().empty() || heldBack_) {
        return;
    }
    {
        const std::lock_guard fileLock(fileMutex_);
        Log::error("Can't use the saved game {}: {}", file_.path().string(), reason);
        fileDamaged_ = true;
        const std::lock_guard lock(mutex_);
        values_.clear();
        pending_.clear();
    }
    flush();
}

void Preferences::set(const std::string& key, Value value) {
    const Time now = clock_->now();
    const std::lock_guard lock(mutex_);
    if (pending_.empty()) {
        pendingSince_ = now;
        changed_.notify_one();
    }
    values_[key] = value;
    pending_[key] = std::move(value);
    ++changes_;
}

void Preferences::beginTransaction() {
    const std::lock_guard lock(mutex_);
    ++openTransactions_;
    settled_.notify_all();
}

void Preferences::endTransaction() {
    const std::lock_guard lock(mutex_);
    // What the transaction held back may have waited long enough already.
    if (--openTransactions_ == 0 && !pending_.empty()) {
        changed_.notify_one();
    }
}

Preferences::Ticket Preferences::writeSoon() {
    const std::lock_guard lock(mutex_);
    if (!pending_.empty()) {
        writeNow_ = true;
        changed_.notify_one();
    }
    return {.changes = changes_, .writes = writes_};
}

Preferences::Progress Preferences::awaitProgress(Ticket ticket) {
    if (file_.path().empty()) {
        return Progress::Written;
    }
    if (heldBack_) {
        return Progress::Failed;
    }
    std::unique_lock lock(mutex_);
    while (true) {
        if (written_ >= ticket.changes) {
            return Progress::Written;
        }
        // A write begun later held every change of the ticket.
        if (failedWrite_ > ticket.writes || closing_) {
            return Progress::Failed;
        }
        if (openTransactions_ > 0) {
            return Progress::Waiting;
        }
        settled_.wait(lock);
    }
}

Preferences::Time Preferences::writeDue() const {
    // Gathered from the first change on, so that one made while a slow write went on is written right after it.
    const Time gathered = writeNow_ ? pendingSince_ : pendingSince_ + kGatherTime;
    return retryAt_ ? std::max(gathered, *retryAt_) : gathered;
}

void Preferences::writeBehind() {
    std::unique_lock lock(mutex_);
    while (!closing_) {
        if (pending_.empty() || openTransactions_ > 0) {
            changed_.wait(lock);
            continue;
        }
        if (const Time due = writeDue(); clock_->now() < due) {
            clock_->waitUntil(changed_, lock, due);
            continue;
        }
        lock.unlock();
        flushPending();
        lock.lock();
    }
}

void Preferences::tryOpening() {
    std::unique_lock lock(mutex_);
    for (auto delay = kFirstReopening; !changed_.wait_for(lock, delay, [this] { return closing_; });
         delay = std::min(delay * 2, kLongestReopening)) {
        lock.unlock();
        bool opens = true;
        try {
            file_.read([](const PreferenceFile::Row&) {});
        } catch (const std::exception&) {
            opens = false;
        }
        if (opens) {
            Log::info("The saved game {} opens again; the next start reads it", file_.path().string());
            if (onOpening_) {
                onOpening_();
            }
            return;
        }
        lock.lock();
    }
}

bool Preferences::flush() {
    return flush(false);
}

bool Preferences::flushPending() {
    return flush(true);
}

bool Preferences::flush(bool onlyWhenPending) {
    if (file_.path().empty()) {
        return true;
    }
    if (heldBack_) {
        return false;
    }
    const std::lock_guard fileLock(fileMutex_);
    const bool startsAfresh = fileDamaged_ || !file_.exists();
    Values changes;
    Time since;
    std::uint64_t upTo = 0;
    std::uint64_t thisWrite = 0;
    {
        const std::lock_guard lock(mutex_);
        if (openTransactions_ > 0) {
            return false;
        }
        if (onlyWhenPending && pending_.empty()) {
            return true;
        }
        changes = std::exchange(pending_, {});
        since = pendingSince_;
        upTo = changes_;
        thisWrite = ++writes_;
        writeNow_ = false;
        if (startsAfresh) {
            changes = values_;
        }
    }
    try {
        write(changes);
    } catch (const std::exception& failure) {
        if (dynamic_cast<const DamagedPreferenceFile*>(&failure)) {
            fileDamaged_ = true;
        }
        const Time now = clock_->now();
        {
            const std::lock_guard lock(mutex_);
            // They are older than whatever was changed meanwhile, and a key that was set again keeps its newer value.
            pendingSince_ = since;
            pending_.merge(changes);
            failedWrite_ = thisWrite;
            // Whichever thread tried: a failure never puts the next try further off than this.
            retryAt_ = now + kRetryDelay;
        }
        changed_.notify_one();
        settled_.notify_all();
        note(false, failure.what());
        return false;
    }
    bool wasRetrying = false;
    {
        const std::lock_guard lock(mutex_);
        written_ = std::max(written_, upTo);
        wasRetrying = std::exchange(retryAt_, std::nullopt).has_value();
    }
    settled_.notify_all();
    if (wasRetrying) {
        changed_.notify_one();
    }
    note(true);
    return true;
}

void Preferences::note(bool works, std::string_view reason) {
    if (failing_ != works) {
        return;
    }
    failing_ = !works;
    if (works) {
        Log::info("Saving works again");
    } else {
        Log::error("Can't save the game to {}: {}. Trying again until it works.", file_.path().string(), reason);
    }
    if (onTrouble_) {
        onTrouble_(works);
    }
}

void Preferences::write(const Values& changes) {
    if (fileDamaged_) {
        if (file_.exists()) {
            const std::filesystem::path copy = file_.setAside();
            Log::warning("The damaged saved game is kept as {}", copy.string());
            if (onDamage_) {
                onDamage_(copy);
            }
        }
        fileDamaged_ = false;
    }
    std::vector<PreferenceFile::Row> rows;
    for (const auto& [key, value] : changes) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            rows.push_back({key, *number});
        } else if (const auto* text = std::get_if<std::shared_ptr<DeferredText>>(&value)) {
            rows.push_back({key, std::string_view((*text)->get())});
        } else {
            rows.push_back({key, std::monostate()});
        }
    }
    if (!rows.empty()) {
        file_.write(rows);
    }
}

} // namespace zovav
