/*
 * Checks shuffling, random picks, point geometry and local dates, using a fixed seed and fixed
 * time zones to keep the results repeatable.
 */
#include "framework/util/Point.h"
#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using UtilitiesTest = AppTest;

TEST_F(UtilitiesTest, EveryOrderOfAShuffleIsAboutEquallyLikely) {
    Random random(5);
    std::map<std::string, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::string order = "abc";
        random.shuffle(order);
        ++seen[order];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // Six orders share 6000 shuffles, 1000 each; 120 is about four standard deviations.
        EXPECT_NEAR(count, 1000, 120) << order;
    }
}

TEST_F(UtilitiesTest, APickFromNothingIsReported) {
    // The result is a default-constructed element, here 0, along with a logged error.
    EXPECT_EQ(URandom::getArrayRandomElement(std::vector<int>()), 0);
    EXPECT_EQ(takeErrors("empty list"), 1);
}

TEST_F(UtilitiesTest, PointsRoundToEvenAndGiveBearingsFromUp) {
    EXPECT_EQ(Point::fromVector({2.5f, 3.5f}), Point(2, 4));
    EXPECT_FLOAT_EQ(Point().getYAxisAngleToPoint({0, 3}), 0);
    // Bearings run clockwise from up, so down-left is 225.
    EXPECT_FLOAT_EQ(Point().getYAxisAngleToPoint({-1, -1}), 225);
}

TEST_F(UtilitiesTest, DatesAreShownAndReadInTheLocalZone) {
    // EST5 lies five hours west of UTC, so the epoch falls at 19:00 the day before.
    setenv("TZ", "EST5", 1);
    tzset();
    EXPECT_EQ(TimeUtilsMS::getDateAndTimeString(0), "1969-12-31 19:00:00");
    EXPECT_EQ(TimeUtilsMS::getTime({1970, 1, 1}), TimeUtilsMS::hoursToMs(5));
    // One millisecond before the epoch must survive the round trip.
    EXPECT_EQ(TimeUtilsMS::getTime(TimeUtilsMS::timestampToDateTime(-1)), -1);
    setenv("TZ", "UTC", 1);
    tzset();
}

} // namespace
} // namespace zovav
