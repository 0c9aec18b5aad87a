/*
 * Writes values and encrypted records, then reads them back after a restart, a change of device
 * identifier or deliberate damage. Plain values go through KeyValue under a prefix; records go
 * through SecuredKeyValue, whose slot name and passphrase depend on the key and the device
 * identifier. Asynchronous reads are answered only as the test runs frames, while whatIsOnDisk()
 * looks past memory at the file itself.
 */
#include "framework/core/EachSecond.h"
#include "framework/storage/KeyValue.h"
#include "framework/storage/SecuredFiles.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Crypto.h"
#include "platform/Environment.h"
#include "platform/files/Files.h"
#include "platform/files/Preferences.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

struct Wallet {
    std::int64_t coins = 0;

    // The padding makes the text several cipher blocks long, so that a test can damage an early
    // block without touching the last.
    JSONObject toJSON() const { return JSONObject().set("coins", coins).set("padding", std::string(100, '.')); }
    void fromJSON(const JSONObject& json) { coins = json.getLong("coins"); }
};

class StorageTest : public AppTest {
protected:
    StorageTest() { start(); }

    void restart() override {
        AppTest::restart();
        start();
    }

    // The constructor and restart() both come through here, so reads after a restart use the same
    // prefix and device identifier.
    static void start() {
        KeyValue::setPrefix("game");
        SecuredKeyValue::init("device-1");
    }

    /// -1 when the default came back.
    std::int64_t readCoins(const std::string& key, const SecuredKeyValue::OverrideKey& overrideKey = {}) {
        std::optional<Wallet> read;
        SecuredKeyValue::readAsyncUiThread(key, Wallet{-1}, overrideKey, [&](Wallet wallet) { read = wallet; });
        EXPECT_FALSE(read);
        // The callback writes to a local variable, so the wait has to end before this function
        // returns.
        EXPECT_TRUE(runUntil([&] { return read.has_value(); }));
        return read.value().coins;
    }

    // Opens the file anew, so values that are still only in memory do not show.
    static Preferences whatIsOnDisk() { return Preferences(environment().dataDir / "preferences.db"); }
};

