/*
 * Reads and writes small values in one Preferences store, adding the current prefix to each key on
 * the way. Integers are stored as such, booleans as 0 or 1, and long values as decimal text. The
 * store's writer reports from other threads, so its news is passed to the main thread before it
 * touches the signals or the list of troubles. KeyValueReader adds a cache for a single key on
 * top.
 */
#include "framework/storage/KeyValue.h"

#include "framework/core/EachSecond.h"
#include "framework/core/Routine.h"
#include "framework/core/Threads.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Environment.h"
#include "platform/files/Preferences.h"

#include <algorithm>
#include <charconv>

namespace zovav {

namespace {

struct PreferenceStore : Singleton<PreferenceStore> {
    PreferenceStore() {
        if (preferences.isHeldBack()) {
            // Listed without raising the signal, since nothing can have subscribed to a store that
            // is still being constructed. It waits for takeSaveTroubles.
            troubles.push_back({.kind = KeyValue::SaveTrouble::Kind::HeldBack, .place = preferences.path().string()});
        }
    }

    /// The writer finds out on a thread of its own.
    static void tell(bool works) {
        UIThread::switchToUiThread([works] {
            // Looked up again when the task runs, because the store may be gone by then.
            if (PreferenceStore* store = existing()) {
                store->signalOnSavingChanged.raiseGuarded(works);
            }
        });
    }

    /// The file is set aside when it is loaded, or by the writer later on.
    static void setAside(const std::filesystem::path& copy) {
        UIThread::switchToUiThread([place = copy.string()] {
            if (existing()) {
                KeyValue::reportSaveTrouble({.place = place});
            }
        });
    }

    /// A file that was held back is found openable by a thread of its own.
    static void opensAgain() {
        UIThread::switchToUiThread([] {
            if (PreferenceStore* store = existing()) {
                KeyValue::reportSaveTrouble(
                    {.kind = KeyValue::SaveTrouble::Kind::OpensAgain, .place = store->preferences.path().string()});
            }
        });
    }

