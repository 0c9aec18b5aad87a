/*
 * Checks the end points and typical shapes of the easing curves, and a Bezier curve built from the
 * point it should pass through.
 */
#include "framework/util/Easing.h"
#include "framework/util/QuadraticBezierCurve.h"

#include <gtest/gtest.h>

namespace zovav {
namespace {

TEST(Easing, CurvesRunFromZeroToOne) {
    for (const auto* curve :
         {&Easing::Linear, &Easing::EaseOut, &Easing::EaseOutBack, &Easing::EaseIn, &Easing::EaseInBack,
          &Easing::EaseInOut, &Easing::EaseElasticOut, &Easing::EaseElasticIn, &Easing::EaseIn2, &Easing::EaseOut2}) {
        EXPECT_NEAR(curve->evaluate(0), 0, 0.001);
        EXPECT_FLOAT_EQ(curve->evaluate(1), 1);
        // Input past the end is held at 1.
        EXPECT_FLOAT_EQ(curve->evaluate(3), 1);
    }
}

TEST(Easing, CurvesHaveTheirShapes) {
    EXPECT_FLOAT_EQ(Easing::Linear.evaluate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Easing::EaseInOut.evaluate(0.5f), 0.5f);
    // The "Back" curves leave the range from 0 to 1 on purpose: this one overshoots, the next dips
    // below zero.
    EXPECT_NEAR(Easing::EaseOutBack.evaluate(0.7f), 1.06, 0.005);
    EXPECT_LT(Easing::EaseInBack.evaluate(0.3f), 0);
    EXPECT_NEAR(Easing::EaseIn2.evaluate(0.41f), 0.41 * 0.41, 0.0001);
}

TEST(QuadraticBezierCurve, PassesThroughItsTopAndKeepsItsControlPoint) {
    QuadraticBezierCurve curve({0, 10});
    EXPECT_EQ(curve.getNextPoint({-5, 0}, {5, 0}, 0.5f), glm::vec2(0, 10));
    EXPECT_EQ(curve.getNextPoint({-5, 0}, {5, 0}, 1), glm::vec2(5, 0));
    // The control point stays at (0, 20), set by the first call. With the new end, x = -5/4 + 9/4
    // = 1 and y = 20/2 = 10.
    EXPECT_EQ(curve.getNextPoint({-5, 0}, {9, 0}, 0.5f), glm::vec2(1, 10));
}

} // namespace
} // namespace zovav
