// Damaged saves, saves that cannot be opened, damaged settings, and a data folder that takes no writes.

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiUserId.h"
#include "backend/client/OfflineCopy.h"
#include "framework/storage/KeyValue.h"
#include "framework/storage/SecuredKeyValue.h"
#include "platform/Crypto.h"
#include "platform/Environment.h"
#include "platform/Settings.h"
#include "platform/files/Files.h"
#include "platform/files/PreferenceFile.h"
#include "soak/Mutator.h"
#include "soak/RandomPlayer.h"

namespace zovav {
namespace {

namespace fs = std::filesystem;

using Rows = std::map<std::string, std::variant<std::int32_t, std::string>>;

// The queue has no entry here because its slot needs a scope as well. The player's offline copy
// must stay first: findRecords() puts these after the queue, and damageRecords() takes the first
// two slots as the ones that hold progress.
constexpr const char* kRecordKeys[] = {
    OfflineCopy::STORAGE_PLAYER, "requests.history",      "analytics.stats", "analytics.stats.forlevels",
    "analytics.stats.user",      "analytics.stats.level", "pricelist",       "AbTest::active"};

fs::path saveFile() {
    return environment().dataDir / "preferences.db";
}

/// Nothing when the file is damaged.
std::optional<Rows> readRows(const fs::path& file) {
    Rows rows;
    try {
        // The text arrives as a view, so key and text are copied into strings that the map owns.
        PreferenceFile(file).read([&rows](const PreferenceFile::Row& row) {
            if (const auto* number = std::get_if<std::int32_t>(&row.value)) {
                rows[std::string(row.key)] = *number;
            } else {
                rows[std::string(row.key)] = std::string(std::get<std::string_view>(row.value));
            }
        });
    } catch (const std::runtime_error&) {
        // Rows read before the failure are dropped too, so a caller gets the whole file or
        // nothing. Exceptions of other kinds pass through.
        return std::nullopt;
    }
    return rows;
}

// Goes straight to the file and past KeyValue, so the callers use it only after driver.quit() and
// before the game starts again.
void writeRow(const std::string& key, PreferenceFile::Value value) {
    PreferenceFile(saveFile()).write(std::array{PreferenceFile::Row{key, value}});
}

/// The running game's records. The queue and the offline copy come first.
std::vector<SecuredKeyValue::Slot> findRecords() {
    std::vector slots{SecuredKeyValue::slotOf(ApiPendingActions::storageKey(), ApiPendingActions::storageScope())};
    for (const char* key : kRecordKeys) {
        slots.push_back(SecuredKeyValue::slotOf(key));
    }
    // The file's keys carry the prefix, and damageRecords() looks these names up among the rows as
    // they were read. The passphrase stays as slotOf() gave it.
    for (SecuredKeyValue::Slot& slot : slots) {
        slot.name = KeyValue::prefixed(slot.name);
    }
    return slots;
}

/// What a mutation made unreadable, and must therefore still be on disk after the game has run.
struct Wreckage {
    std::optional<std::string> file;
    std::vector<std::string> records;
};

// Writes mutated bytes over the whole save. The result names them only if they are not empty and
// can no longer be read; a mutation that leaves a readable file demands nothing of the game.
Wreckage damageFile(Round& round) {
    const std::string bytes = Mutator::mutateBytes(readFile(saveFile()).value(), round.random);
    writeFileAtomically(saveFile(), bytes);
    round.count("mutated save files");
    return {.file = bytes.empty() || readRows(saveFile()) ? std::nullopt : std::optional(bytes)};
}

// Returns no wreckage, since the game is free to replace an odd plain value.
void damagePlainValues(Round& round, const Rows& rows) {
    for (const auto& [key, value] : rows) {
        const auto* text = std::get_if<std::string>(&value);
        // The long texts are enciphered records.
        if ((text && text->size() > 40) || !round.random.chance(0.25f)) {
            continue;
        }
        const JSONType odd = Mutator::oddValue(round.random);
        // A number is only ever replaced by a number. Of the chosen texts, 63 in 100 become an odd
        // value in print (0.9 * 0.7), 27 get mutated bytes, and 10 turn into a number, so that the
        // game also meets a row of the wrong type.
        if (text && round.random.chance(0.9f)) {
            writeRow(key, round.random.chance(0.7f) ? odd.ToString() : Mutator::mutateBytes(*text, round.random));
        } else {
            writeRow(key, odd.toInt());
        }
        round.count("mutated saved values");
    }
}

Wreckage damageRecords(Round& round, const Rows& rows, const std::vector<SecuredKeyValue::Slot>& slots) {
    Wreckage wreckage;
    for (int index = 0; const auto& [name, passphrase] : slots) {
        // Counts every slot, also those skipped below, so the first two are the queue and the
        // offline copy whether or not they are in the save.
        const bool holdsProgress = index++ < 2;
        const auto* stored = rows.contains(name) ? std::get_if<std::string>(&rows.at(name)) : nullptr;
        // A record that is absent, stored as a number or not decodable to begin with stays as it
        // is: there would be nothing sound to damage.
        const auto plain = stored ? Crypto::decode(*stored, passphrase) : std::nullopt;
        if (!plain || !round.random.chance(0.6f)) {
            continue;
        }
        // One in four has its stored bytes mutated, which mostly tests the decoding. The others
        // are mutated as text and enciphered again with the right passphrase, so they open and the
        // damage reaches the code that reads the content.
        const std::string damaged =
            round.random.chance(0.25f)
                ? Mutator::mutateBytes(*stored, round.random)
                : Crypto::encode(Mutator::mutateText(JSONObject(*plain), round.random), passphrase);
        writeRow(name, damaged);
        round.count("mutated saved records");
        const auto opened = Crypto::decode(damaged, passphrase);
        // Only a record of progress must be kept, and only when it does not open, or opens to text
        // that is not JSON. Content that still parses, however odd, is the game's to use and
        // overwrite, and an empty record has nothing to keep.
        if (holdsProgress && !damaged.empty() && (!opened || (!opened->empty() && !JSONType::parse(*opened)))) {
            wreckage.records.push_back(damaged);
        }
    }
    return wreckage;
}

void requireKept(Round& round, const Wreckage& wreckage) {
    if (wreckage.file) {
        const fs::directory_iterator files(environment().dataDir);
        // Compares whole contents, so the game may keep the damaged file under any name in the
        // data folder.
        const auto holdsIt = [&](const fs::directory_entry& file) { return readFile(file) == wreckage.file; };
        require(std::any_of(begin(files), end(files), holdsIt), "the damaged save file is gone");
        round.count("damaged saves found kept");
    }
    // Holds after every attempt, whatever was damaged: the game must leave a readable save behind.
    const std::optional<Rows> rows = readRows(saveFile());
    require(rows.has_value(), "the game left a save that cannot be read");
    for (const std::string& record : wreckage.records) {
        // Looks at the values alone, so a damaged record may have moved to another key.
        const auto holdsIt = [&](const Rows::value_type& row) { return row.second == Rows::mapped_type(record); };
        require(std::ranges::any_of(*rows, holdsIt), "a damaged record is gone");
        round.count("damaged saves found kept");
    }
}

// Returns only the changed lines, about three in ten of the default settings. Comments and lines
// without an equals sign are passed over.
std::string mutateSettings(Round& round) {
    std::istringstream defaults(readFile(round.sourceDir / "content/settings.conf").value());
    std::string text;
    for (std::string line; std::getline(defaults, line);) {
        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == line.npos || !round.random.chance(0.3f)) {
            continue;
        }
        const JSONType odd = Mutator::oddValue(round.random);
        // Half the time the whole line is mutated, its name and equals sign included. Otherwise
        // the name survives and only the value is replaced: "a.b = 1" has its equals sign at 4, so
        // "a.b =" is kept and the odd value follows.
        text += round.random.chance(0.5f) ? Mutator::mutateBytes(line, round.random)
                                          : line.substr(0, equals + 1) + odd.toText().value_or(odd.ToString());
        text += '\n';
        round.count("mutated settings");
    }
    return text;
}

} // namespace

