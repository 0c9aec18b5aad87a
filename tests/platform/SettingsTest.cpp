/*
 * Lays a small file of awkward lines over the settings already there, then checks the values, the
 * reported errors and the log. A bad line is reported by its number and leaves the old value, and
 * the lines after it still count.
 */
#include "platform/Settings.h"

#include "platform/files/Files.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using SettingsTest = AppTest;

TEST_F(SettingsTest, AUserFileOverridesAndItsBadLinesAreReportedWithoutTheirText) {
    const auto file = tempDir() / "settings.conf";
    writeFileAtomically(file, "# Mine\n"
                              "  page.terms =  https://example.org/?a=b#c \r\n"
                              "device.idKey hunter2\n"
                              "\n"
                              "hunter3 = x\n"
                              "debug.apiPort = many\n"
                              "adverts.rewardedUnit =\n"
                              "debug.pushPort=1234");
    settings().overrideFrom(file);
    settings().overrideFrom(tempDir() / "missing.conf");

    EXPECT_EQ(settings().text("page.terms"), "https://example.org/?a=b#c");
    EXPECT_EQ(settings().text("adverts.rewardedUnit"), "");
    EXPECT_EQ(settings().number("debug.pushPort"), 1234);
    EXPECT_EQ(settings().number("debug.apiPort"), 4695);
    for (const char* line : {":3:", ":5:", ":6:"}) {
        EXPECT_EQ(takeErrors(file.string() + line), 1) << line;
    }
    EXPECT_THAT(logText(), testing::Not(testing::HasSubstr("hunter")));
    EXPECT_THROW(settings().text("no.such"), std::invalid_argument);
}

} // namespace
} // namespace zovav