    Signal<bool> signalOnSavingChanged;
    Signal<> signalOnSaveTrouble;
    std::vector<KeyValue::SaveTrouble> troubles;
    // Declared after the signals and the list, so that they exist before it is constructed and are
    // destroyed after it.
    Preferences preferences{environment().dataDir / "preferences.db", tell, setAside, opensAgain};
    std::string prefix;
    bool flushesOnPause = false;
};

} // namespace

KeyValue::Transaction::Transaction() {
    raw().beginTransaction();
}

KeyValue::Transaction::~Transaction() {
    raw().endTransaction();
}

Signal<bool>& KeyValue::signalOnSavingChanged() {
    return PreferenceStore::Instance().signalOnSavingChanged;
}

Signal<>& KeyValue::signalOnSaveTrouble() {
    return PreferenceStore::Instance().signalOnSaveTrouble;
}

std::vector<KeyValue::SaveTrouble> KeyValue::takeSaveTroubles() {
    // Leaves an empty list behind, so a trouble is handed out once; the same one reported later is
    // listed anew.
    return std::exchange(PreferenceStore::Instance().troubles, {});
}

void KeyValue::reportSaveTrouble(SaveTrouble trouble) {
    PreferenceStore& store = PreferenceStore::Instance();
    // A trouble of the same kind and place is not listed twice while it waits to be taken, but the
    // signal is raised all the same.
    if (std::ranges::find(store.troubles, trouble) == store.troubles.end()) {
        store.troubles.push_back(std::move(trouble));
    }
    store.signalOnSaveTrouble.raiseGuarded();
}

bool KeyValue::isSaveHeldBack() {
    return raw().isHeldBack();
}

void KeyValue::setAsideSave(std::string_view reason) {
    raw().setAside(reason);
}

Preferences& KeyValue::raw() {
    return PreferenceStore::Instance().preferences;
}

// After setPrefix("game") the key "coins" becomes "game.coins"; before any setPrefix it stays
// "coins".
std::string KeyValue::prefixed(std::string_view key) {
    return PreferenceStore::Instance().prefix + std::string(key);
}

void KeyValue::setPrefix(std::string_view prefix) {
    PreferenceStore::Instance().prefix = std::string(prefix) + ".";
    init();
}

void KeyValue::init() {
    PreferenceStore& store = PreferenceStore::Instance();
    // The flag's former value decides, so the handler is added once however often init and
    // setPrefix run.
    if (!std::exchange(store.flushesOnPause, true)) {
        EachSecond::Instance().signalAfterPause.add(&store, [] { flush(); });
    }
}

bool KeyValue::flush() {
    return raw().flush();
}

Routine KeyValue::awaitWritten(bool& written) {
    const Preferences::Ticket ticket = raw().writeSoon();
    // Shared with the worker's task, which may still write to it after this routine has been
    // stopped.
    const auto progress = std::make_shared<Preferences::Progress>(Preferences::Progress::Waiting);
    // A transaction of the main thread holds the changes back for the rest of its block: asked again a frame later.
    do {
        Routine waiting = SeparateThread::executeInSeparateThreadAndWait(
            [ticket, progress] { *progress = raw().awaitProgress(ticket); });
        co_await std::move(waiting);
    } while (*progress == Preferences::Progress::Waiting);
    written = *progress == Preferences::Progress::Written;
}

int KeyValue::readInt(std::string_view key, int defaultValue) {
    return raw().getInt(prefixed(key)).value_or(defaultValue);
}

void KeyValue::writeInt(std::string_view key, int value) {
    raw().setInt(prefixed(key), value);
}

bool KeyValue::readBool(std::string_view key) {
    return readInt(key) != 0;
}

void KeyValue::writeBool(std::string_view key, bool value) {
    writeInt(key, value ? 1 : 0);
}

// The whole text must be a number that fits 64 bits. "120" is read as 120 and then clamped, while
// "12x", an empty text or too many digits give the default, which is not clamped.
std::int64_t KeyValue::readLong(std::string_view key, std::int64_t defaultValue) {
    const std::string text = readString(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? TimeUtilsMS::clampTime(value) : defaultValue;
}

void KeyValue::writeLong(std::string_view key, std::int64_t value) {
    writeString(key, std::to_string(value));
}

std::string KeyValue::readString(std::string_view key, std::string_view defaultValue) {
    const auto text = raw().getText(prefixed(key));
    // The default replaces only a missing text; one that is stored but empty comes back empty.
    return text ? text->get() : std::string(defaultValue);
}

void KeyValue::writeString(std::string_view key, std::string value) {
    raw().setText(prefixed(key), std::move(value));
}

void KeyValue::deleteKey(std::string_view key) {
    raw().remove(prefixed(key));
}

// Reads the store on the first call and answers from the copy afterwards, so a later write to the
// same key that goes round this object is not noticed. A bool takes the last branch, where a
// stored number other than 0 becomes true.
template <class T>
const T& KeyValueReader<T>::getValue() {
    if (value_) {
        return *value_;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return value_.emplace(KeyValue::readString(key_));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return value_.emplace(KeyValue::readLong(key_));
    } else {
        return value_.emplace(KeyValue::readInt(key_));
    }
}

template <class T>
void KeyValueReader<T>::setValue(T value) {
    // Also loads the stored value if it has not been read yet. Setting 0 for a key that was never
    // stored therefore writes nothing, as it equals what a missing key reads as.
    if (getValue() == value) {
        return;
    }
    // Copied before the string branch below moves the value away.
    value_ = value;
    if constexpr (std::is_same_v<T, std::string>) {
        KeyValue::writeString(key_, std::move(value));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        KeyValue::writeLong(key_, value);
    } else {
        KeyValue::writeInt(key_, value);
    }
}

// The member bodies are in this file, so other files can use only the types instantiated here.
template class KeyValueReader<bool>;
template class KeyValueReader<int>;
template class KeyValueReader<std::int64_t>;
template class KeyValueReader<std::string>;

} // namespace zovav