void runSavesRound(Round& round) {
    round.isVeteran = true;
    Driver driver(round.drawDriverOptions(), round.camera);
    round.preparePlayer(driver);
    RandomPlayer player(round, driver);
    player.play(40);
    driver.run("restart\nwait-loaded\ngive coins 5");
    const std::vector<SecuredKeyValue::Slot> slots = findRecords();
    driver.quit();
    // Read after quitting, when the game no longer writes. Each attempt starts again from these
    // bytes, and the rows match them.
    const std::string sound = readFile(saveFile()).value();
    const Rows rows = readRows(saveFile()).value();

    driver.allowError("");
    for (int attempt = 0; attempt < round.steps(8); ++attempt) {
        writeFileAtomically(saveFile(), sound);
        Wreckage wreckage;
        // The default takes the remaining draws, so records are damaged more often than the file
        // or the plain values.
        switch (round.random.range(0, 4)) {
            case 0: wreckage = damageFile(round); break;
            case 1: damagePlainValues(round, rows); break;
            default: wreckage = damageRecords(round, rows, slots);
        }
        // Drops earlier errors, so that the check at the end of the attempt sees only what this
        // damage caused.
        driver.takeErrors();
        player.returnToHub();
        player.play(15);
        driver.quit();
        requireKept(round, wreckage);
        require(!wreckage.file || !driver.takeErrors().empty(), "a damaged save was not reported");
    }
    driver.finish();
}

