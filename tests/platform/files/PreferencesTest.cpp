#include "platform/files/Preferences.h"

#include "platform/files/DataFolder.h"
#include "platform/files/DiskObstruction.h"
#include "platform/files/Files.h"
#include "support/AppTest.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <map>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace zovav {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The writer's time, which moves only when the test moves it. A writer that waits for a time looks at it again every
/// millisecond.
class TestClock : public Preferences::Clock {
public:
    Preferences::Time now() const override { return Preferences::Time(std::chrono::nanoseconds(now_.load())); }

    void waitUntil(std::condition_variable& woken, std::unique_lock<std::mutex>& lock,
                   Preferences::Time /*deadline*/) const override {
        waiting_ = true;
        woken.wait_for(lock, 1ms);
        waiting_ = false;
        waiting_.notify_all();
    }

    void advance(std::chrono::milliseconds time) { now_ += std::chrono::nanoseconds(time).count(); }

    /// Returns once the writer waits for a time.
    void awaitWaiting() const {
        while (!waiting_) {
            std::this_thread::sleep_for(1ms);
        }
    }
    /// Returns once the writer has stopped waiting for a time. It then holds its lock until it has looked at what is
    /// pending again, so what the caller does next under that lock comes after.
    void awaitLooked() const { waiting_.wait(true); }

private:
    std::atomic<std::int64_t> now_ = 0;
    mutable std::atomic<bool> waiting_ = false;
};

class PreferencesTest : public AppTest {
protected:
    static std::string textOf(const Preferences& preferences, std::string_view key) {
        const auto text = preferences.getText(key);
        return text ? text->get() : "(absent)";
    }

    /// Reads the file as it is now, while its owner may be writing, until the key is there, or holds `value`.
    bool reachesDisk(std::string_view key, std::optional<std::int32_t> value = std::nullopt) const {
        bool found = false;
        for (int attempt = 0; attempt < 3000 && !found; ++attempt) {
            std::this_thread::sleep_for(10ms);
            if (const PreferenceFile onDisk(file); onDisk.exists()) {
                try {
                    onDisk.read([&](const PreferenceFile::Row& row) {
                        found = found || (row.key == key && (!value || row.value == PreferenceFile::Value(*value)));
                    });
                } catch (const std::runtime_error&) {
                    // Busy: the next attempt will see it.
                }
            }
        }
        return found;
    }

    /// A writer on the test's clock, with a first value on disk.
    Preferences& startOnTestClock() {
        preferences.emplace(file, Preferences::TroubleListener(), Preferences::DamageListener(),
                            Preferences::OpeningListener(), clock);
        preferences->setInt("coins", 1);
        EXPECT_TRUE(preferences->flush());
        return *preferences;
    }

    const std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    std::optional<Preferences> preferences;

    const fs::path file = tempDir() / "save" / "preferences.db";
};

TEST_F(PreferencesTest, KeepsTheLastValuesInAnOwnerOnlyFile) {
    const std::string awkward("it's \"text\"; \0 and more", 23);
    {
        Preferences preferences(file);
        preferences.setInt("gone", 1);
        ASSERT_TRUE(preferences.flush());
        preferences.remove("gone");
        preferences.setText("awkward", awkward);
        preferences.setText("digits", "007");
        preferences.setText("empty", "");
        for (int value = 1; value <= 1000; ++value) {
            preferences.setInt("counter", value);
        }
    }
    const Preferences reopened(file);
    EXPECT_EQ(reopened.getInt("counter"), 1000);
    EXPECT_EQ(reopened.getInt("gone"), std::nullopt);
    EXPECT_EQ(reopened.getInt("digits"), std::nullopt);
    EXPECT_EQ(textOf(reopened, "digits"), "007");
    EXPECT_EQ(textOf(reopened, "empty"), "");
    EXPECT_EQ(textOf(reopened, "awkward"), awkward);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, WritesBehindByItselfAndMakesOnlyTheLastTextOffTheMainThread) {
    std::vector<std::thread::id> makers;
    {
        Preferences preferences(file);
        preferences.beginTransaction();
        for (int version = 0; version < 50; ++version) {
            preferences.setTextLater("queue", [&makers] {
                makers.push_back(std::this_thread::get_id());
                return "made";
            });
        }
        EXPECT_FALSE(preferences.flush());
        preferences.endTransaction();
        ASSERT_TRUE(reachesDisk("queue"));
    }
    EXPECT_THAT(makers, testing::ElementsAre(testing::Ne(std::this_thread::get_id())));
}