TEST_F(StorageTest, ValuesKeepTheirEncodingUnderThePrefix) {
    KeyValue::writeBool("flag", true);
    KeyValue::writeLong("time", -5'000'000'000);
    KeyValue::writeString("word", "12abc");
    KeyValue::writeInt("gone", 3);
    KeyValue::deleteKey("gone");
    KeyValueReaderLong cached("cached");
    cached.setValue(0);
    restart();

    EXPECT_EQ(KeyValue::raw().getInt("game.flag"), 1);
    // A long is stored as its decimal text, a flag as the number 1.
    EXPECT_EQ(KeyValue::readString("time"), "-5000000000");
    EXPECT_EQ(KeyValueReaderLong("time").getValue(), -5'000'000'000);
    // Text that only begins with digits is not read in part; the default is returned.
    EXPECT_EQ(KeyValue::readLong("word", 7), 7);
    KeyValue::writeString("damaged", "-9223372036854775808");
    // A value beyond the supported range is brought back to its limit, not replaced by the
    // default.
    EXPECT_EQ(KeyValue::readLong("damaged"), -TimeUtilsMS::kFarthest);
    EXPECT_EQ(KeyValue::readInt("gone", 9), 9);
    // The cached reader already held 0, so setting it to 0 wrote nothing.
    EXPECT_EQ(KeyValue::readString("cached", "unwritten"), "unwritten");
}

TEST_F(StorageTest, AReadIntoAMemberFillsItOnlyFromARecordAndWhileItsOwnerLives) {
    struct Purse : Object {
        Wallet wallet{-1};
    };
    SecuredKeyValue::writeAsyncLater("wallet", Wallet{7});
    Purse filled;
    Purse untouched;
    auto gone = std::make_unique<Purse>();
    startRoutine(nullptr, SecuredKeyValue::readAsyncInto("wallet", &filled, &Purse::wallet));
    startRoutine(nullptr, SecuredKeyValue::readAsyncInto("no wallet", &untouched, &Purse::wallet));
    startRoutine(nullptr, SecuredKeyValue::readAsyncInto("wallet", gone.get(), &Purse::wallet));
    EXPECT_EQ(filled.wallet.coins, -1) << "read on a worker";
    // Frees the target while its read is still on the way; the answer must then be dropped.
    gone.reset();
    EXPECT_TRUE(runUntil([&] { return filled.wallet.coins == 7; }));
    // Gives the read without a record further frames in which it could wrongly fill its target.
    runFrames(2);
    EXPECT_EQ(untouched.wallet.coins, -1);
}

TEST_F(StorageTest, ThePauseFlushIncludesWhatLaterListenersWrite) {
    // This listener is added after start(), and what it writes must still be on disk when pause()
    // returns.
    EachSecond::Instance().signalOnPause.add(nullptr, [] {
        KeyValue::writeInt("late", 1);
        SecuredKeyValue::writeAsyncLater("wallet", Wallet{5});
    });
    EachSecond::Instance().pause();
    EXPECT_EQ(whatIsOnDisk().getInt("game.late"), 1);
    EXPECT_TRUE(whatIsOnDisk().getText("game." + SecuredKeyValue::slotOf("wallet").name));
}

TEST_F(StorageTest, TheLastWriteCalledWinsAndIsSeenAtOnce) {
    SecuredKeyValue::writeAsyncLater("wallet", Wallet{1});
    // Writing nullopt removes the record, and a read sees that even though the earlier write was
    // asynchronous.
    SecuredKeyValue::writeAsyncJsonLater("wallet", std::nullopt);
    EXPECT_EQ(readCoins("wallet"), -1);

    JSONObject shared = Wallet{2}.toJSON();
    SecuredKeyValue::writeAsyncJsonLater("wallet", shared);
    // The write has to take the content at the time of the call: this later change to the same
    // tree must not reach the record, so 2 is read.
    shared.set("coins", 3);
    EXPECT_EQ(readCoins("wallet"), 2);

    for (int coins = 1; coins <= 500; ++coins) {
        SecuredKeyValue::writeAsyncLater("wallet", Wallet{coins});
    }
    restart();
    EXPECT_EQ(SecuredKeyValue::read<Wallet>("wallet").coins, 500);
}

TEST_F(StorageTest, OnlyAnOverriddenScopeOutlivesTheDeviceIdentifier) {
    SecuredKeyValue::write("own", Wallet{1});
    SecuredKeyValue::writeArray("shared", std::vector{Wallet{2}, Wallet{3}}, "fixed");
    SecuredKeyValue::init("device-2");
    EXPECT_EQ(readCoins("own"), -1);
    // Passing the former identifier as the override key gives the same scope as before, so the
    // record is still there under its old slot.
    EXPECT_EQ(readCoins("own", "device-1"), 1);
    EXPECT_EQ(SecuredKeyValue::readArray<Wallet>("shared", "fixed").at(1).coins, 3);
}

TEST_F(StorageTest, TheOpensslToolOpensARecord) {
    SecuredKeyValue::writeAsyncLater("wallet", Wallet{42});
    ASSERT_TRUE(SecuredKeyValue::flush());
    // The slot name here and the passphrase below are spelled out and not taken from slotOf(), so
    // a change to either scheme fails this test instead of passing unnoticed.
    const auto stored = whatIsOnDisk().getText("game." + Crypto::hash64("walletdevice-1kqzmv"));
    ASSERT_TRUE(stored);
    writeFileAtomically(tempDir() / "in", stored->get());

    const std::string command = fmt::format(
        "cd '{}' && openssl enc -d -aes-256-cbc -md md5 -a -A -k walletdevice-1tbwe -in in -out out 2>/dev/null",
        tempDir().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFile(tempDir() / "out"), Wallet{42}.toJSON().ToString());
}

TEST_F(StorageTest, AnUnreadableRecordIsKeptAsideBeforeItCanBeReplaced) {
    const SecuredKeyValue::Slot slot = SecuredKeyValue::slotOf("wallet");
    std::string flipped = *Crypto::fromBase64(Crypto::encode(Wallet{7}.toJSON().ToString(), slot.passphrase));
    // The first 16 bytes hold the header and salt, as in the openssl tool's format, so index 17
    // lies in the first cipher block. In CBC mode the flip garbles that block and one bit of the
    // next, and the JSON no longer parses.
    flipped[17] ^= 1; // Far from the padding, which therefore stays sound.
    // Each entry fails at a different stage: Base64, garbled text, wrong key, a root that is no
    // object, and a field of the wrong type.
    const std::string damages[] = {"not Base64!", Crypto::toBase64(flipped), Crypto::encode("{}", "another key"),
                                   Crypto::encode("[1]", slot.passphrase),
                                   Crypto::encode(R"({"coins":[]})", slot.passphrase)};
    int number = 0;
    for (const std::string& damaged : damages) {
        SecuredKeyValue::writeEncodedString("wallet", damaged);
        EXPECT_EQ(readCoins("wallet"), -1);
        EXPECT_EQ(SecuredKeyValue::read("wallet", Wallet{-1}).coins, -1);
        SecuredKeyValue::writeAsyncLater("wallet", Wallet{0});
        restart();

        EXPECT_EQ(takeErrors("A saved record is damaged"), 2);
        // The number rises with each round, from damaged-1 to damaged-5, so a new copy does not
        // overwrite an earlier one.
        EXPECT_EQ(KeyValue::readString(fmt::format("{}.damaged-{}", slot.name, ++number)), damaged);
        EXPECT_THAT(logText(), testing::Not(testing::HasSubstr(damaged)));
    }
}

TEST_F(StorageTest, ARecordMigratesFromThePreferencesToItsFile) {
    SecuredKeyValue::write("wallet", Wallet{8});
    EXPECT_EQ(SecuredFiles::readFromFileMigrating<Wallet>("wallet").coins, 8);
    restart();
    // The migrating read above moved the record: its slot in the preferences is empty, and only
    // the file still has it.
    EXPECT_EQ(SecuredKeyValue::readSimpleStringEncoded("wallet"), "");
    EXPECT_EQ(SecuredFiles::readFromFile<Wallet>("wallet").coins, 8);
    // A slash cannot stand in a file name, so it becomes "__"; a plus becomes "_p_", and the
    // equals sign stays.
    EXPECT_EQ(SecuredFiles::getFilePath("a/b+c=").filename(), "a__b_p_c=");
}

TEST_F(StorageTest, OnlyADebugBuildShiftsTheClock) {
    // Written once and kept across both restarts, so the two passes differ only in the build flag.
    KeyValue::writeInt("debug.timeAdjustment", 5000);
    for (const bool debug : {true, false}) {
        restart();
        environment().debugBuild = debug;
        TimeUtilsMS::loadDebugExtraTime();
        EXPECT_EQ(TimeUtilsMS::Now(), kStartTime + (debug ? 5000 : 0));
    }
}

} // namespace
} // namespace zovav
