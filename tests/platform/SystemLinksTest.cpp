#include "platform/SystemLinks.h"

#include "platform/files/Files.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using SystemLinksTest = AppTest;

TEST_F(SystemLinksTest, ALinkIsOneArgumentAndAFailureIsReported) {
    const std::string path = std::getenv("PATH");
    setenv("PATH", tempDir().c_str(), 1);
    const std::string url = "https://example.org/a b;c $(d) 'e'";
    std::atomic<bool> unopened = false;
    EXPECT_THROW(openWithSystem(url, [&unopened] { unopened = true; }), std::system_error);

    const auto handler = tempDir() / "xdg-open";
    // The shell repeats the format for each argument, so a link split at its space would be
    // written as two bracketed parts.
    writeFileAtomically(handler, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.seen\"\nexit 3\n");
    std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
    EXPECT_FALSE(unopened) << "a failure to start is thrown, not called back";
    openWithSystem(url, [&unopened] { unopened = true; });
    setenv("PATH", path.c_str(), 1);

    for (int attempt = 0; attempt < 3000 && !unopened; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(unopened);
    EXPECT_THAT(logText(), testing::HasSubstr("no application took it"));
    EXPECT_EQ(readFile(handler.string() + ".seen"), "[" + url + "]");
}

} // namespace
} // namespace zovav