// No more of the writer's time passes than is said below: what it has not written by then, it would write late.
TEST_F(PreferencesTest, AChangeHeldBackByATransactionIsWrittenAsSoonAsItEnds) {
    Preferences& store = startOnTestClock();
    store.setInt("coins", 2);
    clock->awaitWaiting();
    store.beginTransaction();
    // From here on the writer cannot wait for a time again: it finds the transaction open and waits for its end.
    clock->awaitLooked();
    clock->advance(950ms);
    store.endTransaction();
    EXPECT_TRUE(reachesDisk("coins", 2));
}

// A store that is busy holds a write up for a second; here the write is held up until the test lets it go, so that
// no busy wait can run out under load. Whoever writes, the writer or a flush of another thread, what was changed
// meanwhile has waited long enough once it ends.
TEST_F(PreferencesTest, AChangeMadeWhileAWriteIsHeldUpIsWrittenRightAfterIt) {
    for (const bool byFlush : {false, true}) {
        SCOPED_TRACE(byFlush ? "a flush of another thread" : "the writer");
        preferences.reset();
        fs::remove_all(file.parent_path());
        Preferences& store = startOnTestClock();
        std::promise<void> writing;
        std::promise<void> letGo;
        store.setTextLater("queue", [&writing, heldUp = letGo.get_future().share()] {
            writing.set_value();
            heldUp.wait();
            return "the last batch";
        });
        std::future<bool> flushing;
        if (byFlush) {
            flushing = std::async(std::launch::async, [&store] { return store.flush(); });
        } else {
            clock->advance(300ms);
        }
        writing.get_future().wait();
        store.setInt("coins", 2);
        clock->advance(600ms);
        letGo.set_value();
        if (flushing.valid()) {
            EXPECT_TRUE(flushing.get());
        }
        EXPECT_TRUE(reachesDisk("queue"));
        EXPECT_TRUE(reachesDisk("coins", 2));
    }
}