// Tries a save that is locked, unreadable, or opened with the wrong device id. In the first two
// cases the file is sound and must come through untouched; in the third the game must set it aside
// and take another id.
void runOpeningRound(Round& round) {
    round.isVeteran = true;
    Driver driver(round.drawDriverOptions(), round.camera);
    round.preparePlayer(driver);
    RandomPlayer player(round, driver);
    player.play(30);
    driver.run("restart\nwait-loaded");
    driver.allowError("Can't open the saved game");
    driver.allowError("Can't use the saved game");
    for (int attempt = 0; attempt < round.steps(4); ++attempt) {
        // Taken while the game still runs, since the next lines quit it. Each attempt compares
        // with its own start, not with the round's.
        const JSONObject before = Api::Instance().currentPlayer().toJSON();
        const std::string id = ApiUserId::getUserDeviceId();
        const std::string idKey = KeyValue::prefixed("UID4");
        driver.quit();
        driver.takeErrors();
        const std::string sound = readFile(saveFile()).value();
        enum class Trouble { Locked, Unreadable, ChangedId };
        const Trouble trouble = round.random.pick(std::array{Trouble::Locked, Trouble::Unreadable, Trouble::ChangedId});
        if (trouble == Trouble::ChangedId) {
            // One character of the device id, as a flipped bit would change it.
            std::string changed = id;
            // Flips the lowest bit of the middle character and keeps the length: "abcd" becomes
            // "abbd".
            changed[changed.size() / 2] ^= 1;
            writeRow(idKey, changed);
            player.returnToHub();
            require(ApiUserId::getUserDeviceId() != changed, "a device id that opens no record was kept");
            require(!driver.takeErrors().empty(), "a changed device id was not reported");
            player.play(10);
            driver.quit();
            const auto holdsIt = [&](const fs::directory_entry& file) {
                // Only a copy set aside under the save's own name counts, and it must still hold
                // the changed id, which shows that it was taken before the game replaced the id.
                const auto kept = file.path().string().starts_with(saveFile().string() + ".damaged-")
                                      ? readRows(file.path())
                                      : std::nullopt;
                return kept && kept->contains(idKey) && kept->at(idKey) == Rows::mapped_type(changed);
            };
            const fs::directory_iterator files(environment().dataDir);
            require(std::any_of(begin(files), end(files), holdsIt), "the save with a changed device id was not kept");
            round.count("changed device ids");
            driver.run("restart\nwait-loaded");
            // The checks below compare progress, which a player with a new id does not have. The
            // next attempt goes on from this player.
            continue;
        }
        driver.obstructDisk(trouble == Trouble::Locked ? DiskObstruction::Kind::Locked
                                                       : DiskObstruction::Kind::Unreadable);
        player.returnToHub();
        require(KeyValue::isSaveHeldBack(), "a save that cannot be opened is played as if it were new");
        require(!Api::Instance().isOnline(), "a save that cannot be opened logged in as a new player");
        require(!driver.takeErrors().empty(), "a save that cannot be opened was not reported");
        player.play(10);
        driver.quit();
        // Lifted before the comparison, which has to read the file itself.
        driver.obstructDisk(std::nullopt);
        // Byte for byte, so nothing played in the meantime may have reached the file.
        require(readFile(saveFile()) == sound, "a save that could not be opened was changed");
        driver.run("restart\nwait-loaded");
        const JSONObject after = Api::Instance().currentPlayer().toJSON();
        for (const char* key : {"level", "coins", "crystals"}) {
            require(after.get(key)->ToString() == before.get(key)->ToString(), "\"{}\" was lost", key);
        }
        round.count(trouble == Trouble::Locked ? "locked saves" : "unreadable saves");
    }
    driver.finish();
}

