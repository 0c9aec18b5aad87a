#pragma once

#include "framework/core/Signal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

class Preferences;
class Routine;

/// The game's small stored values, under one common prefix. A write is seen by reads at once and is on disk within
/// a second. Main thread only.
class KeyValue {
public:
    /// While one exists, nothing is written to disk: all that changes meanwhile, here and in `SecuredKeyValue`, lands
    /// together or not at all. Keep it to one block of code, never across a `co_await`.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    /// Keys are stored as `prefix`, a dot and the key from now on. Also runs `init`.
    static void setPrefix(std::string_view prefix);

    /// Makes every pause end with a `flush`.
    static void init();

    /// Waits until every change is on disk, background writes of `SecuredKeyValue` included. False when that failed,
    /// or a transaction was open; the changes then stay pending. Also safe on a worker thread, as the writer's own is.
    static bool flush();

    /// Has the writer write every change made so far, and waits on a worker until they are on disk or a write of them
    /// begun after this call has failed; `written` says which. A disk that fails or is slow costs no frame. The changes
    /// wait for a transaction that is open.
    static Routine awaitWritten(bool& written);

    static int readInt(std::string_view key, int defaultValue = 0);
    static void writeInt(std::string_view key, int value);

    static bool readBool(std::string_view key);
    static void writeBool(std::string_view key, bool value);

    /// The long values are times and durations, and are read through `TimeUtilsMS::clampTime`.
    static std::int64_t readLong(std::string_view key, std::int64_t defaultValue = 0);
    static void writeLong(std::string_view key, std::int64_t value);

    static std::string readString(std::string_view key, std::string_view defaultValue = "");
    static void writeString(std::string_view key, std::string value);

    static void deleteKey(std::string_view key);

    /// Raised with false when changes stop reaching the disk, as when it is full or read-only, and with true when
    /// they reach it again. Meanwhile nothing is lost from memory, and writing is tried again and again.
    static Signal<bool>& signalOnSavingChanged();

    /// What the player is to be told about the save.
    struct SaveTrouble {
        enum class Kind {
            /// A damaged part of the save was set aside.
            Damaged,
            /// The save could not be opened, and is kept as it is.
            HeldBack,
            /// The save that was held back opens now, and the next start will read it.
            OpensAgain,
        };

        Kind kind = Kind::Damaged;
        /// Where the save, or the damaged copy, is kept.
        std::string place;

        bool operator==(const SaveTrouble&) const = default;
    };

    /// Raised on the main thread when there is a trouble to take.
    static Signal<>& signalOnSaveTrouble();
    static std::vector<SaveTrouble> takeSaveTroubles();
    /// Main thread only.
    static void reportSaveTrouble(SaveTrouble trouble);

    /// The save is there but could not be opened: this run writes nothing to it. See `Preferences::isHeldBack`.
    static bool isSaveHeldBack();

    /// Sets the whole save aside as damaged, tells the player, and starts afresh: for a save that opens but cannot
    /// be used.
    static void setAsideSave(std::string_view reason);

    /// The store underneath, for the few keys that are kept without the prefix.
    static Preferences& raw();

    /// The name under which `key` is kept in `raw()`.
    static std::string prefixed(std::string_view key);
};

/// One stored value that is read once and written only when it changes.
template <class T>
class KeyValueReader {
public:
    explicit KeyValueReader(std::string key) : key_(std::move(key)) {}

    const T& getValue();
    void setValue(T value);

private:
    std::string key_;
    std::optional<T> value_;
};

using KeyValueReaderBool = KeyValueReader<bool>;
using KeyValueReaderInt = KeyValueReader<int>;
using KeyValueReaderLong = KeyValueReader<std::int64_t>;
using KeyValueReaderString = KeyValueReader<std::string>;

} // namespace zovav
