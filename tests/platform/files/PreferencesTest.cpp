#include "platform/files/Preferences.h"

#include "platform/files/DataFolder.h"
#include "platform/files/DiskObstruction.h"
#include "platform/files/Files.h"
#include "support/AppTest.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>

namespace zovav {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class PreferencesTest : public AppTest {
protected:
    static std::string textOf(const Preferences& preferences, std::string_view key) {
        const auto text = preferences.getText(key);
        return text ? text->get() : "(absent)";
    }

    /// Reads the file as it is now, while its owner may be writing.
    bool reachesDisk(std::string_view key) const {
        bool found = false;
        for (int attempt = 0; attempt < 3000 && !found; ++attempt) {
            std::this_thread::sleep_for(10ms);
            if (const PreferenceFile onDisk(file); onDisk.exists()) {
                try {
                    onDisk.read([&](const PreferenceFile::Row& row) { found = found || row.key == key; });
                } catch (const std::runtime_error&) {
                    // Busy: the next attempt will see it.
                }
            }
        }
        return found;
    }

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

    fs::remove_all(file.parent_path());
    preferences.setInt("second", 2);
    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(Preferences(file).getInt("first"), 1);
}

TEST_F(PreferencesTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    Preferences(file).setText("long", std::string(50'000, 'x'));
    const std::string damages[] = {readFile(file)->substr(0, 20'000), "not a database at all, however you read it"};
    for (const std::string& damaged : damages) {
        writeFileAtomically(file, damaged);
        Preferences(file).setInt("fresh", 1);
        EXPECT_EQ(takeErrors("Can't read the saved game"), 1);
        EXPECT_EQ(Preferences(file).getInt("fresh"), 1);
    }
    EXPECT_EQ(readFile(file.string() + ".damaged-1"), damages[0]);
    EXPECT_EQ(readFile(file.string() + ".damaged-2"), damages[1]);
}

TEST_F(PreferencesTest, OneProcessAtATimeHoldsTheDataFolder) {
    std::optional<DataFolder> first(std::in_place, file.parent_path());
    EXPECT_THROW(DataFolder{file.parent_path()}, DataFolderInUse);
    first.reset();
    EXPECT_NO_THROW(DataFolder{file.parent_path()});
}

} // namespace
} // namespace zovav