void runSettingsRound(Round& round) {
    Driver driver(round.drawDriverOptions(), round.camera);
    round.preparePlayer(driver);
    driver.allowError("");
    RandomPlayer player(round, driver);
    // A copy, because overrideFrom() changes the shared settings in place. Without putting it back
    // after each attempt, the mutations would pile up, as each file names only some of the
    // settings.
    const Settings sound = settings();
    createPrivateFolder(environment().configDir);
    for (int attempt = 0; attempt < round.steps(5); ++attempt) {
        writeFileAtomically(Settings::userFile(), mutateSettings(round));
        settings().overrideFrom(Settings::userFile());
        player.returnToHub();
        player.play(20);
        driver.quit();
        settings() = sound;
    }
    driver.finish();
}

void runDiskRound(Round& round) {
    round.isOnline = false;
    Driver driver(round.drawDriverOptions(), round.camera);
    round.preparePlayer(driver);
    // A veteran has been prepared from the same profile; run twice, it would meet a player who is past its start.
    if (!round.isVeteran) {
        driver.run("profile regular");
    }
    driver.allowError("Can't save");
    RandomPlayer player(round, driver);
    // A restart while the folder takes no writes would load the older save and drop the progress
    // that this round expects to be saved later.
    player.restarts = false;
    for (const bool isFull : {true, false}) {
        // Half the time the game is down when the obstruction comes, so it also has to start under
        // it.
        if (round.random.chance(0.5f)) {
            driver.quit();
        }
        driver.obstructDisk(isFull ? DiskObstruction::Kind::Full : DiskObstruction::Kind::ReadOnly);
        // Gives the flush below something to write, so that its failure proves the obstruction.
        driver.run("give crystals 1");
        require(!KeyValue::flush(), "the obstruction does not work");
        player.play(round.steps(60));
        player.returnToHub();
        require(!driver.takeErrors().empty(), "a save that failed was not reported");
        driver.obstructDisk(std::nullopt);
        // Read from the running game once writes work again. The restart that follows has to save
        // this and load it back, without any further play to prompt it.
        const JSONObject before = Api::Instance().currentPlayer().toJSON();
        driver.run("restart\nwait-loaded");
        const JSONObject after = Api::Instance().currentPlayer().toJSON();
        for (const char* key : {"level", "coins", "crystals"}) {
            require(after.get(key)->ToString() == before.get(key)->ToString(), "\"{}\" was not saved afterwards", key);
        }
        round.count(isFull ? "full folders" : "read-only folders");
    }
    driver.finish();
}

} // namespace zovav
