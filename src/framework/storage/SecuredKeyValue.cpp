/*
 * Keeps enciphered records in KeyValue under hashed names. Each access first turns the key and its
 * scope into a slot, which holds the stored name and the passphrase, and then enciphers or opens
 * the text of that slot. Reading can happen at once or on a worker, with the preference looked up
 * on the calling thread in both cases. A text that cannot be opened is copied to a side name and
 * reported, and the caller gets an empty result. An empty text means that there is no record.
 */
#include "framework/storage/SecuredKeyValue.h"

#include "framework/core/EachSecond.h"
#include "framework/core/Threads.h"
#include "framework/storage/KeyValue.h"
#include "platform/Crypto.h"
#include "platform/Settings.h"
#include "platform/files/Preferences.h"

#include <algorithm>

namespace zovav {

namespace {

struct SecuredScope : Singleton<SecuredScope> {
    std::string scope = "-";
    bool isInitialized = false;
    /// Hashed names, by the text that was hashed.
    std::map<std::string, std::string> names;
};

/// The JSON in a stored text; null for "no record". Throws when it cannot be opened.
JSONType openRecord(const std::string& stored, const std::string& passphrase) {
    if (stored.empty()) {
        return {};
    }
    const auto text = Crypto::decode(stored, passphrase);
    if (!text) {
        throw std::runtime_error("it cannot be deciphered");
    }
    // Damage before the last blocks passes the padding check, and shows only here.
    auto json = text->empty() ? std::optional(JSONType()) : JSONType::parse(*text);
    if (!json) {
        throw std::runtime_error("it is not valid JSON");
    }
    return std::move(*json);
}

std::optional<JSONObject> openObject(const std::string& stored, const std::string& passphrase) {
    const JSONType json = openRecord(stored, passphrase);
    // Null passes as "no record", while an array or a bare number throws, so that the callers can
    // put the text aside.
    if (!json.isNull() && !json.toObject()) {
        throw std::runtime_error("it is not a JSON object");
    }
    return json.toObject();
}

/// The record is named by its hash alone: a key may contain the device identifier.
void keepAside(const std::string& name, const std::string& stored, std::string_view reason) {
    for (int number = 1;; ++number) {
        const std::string sideName = fmt::format("{}.damaged-{}", name, number);
        const std::string kept = KeyValue::readString(sideName);
        // Takes the first side name that is free or already holds this very text. If "damaged-1"
        // holds another text and "damaged-2" is empty, number 2 is used. Reading the same damaged
        // record again reuses its copy instead of adding one at each read.
        if (kept.empty() || kept == stored) {
            KeyValue::writeString(sideName, stored);
            const std::string place =
                fmt::format("{} ({})", KeyValue::raw().path().string(), KeyValue::prefixed(sideName));
            Log::error("A saved record is damaged ({}); it is kept as {}", reason, place);
            KeyValue::reportSaveTrouble({.place = place});
            return;
        }
    }
}

/// What `open` makes of the slot's stored text. When it throws, the text is put aside and the result is empty.
template <class Open>
auto readSlot(const SecuredKeyValue::Slot& slot, Open open) -> decltype(open("", "")) {
    const std::string stored = KeyValue::readString(slot.name);
    try {
        return open(stored, slot.passphrase);
    } catch (const std::exception& failure) {
        keepAside(slot.name, stored, failure.what());
        return {};
    }
}

// The reading passes nothing on to deliver, which learns only that it has ended. Results have to
// travel through what the decoder filled in.
Routine deliverAfter(Routine reading, CallbackVoid deliver) {
    co_await std::move(reading);
    UIThread::switchToUiThread(std::move(deliver));
}

} // namespace

void SecuredKeyValue::init(std::string scope) {
    SecuredScope& state = SecuredScope::Instance();
    state.scope = std::move(scope);
    state.isInitialized = true;
}

bool SecuredKeyValue::isInitialized() {
    return SecuredScope::Instance().isInitialized;
}

bool SecuredKeyValue::flush() {
    return KeyValue::flush();
}

SecuredKeyValue::Slot SecuredKeyValue::slotOf(const std::string& key, const OverrideKey& overrideKey) {
    SecuredScope& state = SecuredScope::Instance();
    // The scope is part of both the name and the passphrase, so the same key leads to another
    // record once init has changed the scope. An override takes the place of the scope: key "a"
    // with scope "-" starts from "a-", and with override "x" from "ax".
    const std::string scopedKey = key + overrideKey.value_or(state.scope);
    // The suffixed text is itself the map's key, so a name is hashed once and looked up from then
    // on.
    const auto [entry, isNew] = state.names.try_emplace(scopedKey + settings().text("save.nameSuffix"));
    if (isNew) {
        entry->second = Crypto::hash64(entry->first);
    }
    return {entry->second, scopedKey + settings().text("save.passphraseSuffix")};
}

void SecuredKeyValue::writeTextLater(const std::string& key, std::function<std::string()> makeText,
                                     const OverrideKey& overrideKey) {
    // Worked out now, because the scope may change before the text is made, and the map of names
    // has no lock. The function given as makeText must own what it reads, as it may run after this
    // call has returned.
    const Slot slot = slotOf(key, overrideKey);
    KeyValue::raw().setTextLater(KeyValue::prefixed(slot.name), [slot, makeText = std::move(makeText)] {
        return Crypto::encode(makeText(), slot.passphrase);
    });
}

void SecuredKeyValue::writeAsyncJsonLater(const std::string& key, const std::optional<JSONObject>& json,
                                          const OverrideKey& overrideKey) {
    if (json) {
        // Cloned, because JSON views share their nodes with whatever the caller still holds.
        writeTextLater(
            key, [tree = json->clone()] { return tree.ToString(); }, overrideKey);
    } else {
        // Nothing to write becomes an empty text, which replaces the former record.
        writeEncodedString(key, "", overrideKey);
    }
}

void SecuredKeyValue::writeRecordLater(const std::string& key, const std::function<JSONObject()>& toJson,
                                       const OverrideKey& overrideKey) {
    // When toJson throws, no write is reached and the former record stays as it was.
    guarded([&] { writeAsyncJsonLater(key, toJson(), overrideKey); });
}

// The key, override and decoder are taken by value, since the routine goes on after its caller's
// own variables may be gone. The decoder runs on the worker, so it must not touch anything that
// belongs to the main thread.
Routine SecuredKeyValue::readOnWorker(std::string key, OverrideKey overrideKey, Decoder decode) {
    const Slot slot = slotOf(key, overrideKey);
    const std::shared_ptr<DeferredText> stored = KeyValue::raw().getText(KeyValue::prefixed(slot.name));
    if (!stored) {
        // Gives up one frame even without a record, so the caller never sees the routine end
        // within its first step.
        co_await nextFrame();
        co_return;
    }
    // Captures copies and a shared text, so the work does not depend on this routine's frame.
    CallbackVoid work = [stored, slot, decode] {
        if (const auto json = openObject(stored->get(), slot.passphrase)) {
            decode(*json);
        }
    };
    // Damage is put aside here and not in the work above, because KeyValue is for the main thread
    // only. An exception thrown by the decoder counts as damage too.
    SeparateThread::Callback onDone = [stored, slot](const std::exception_ptr& failure) {
        try {
            if (failure) {
                std::rethrow_exception(failure);
            }
        } catch (const std::exception& reason) {
            keepAside(slot.name, stored->get(), reason.what());
        }
    };
    Routine reading = SeparateThread::executeInSeparateThreadAndWait(std::move(work), std::move(onDone));
    co_await std::move(reading);
}

void SecuredKeyValue::readThen(std::string key, OverrideKey overrideKey, Decoder decode,
                               std::function<void()> deliver) {
    // Checked before the coroutine starts, so the exception reaches the caller directly.
    if (!deliver) {
        throw std::invalid_argument("Can't readAsync without callback");
    }
    EachSecond::startCoroutine(
        deliverAfter(readOnWorker(std::move(key), std::move(overrideKey), std::move(decode)), std::move(deliver)));
}

void SecuredKeyValue::readNow(const std::string& key, const OverrideKey& overrideKey, const Decoder& decode) {
    // The decoder runs inside readSlot's try block, so a record that it rejects with an exception
    // is put aside like one that cannot be opened.
    readSlot(slotOf(key, overrideKey), [&](const std::string& stored, const std::string& passphrase) {
        auto json = openObject(stored, passphrase);
        if (json) {
            decode(*json);
        }
        return json;
    });
}

std::optional<JSONObject> SecuredKeyValue::readJson(const std::string& key, const OverrideKey& overrideKey) {
    return readSlot(slotOf(key, overrideKey), openObject);
}

JSONArray SecuredKeyValue::readJsonArray(const std::string& key, const OverrideKey& overrideKey) {
    // No shape is demanded here: a valid record that is not an array gives an empty array and is
    // not put aside, unlike a wrong shape in readJson.
    return readSlot(slotOf(key, overrideKey), openRecord).toArray().value_or(JSONArray());
}

void SecuredKeyValue::writeSimpleString(const std::string& key, const std::string& value,
                                        const OverrideKey& overrideKey) {
    const Slot slot = slotOf(key, overrideKey);
    KeyValue::writeString(slot.name, Crypto::encode(value, slot.passphrase));
}

std::string SecuredKeyValue::readSimpleString(const std::string& key, const std::string& defaultValue,
                                              const OverrideKey& overrideKey) {
    const Slot slot = slotOf(key, overrideKey);
    const std::string stored = KeyValue::readString(slot.name);
    const auto text = Crypto::decode(stored, slot.passphrase);
    // These values are plain text without JSON, so a failed deciphering is the only sign of
    // damage. The check for an empty text keeps a missing record from being reported.
    if (!text && !stored.empty()) {
        keepAside(slot.name, stored, "it cannot be deciphered");
    }
    return text.value_or(defaultValue);
}

// Stores the text as given, so it must already be enciphered with this slot's passphrase, or be
// empty to clear the record.
void SecuredKeyValue::writeEncodedString(const std::string& key, std::string encoded, const OverrideKey& overrideKey) {
    KeyValue::writeString(slotOf(key, overrideKey).name, std::move(encoded));
}

std::string SecuredKeyValue::readSimpleStringEncoded(const std::string& key, const OverrideKey& overrideKey) {
    return KeyValue::readString(slotOf(key, overrideKey).name);
}

// Works on the current scope and leaves the name in the store with an empty text, which holds and
// the readers take for "no record".
void SecuredKeyValue::deleteKey(const std::string& key) {
    writeEncodedString(key, "");
}

bool SecuredKeyValue::holds(const std::string& key, const OverrideKey& overrideKey) {
    return !KeyValue::readString(slotOf(key, overrideKey).name).empty();
}

bool SecuredKeyValue::holdsRecords() {
    const std::string prefix = KeyValue::prefixed("");
    // Measured from a sample hash, so the length follows the hash in use. With the prefix "game."
    // and names of 24 characters, only keys of 29 characters would be looked at.
    const std::size_t nameSize = Crypto::hash64("").size();
    return std::ranges::any_of(KeyValue::raw().keys(), [&](const std::string& key) {
        // A record's name is a hash, which no plain key and no damaged copy looks like.
        if (!key.starts_with(prefix) || key.size() != prefix.size() + nameSize || !key.ends_with('=')) {
            return false;
        }
        // A deleted record keeps its key, so the name alone does not prove that something is
        // stored.
        const auto text = KeyValue::raw().getText(key);
        return text && !text->isEmpty();
    });
}

// For a record that opened well but whose values the caller cannot use. Only a copy is made: the
// slot keeps its text until something else is written there.
void SecuredKeyValue::setAside(const std::string& key, const OverrideKey& overrideKey) {
    const std::string name = slotOf(key, overrideKey).name;
    keepAside(name, KeyValue::readString(name), "its content makes no sense");
}

} // namespace zovav