TEST_F(PreferencesTest, ADiskThatTakesWritesAgainIsWrittenToWithinASecondHoweverOftenItFailed) {
    Preferences& store = startOnTestClock();
    {
        const DiskObstruction full(DiskObstruction::Kind::Full, file.parent_path());
        store.setText("large", std::string(10'000, 'x'));
        // A flush on every frame for a second, as a batch that waits for its save once made, and the writer's own.
        for (int frame = 0; frame < 60; ++frame) {
            EXPECT_FALSE(store.flush());
            clock->advance(17ms);
        }
        for (int second = 0; second < 10; ++second) {
            store.setInt("coins", second);
            clock->advance(1000ms);
        }
        // The writer has tried what was due and waits for its next try: no try that began on the full disk can end
        // after the clock moves on below.
        clock->awaitLooked();
        clock->awaitWaiting();
    }
    EXPECT_EQ(takeErrors("Can't save the game"), 1);
    clock->advance(999ms);
    EXPECT_TRUE(reachesDisk("coins", 9));
}

// As a batch waits for its save: a write that failed before it was asked for says nothing of the disk as it is now.
TEST_F(PreferencesTest, AWaitForTheDiskIsAnsweredByAWriteBegunAfterIt) {
    Preferences& store = startOnTestClock();
    {
        const DiskObstruction full(DiskObstruction::Kind::Full, file.parent_path());
        store.setText("large", std::string(10'000, 'x'));
        EXPECT_FALSE(store.flush());
        std::future<Preferences::Progress> waiting = std::async(
            std::launch::async, [&store, ticket = store.writeSoon()] { return store.awaitProgress(ticket); });
        clock->advance(500ms);
        EXPECT_EQ(waiting.get(), Preferences::Progress::Failed);
    }
    EXPECT_EQ(takeErrors("Can't save the game"), 1);
    std::future<Preferences::Progress> waiting =
        std::async(std::launch::async, [&store, ticket = store.writeSoon()] { return store.awaitProgress(ticket); });
    clock->advance(500ms);
    EXPECT_EQ(waiting.get(), Preferences::Progress::Written);
    EXPECT_TRUE(reachesDisk("large"));
}

TEST_F(PreferencesTest, AKillDuringFlushesLeavesAWholeState) {
    int lastSeen = 0;
    for (int round = 0; round < 25; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences preferences(file);
            for (int step = preferences.getInt("step").value_or(0) + 1;; ++step) {
                preferences.beginTransaction();
                preferences.setInt("step", step);
                preferences.setText("twin", std::to_string(step) + std::string(100'000, ' '));
                preferences.endTransaction();
                // The first rounds are killed before anything has been written at all.
                if (round > 4) {
                    preferences.flush();
                }
                close(std::exchange(started[1], -1));
                preferences.flush();
            }
        }
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(round * 370us);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Preferences reopened(file);
        const int step = reopened.getInt("step").value_or(0);
        EXPECT_EQ(std::atoi(textOf(reopened, "twin").c_str()), step);
        EXPECT_GE(step, round > 4 ? lastSeen + 1 : lastSeen);
        lastSeen = step;
    }
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndSavingResumes) {
    Preferences preferences(file);
    preferences.setInt("coins", 1);
    ASSERT_TRUE(preferences.flush());

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit full{fs::file_size(file), unlimited.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    preferences.setText("large", std::string(200'000, 'x'));
    preferences.setInt("coins", 2);
    const bool savedFirst = preferences.flush();
    preferences.setInt("coins", 3);
    const bool savedSecond = preferences.flush();
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(savedFirst || savedSecond);
    EXPECT_EQ(takeErrors("Can't save the game"), 1);
    ASSERT_TRUE(reachesDisk("large"));
    EXPECT_EQ(Preferences(file).getInt("coins"), 3);
}

TEST_F(PreferencesTest, AFolderThatTakesNoWritesIsReportedOnceAndTheWriterResumesByItself) {
    const PermissionsObeyed obeyed;
    std::mutex mutex;
    std::vector<bool> reports;
    const auto reported = [&] {
        const std::lock_guard lock(mutex);
        return reports;
    };
    std::optional<Preferences> preferences(std::in_place, file, [&](bool works) {
        const std::lock_guard lock(mutex);
        reports.push_back(works);
    });
    int coins = 1;
    preferences->setInt("coins", coins);
    ASSERT_TRUE(preferences->flush());

    for (const auto kind : {DiskObstruction::Kind::ReadOnly, DiskObstruction::Kind::Full}) {
        const std::string key = kind == DiskObstruction::Kind::Full ? "full" : "read-only";
        {
            const DiskObstruction obstruction(kind, file.parent_path());
            preferences->setText(key, std::string(10'000, 'x'));
            preferences->setInt("coins", ++coins);
            for (int attempt = 0; attempt < 3000 && reported().size() % 2 == 0; ++attempt) {
                std::this_thread::sleep_for(10ms);
            }
            EXPECT_FALSE(preferences->flush());
        }
        ASSERT_TRUE(reachesDisk(key));
        EXPECT_TRUE(preferences->flush()); // Waits for the writer to have told.
    }
    preferences.reset();

    EXPECT_EQ(takeErrors("Can't save the game"), 2);
    EXPECT_THAT(reports, testing::ElementsAre(false, true, false, true));
    const Preferences reopened(file);
    EXPECT_EQ(reopened.getInt("coins"), 3);
    EXPECT_EQ(textOf(reopened, "read-only").size(), 10'000);
}

TEST_F(PreferencesTest, AFolderThatIsMissingOrComesBackGetsEverything) {
    std::ofstream(file.parent_path()) << "a file in the folder's place";
    Preferences preferences(file);
    preferences.setInt("first", 1);
    EXPECT_FALSE(preferences.flush());
    EXPECT_EQ(takeErrors("Can't save the game"), 1);
    fs::remove(file.parent_path());
    EXPECT_TRUE(preferences.flush());

    // The writer is still gathering the change that the flush wrote, and must not bring the folder back for it.
    preferences.setInt("second", 2);
    EXPECT_TRUE(preferences.flush());
    fs::remove_all(file.parent_path());
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(fs::exists(file.parent_path()));

    preferences.setInt("third", 3);
    EXPECT_TRUE(preferences.flush());
    const Preferences reopened(file);
    EXPECT_EQ(reopened.getInt("first"), 1);
    EXPECT_EQ(reopened.getInt("third"), 3);
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    Preferences(file).setText("long", std::string(50'000, 'x'));
    const std::string damages[] = {readFile(file)->substr(0, 20'000), "not a database at all, however you read it"};
    std::vector<fs::path> copies;
    for (const std::string& damaged : damages) {
        writeFileAtomically(file, damaged);
        Preferences(file, {}, [&](const fs::path& copy) { copies.push_back(copy); }).setInt("fresh", 1);
        EXPECT_EQ(takeErrors("Can't read the saved game"), 1);
        EXPECT_EQ(Preferences(file).getInt("fresh"), 1);
    }
    EXPECT_THAT(copies, testing::ElementsAre(file.string() + ".damaged-1", file.string() + ".damaged-2"));
    EXPECT_EQ(readFile(copies[0]), damages[0]);
    EXPECT_EQ(readFile(copies[1]), damages[1]);

    // A file that reads well can be found unusable by its owner.
    Preferences preferences(file);
    preferences.setAside("its owner says so");
    EXPECT_EQ(takeErrors("its owner says so"), 1);
    EXPECT_EQ(preferences.getInt("fresh"), std::nullopt);
    preferences.setInt("new", 1);
    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(Preferences(file.string() + ".damaged-3").getInt("fresh"), 1);
    EXPECT_EQ(Preferences(file).getInt("fresh"), std::nullopt);
}

TEST_F(PreferencesTest, ASaveCutShortByAnyAmountIsSetAsideAndNoValueChanges) {
    std::map<std::string, std::string> written;
    for (int key = 0; key < 40; ++key) {
        written["key." + std::to_string(key)] = std::string(150, static_cast<char>('a' + key % 26));
    }
    written["last"] = "1700000000000";
    {
        Preferences preferences(file);
        for (const auto& [key, text] : written) {
            preferences.setText(key, text);
        }
    }
    const std::string whole = *readFile(file);
    const std::size_t pageSize = (static_cast<unsigned char>(whole[16]) << 8) | static_cast<unsigned char>(whole[17]);
    // Each row's page, found by its bytes: its key and its text, side by side.
    std::map<std::string, std::size_t> pageOf;
    for (const auto& [key, text] : written) {
        const std::size_t at = whole.find(key + text);
        ASSERT_NE(at, std::string::npos) << key;
        ASSERT_EQ(at, whole.rfind(key + text)) << key;
        pageOf[key] = at / pageSize;
    }
    // A cut of a few bytes leaves zeros where the last page's final row was, which pass SQLite's own checks; one of a
    // whole page makes SQLite refuse the file; one that leaves less than the first page, its header perhaps, leaves no
    // row at all.
    for (const std::size_t cut : {std::size_t{1}, std::size_t{13}, std::size_t{14}, std::size_t{512}, std::size_t{4096},
                                  std::size_t{4097}, whole.size() - pageSize + 1, whole.size() - 100}) {
        SCOPED_TRACE(cut);
        const std::string shortened = whole.substr(0, whole.size() - cut);
        const std::size_t wholePages = shortened.size() / pageSize;
        // Within the last page, some rows still lie on the pages before it.
        if (cut <= pageSize) {
            ASSERT_TRUE(std::ranges::any_of(pageOf, [&](const auto& row) { return row.second < wholePages; }));
        }
        writeFileAtomically(file, shortened);
        std::vector<fs::path> copies;
        Preferences(file, {}, [&](const fs::path& copy) { copies.push_back(copy); }).setInt("fresh", 1);
        EXPECT_EQ(takeErrors("Can't read the saved game"), 1);
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_EQ(readFile(copies[0]), shortened);
        fs::remove(copies[0]);

        const Preferences salvaged(file);
        EXPECT_EQ(salvaged.getInt("fresh"), 1);
        // The rows of the whole pages are kept as they were; those of the page that the cut reached are not trusted.
        for (const auto& [key, text] : written) {
            EXPECT_EQ(textOf(salvaged, key), pageOf[key] < wholePages ? text : "(absent)") << key;
        }
    }
}

/// Ways in which a sound save cannot be opened for a while.
enum class Obstacle { Locked, Unreadable, ReadOnlyWithJournal };

/// Makes the obstacle real, and takes it away again.
class Obstruction {
public:
    Obstruction(Obstacle obstacle, const fs::path& file) : file_(file) {
        switch (obstacle) {
            case Obstacle::Locked: lockInAnotherProcess(); break;
            case Obstacle::Unreadable: fs::permissions(file, fs::perms::none); break;
            case Obstacle::ReadOnlyWithJournal:
                leaveHotJournal();
                readOnly_.emplace(DiskObstruction::Kind::ReadOnly, file.parent_path());
                break;
        }
    }

    ~Obstruction() {
        if (holder_ > 0) {
            kill(holder_, SIGKILL);
            waitpid(holder_, nullptr, 0);
        }
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    }

    Obstruction(const Obstruction&) = delete;
    Obstruction& operator=(const Obstruction&) = delete;

private:
    /// Another program that reads the file and holds on to it.
    void lockInAnotherProcess() {
        int locked[2];
        ASSERT_EQ(pipe(locked), 0);
        holder_ = fork();
        if (holder_ == 0) {
            sqlite3* connection = nullptr;
            sqlite3_open_v2(file_.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
            if (sqlite3_exec(connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) {
                close(locked[1]);
            }
            pause();
        }
        close(locked[1]);
        char nothing = 0;
        ASSERT_EQ(read(locked[0], &nothing, 1), 0);
        close(locked[0]);
    }

    /// What a kill in the middle of a large transaction leaves: changed pages in the file, and the journal to undo
    /// them.
    void leaveHotJournal() {
        const pid_t writer = fork();
        if (writer == 0) {
            sqlite3* connection = nullptr;
            sqlite3_open_v2(file_.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(connection,
                         "PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < 2000) INSERT INTO preferences SELECT 'k' || i, randomblob(200) FROM n",
                         nullptr, nullptr, nullptr);
            _exit(0);
        }
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(fs::exists(file_.string() + "-journal"));
    }

    fs::path file_;
    pid_t holder_ = 0;
    std::optional<DiskObstruction> readOnly_;
};

class PreferencesObstacleTest : public PreferencesTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(PreferencesObstacleTest, ASaveThatCannotBeOpenedIsHeldBackAsItIsUntilItOpensAgain) {
    Preferences(file).setInt("coins", 7);
    const std::string sound = readFile(file).value();
    {
        const PermissionsObeyed obeyed;
        std::optional<Obstruction> obstruction(std::in_place, GetParam(), file);
        std::atomic<int> opened = 0;
        std::vector<fs::path> copies;
        std::optional<Preferences> preferences(
            std::in_place, file, Preferences::TroubleListener(), [&](const fs::path& copy) { copies.push_back(copy); },
            [&] { ++opened; });
        EXPECT_TRUE(preferences->isHeldBack());
        EXPECT_EQ(takeErrors("Can't open the saved game"), 1);
        EXPECT_EQ(preferences->getInt("coins"), std::nullopt);
        preferences->setInt("coins", 1);
        preferences->setAside("nothing may replace it");
        EXPECT_FALSE(preferences->flush());
        std::this_thread::sleep_for(1200ms);
        EXPECT_EQ(opened, 0) << "it is tried again, and still does not open";

        obstruction.reset();
        for (int attempt = 0; attempt < 3000 && opened == 0; ++attempt) {
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(preferences->isHeldBack()) << "this run holds another game";
        EXPECT_FALSE(preferences->flush());
        preferences.reset();
        EXPECT_THAT(copies, testing::IsEmpty());
    }
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("damaged")));
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
        EXPECT_THAT(entry.path().string(), testing::StartsWith(file.string()));
        EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr("damaged")));
    }
    EXPECT_EQ(Preferences(file).getInt("coins"), 7);
    if (GetParam() != Obstacle::ReadOnlyWithJournal) {
        EXPECT_EQ(readFile(file), sound);
    }
}

std::string nameOf(const testing::TestParamInfo<Obstacle>& info) {
    constexpr const char* names[] = {"Locked", "Unreadable", "ReadOnlyWithJournal"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, PreferencesObstacleTest,
                         testing::Values(Obstacle::Locked, Obstacle::Unreadable, Obstacle::ReadOnlyWithJournal),
                         nameOf);

TEST_F(PreferencesTest, OneProcessAtATimeHoldsTheDataFolder) {
    std::optional<DataFolder> first(std::in_place, file.parent_path());
    EXPECT_THROW(DataFolder{file.parent_path()}, DataFolderInUse);
    first.reset();
    EXPECT_NO_THROW(DataFolder{file.parent_path()});
}

} // namespace
} // namespace zovav
