/*
 * Stores each enciphered record in a file of its own, with the preference of the same slot name as
 * a fallback. Writing tries the file first and then sets the preference to match the outcome;
 * reading looks at them in the opposite order.
 */
#include "framework/storage/SecuredFiles.h"

#include "framework/storage/KeyValue.h"
#include "platform/Crypto.h"
#include "platform/Environment.h"
#include "platform/files/Files.h"

namespace zovav {

// A slash would otherwise start a subfolder. The name "a/b+c" becomes "a__b_p_c".
std::filesystem::path SecuredFiles::getFilePath(const std::string& name) {
    std::string fileName;
    for (const char character : name) {
        if (character == '/') {
            fileName += "__";
        } else if (character == '+') {
            fileName += "_p_";
        } else {
            fileName += character;
        }
    }
    return environment().dataDir / fileName;
}

void SecuredFiles::writeTextToFile(const std::string& key, const std::string& text, const OverrideKey& overrideKey) {
    const SecuredKeyValue::Slot slot = SecuredKeyValue::slotOf(key, overrideKey);
    const std::string encoded = Crypto::encode(text, slot.passphrase);
    const bool isInFile = guarded([&] {
        createPrivateFolder(environment().dataDir);
        writeFileAtomically(getFilePath(slot.name), encoded);
    });
    // Emptied only once the file is written: the other order could lose the record if the game
    // ended in between.
    KeyValue::writeString(slot.name, isInFile ? "" : encoded);
}

std::optional<std::string> SecuredFiles::readTextFromFile(const std::string& key, const OverrideKey& overrideKey) {
    const SecuredKeyValue::Slot slot = SecuredKeyValue::slotOf(key, overrideKey);
    // A successful write empties the preference, so a text there is newer than the file.
    std::string encoded = KeyValue::readString(slot.name);
    if (encoded.empty()) {
        encoded = readFile(getFilePath(slot.name)).value_or("");
    }
    return Crypto::decode(encoded, slot.passphrase);
}

void SecuredFiles::migrate(const std::string& key, const OverrideKey& overrideKey) {
    if (!readFile(getFilePath(SecuredKeyValue::slotOf(key, overrideKey).name))) {
        Log::warning("No saved data for key={}", key);
    }
    // A successful write empties the preference, so the next call finds nothing to move. After a
    // failed one the record is still there and the move is tried again.
    if (const auto json = SecuredKeyValue::readJson(key, overrideKey)) {
        Log::warning("Migrate date from player prefs={}", key);
        writeTextToFile(key, json->ToString(), overrideKey);
    }
}

} // namespace zovav
