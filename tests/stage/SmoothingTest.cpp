/*
 * Checks smoothDamp on numbers and vectors, stepping it as a frame loop would. The velocity is
 * passed by reference and carries over from call to call, so each run needs one of its own that
 * starts at rest.
 */
#include "stage/Smoothing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zovav {
namespace {

TEST(SmoothingTest, AValueArrivesWithoutOvershootAtAnyFrameRate) {
    // The last step, 0.5 s, is longer than the smoothing time of 0.3 s, where a plain integration
    // could shoot past the target. Three seconds are ten smoothing times, enough to come within
    // 0.01.
    for (const float step : {1 / 120.0f, 1 / 30.0f, 0.5f}) {
        float value = 0;
        float velocity = 0;
        float previous = value;
        for (float time = 0; time < 3; time += step) {
            value = smoothDamp(value, 10, velocity, 0.3f, step);
            EXPECT_GE(value, previous) << step;
            EXPECT_LE(value, 10) << step;
            previous = value;
        }
        EXPECT_NEAR(value, 10, 0.01f) << step;
    }
}

TEST(SmoothingTest, ItTakesAboutTheSmoothingTimeAndHonoursTheSpeedLimit) {
    glm::vec2 point{0, 0};
    glm::vec2 velocity{0, 0};
    for (int frame = 0; frame < 18; ++frame) { // 0.3 s
        point = smoothDamp(point, {100, 0}, velocity, 0.3f, 1 / 60.0f);
    }
    EXPECT_GT(point.x, 50);
    EXPECT_LT(point.x, 95);

    glm::vec3 slow{0, 0, 0};
    glm::vec3 slowVelocity{0, 0, 0};
    // Sixty frames are one second, so a limit of 10 units a second allows about 10 of the 100
    // units; the half unit more is tolerance.
    for (int frame = 0; frame < 60; ++frame) {
        slow = smoothDamp(slow, {0, 100, 0}, slowVelocity, 0.3f, 1 / 60.0f, 10);
    }
    EXPECT_LE(slow.y, 10.5f);
}

TEST(SmoothingTest, AStepOfNoTimeOrNoSmoothingTimeStaysFinite) {
    float velocity = 3;
    // A step of zero or less must return the value as it is and leave the velocity at 3.
    EXPECT_EQ(smoothDamp(1, 5, velocity, 0.3f, 0), 1);
    EXPECT_EQ(smoothDamp(1, 5, velocity, 0.3f, -1), 1);
    EXPECT_EQ(velocity, 3);
    // A smoothing time of zero must not end in a division by zero, neither in the result nor in
    // the velocity.
    EXPECT_TRUE(std::isfinite(smoothDamp(1, 5, velocity, 0, 1 / 60.0f)));
    EXPECT_TRUE(std::isfinite(velocity));
}

} // namespace
} // namespace zovav
