/*
 * Starts the built game as a child process and judges it from outside, by its exit code, its
 * printed text and the files it leaves. Each launch() points the child's settings, data and output
 * into the test's temporary folder, so output() and hasSave() read what that child wrote there.
 * Every child must be waited for through one of the exit code helpers, which also reap it. Tests
 * that launch more than once clear the data folder first, since a save from an earlier run would
 * look like a new one.
 */
#include <fstream>
#include <sstream>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Environment.h"
#include "platform/files/DataFolder.h"
#include "support/AppTest.h"
#include "support/DamagedResources.h"

namespace zovav {
namespace {

using testing::HasSubstr;

/// Runs the real program.
class ProgramTest : public AppTest {
protected:
    // The link leads to the running test binary, so the game must be built into the same folder as
    // the tests.
    static std::filesystem::path builtProgram() {
        return std::filesystem::read_symlink("/proc/self/exe").replace_filename("zovav");
    }

    // The variables stand straight after env, so they may be assignments or options such as "-u
    // DISPLAY". Through exec the shell becomes the game, which makes the returned pid the game's
    // own: a signal sent to it reaches the game, and its exit status is the game's.
    pid_t launch(const std::string& variables = "", const std::filesystem::path& program = builtProgram(),
                 const std::string& options = "") {
        const std::string command = fmt::format("cd / && exec env {0} XDG_CONFIG_HOME='{2}' '{1}' --size 640x360 "
                                                "--data-dir '{2}/data' {3} </dev/null >'{2}/out' 2>&1",
                                                variables, program.string(), tempDir().string(), options);
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            // Reached only if the shell can't be started. The child is a copy of the test process,
            // and a plain exit would run the test's own exit handlers and flush its buffers a
            // second time.
            _exit(127);
        }
        return child;
    }

    // Blocks until the child ends. A child ended by a signal has no exit code and gives -1, so an
    // expected 0 also proves that the game handled the signal itself.
    static int exitCode(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// The same, but a game still running after `seconds` is killed and gives -1.
    static int exitCodeWithin(pid_t child, int seconds) {
        // Fifty looks of 20 ms make a second, so a limit of 120 allows 6000 of them.
        for (int wait = 0; wait < seconds * 50; ++wait) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(child, SIGKILL);
        // Collects the killed child, which would otherwise stay behind as a zombie.
        exitCode(child);
        return -1;
    }

    std::string output() const {
        std::ostringstream text;
        text << std::ifstream(tempDir() / "out").rdbuf();
        return text.str();
    }

    /// The preferences appear when the start-up has got as far as reading them.
    bool hasSave() const {
        // With an error code the iterator does not throw for a folder that is not there yet; it
        // equals the end, and the answer is false.
        std::error_code ignored;
        const std::filesystem::directory_iterator files(tempDir() / "data", ignored);
        return std::any_of(begin(files), end(files), [](const auto& file) { return file.path().extension() == ".db"; });
    }
};

TEST_F(ProgramTest, WithoutADisplaySaysSoInOneLine) {
    EXPECT_EQ(exitCode(launch("-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY")), 1);
    // The expression must match the whole output, so a second line of any kind fails the test.
    EXPECT_THAT(output(), testing::MatchesRegex("zovav: No display[^\n]*\n"));
}

TEST_F(ProgramTest, RefusesAFolderThatIsInUse) {
    // Held until the test ends. The refusal depends on this being the folder that launch() passes
    // as the data folder.
    const DataFolder claim(environment().dataDir);
    EXPECT_EQ(exitCode(launch()), 1);
    EXPECT_THAT(output(), HasSubstr(environment().dataDir.string()));
}

TEST_F(ProgramTest, RunsWithOrWithoutASoundCardAndEndsCleanlyOnASignal) {
    for (const auto& [signal, audio] : {std::pair(SIGTERM, "dummy"), std::pair(SIGINT, "none")}) {
        std::filesystem::remove_all(tempDir() / "data");
        const pid_t game = launch(fmt::format("SDL_AUDIODRIVER={}", audio));
        while (!hasSave()) {
            // A result of 0 means that the child still runs. Without this check a game that died
            // while starting would leave the loop waiting for a save for ever.
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << output();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(game, signal);
        EXPECT_EQ(exitCode(game), 0) << output();
        EXPECT_THAT(output(), testing::Not(HasSubstr("error")));
    }
}

TEST_F(ProgramTest, TakesAPlayersCommandsOnlyInTheSandboxAgainstThisMachine) {
    // Ports that no one listens on, lest another development server on this machine answer.
    const std::string ports = "debug.apiPort = 1\ndebug.pushPort = 1\ndebug.levelAnalyticsPort = 1\n";
    struct Case {
        std::string options;
        std::string settings;
        int exitCode;
        std::string said;
    };
    // The first three are refused with 1, for want of the sandbox or because of a foreign host.
    // The last is accepted, and as launch() connects its input to /dev/null, it meets the end of
    // its commands at once and leaves with 0.
    for (const Case& run : {
             Case{"--played-from-stdin", ports, 1,
                  "zovav: --played-from-stdin works only with --sandbox, in a game "
                  "that talks to no server but this machine's development server\n"},
             Case{"--played-from-stdin --debug", ports, 1, "works only with --sandbox"},
             Case{"--played-from-stdin --sandbox", ports + "debug.host = example.org\n", 1,
                  "against this machine's development server, and the setting debug.host names example.org"},
             Case{"--played-from-stdin --sandbox", ports + "debug.host = 127.0.0.1\n", 0, "bye\n"},
         }) {
        std::filesystem::create_directories(tempDir() / "zovav");
        // The folder is the one that XDG_CONFIG_HOME leads to. The unnamed stream closes at the
        // end of the statement, so the settings are on disk before the launch.
        std::ofstream(tempDir() / "zovav/settings.conf") << run.settings;
        std::filesystem::remove_all(tempDir() / "data");
        EXPECT_EQ(exitCodeWithin(launch("", builtProgram(), run.options), 120), run.exitCode) << run.options;
        EXPECT_THAT(output(), HasSubstr(run.said)) << run.options;
        if (run.exitCode != 0) {
            EXPECT_FALSE(hasSave()) << "a refused game starts nothing";
        }
    }
}

TEST_F(ProgramTest, ADamagedInstallationStopsNamingItsFile) {
    // The program finds its resources beside its own folder, as an installed copy does.
    const std::filesystem::path installed = tempDir() / "installed";
    std::filesystem::create_directories(installed / "bin");
    // A hard link has no path back to the build folder, as a symbolic link would, so the program
    // finds itself in installed/bin. Both names must lie on one file system.
    std::filesystem::create_hard_link(builtProgram(), installed / "bin/zovav");
    // Read before the terms are accepted, which a new player's start waits for.
    copyResourcesDamaging(environment().resourceDir, installed / "share/zovav", "translations/keys.json");

    EXPECT_EQ(exitCodeWithin(launch("", installed / "bin/zovav"), 120), 1);
    EXPECT_THAT(output(), HasSubstr("zovav: The game's file " +
                                    (installed / "share/zovav/translations/keys.json").string() + " cannot be read: "));
}

} // namespace
} // namespace zovav
