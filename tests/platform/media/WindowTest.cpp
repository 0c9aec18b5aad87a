#include <SDL.h>

#include "platform/media/Window.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using Phase = PointerInput::Phase;

/// Events as a driver hands them to SDL's queue, read back through the window.
class WindowTest : public AppTest {
protected:
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event event{};
        event.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y};
        SDL_PushEvent(&event);
    }

    void button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        SDL_PushEvent(&event);
    }

    void motion(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.motion = {.type = SDL_MOUSEMOTION, .which = which, .x = x, .y = y};
        SDL_PushEvent(&event);
    }

    /// The pointer phases and pixels that reached the game.
    std::vector<std::tuple<Phase, float, float>> pointer() {
        std::vector<std::tuple<Phase, float, float>> seen;
        for (const InputEvent& event : window.poll().input) {
            if (const auto* input = std::get_if<PointerInput>(&event)) {
                seen.emplace_back(input->phase, input->pixel.x, input->pixel.y);
            }
        }
        return seen;
    }

    /// The second finger's phases and pixels.
    std::vector<std::tuple<Phase, float, float>> secondFinger() {
        std::vector<std::tuple<Phase, float, float>> seen;
        for (const InputEvent& event : window.poll().input) {
            if (const auto* input = std::get_if<SecondFingerInput>(&event)) {
                seen.emplace_back(input->phase, input->pixel.x, input->pixel.y);
            }
        }
        return seen;
    }

    Window window{{.size = {200, 100}, .offscreen = true}};
};

TEST_F(WindowTest, AFingerTapsAndDragsOnceAsTheMouseWould) {
    using testing::ElementsAre;
    using Seen = std::tuple<Phase, float, float>;
    ASSERT_EQ(window.pixelSize(), glm::ivec2(200, 100));

    // SDL follows each touch with a mouse event of its own; they must not count twice.
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    button(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f);
    motion(100, 25, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    button(SDL_MOUSEBUTTONUP, 100, 25, SDL_TOUCH_MOUSEID);
    EXPECT_THAT(pointer(),
                ElementsAre(Seen{Phase::Down, 50, 50}, Seen{Phase::Move, 100, 25}, Seen{Phase::Up, 100, 25}));

    // A second finger, on this device or another, neither taps nor moves what the first one holds.
    finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f);
    finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);
    finger(SDL_FINGERDOWN, 1, 0.8f, 0.8f, 2);
    finger(SDL_FINGERMOTION, 2, 0.8f, 0.9f);
    finger(SDL_FINGERUP, 2, 0.8f, 0.9f);
    finger(SDL_FINGERUP, 1, 0.8f, 0.8f, 2);
    finger(SDL_FINGERMOTION, 1, 0.2f, 0.1f);
    finger(SDL_FINGERUP, 1, 0.2f, 0.1f);
    EXPECT_THAT(pointer(), ElementsAre(Seen{Phase::Down, 20, 10}, Seen{Phase::Move, 40, 10}, Seen{Phase::Up, 40, 10}));

    // Once the first finger has gone, the next one is the pointer; the mouse still works as ever.
    finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 3, 0.5f, 0.5f);
    motion(10, 20);
    button(SDL_MOUSEBUTTONDOWN, 10, 20);
    button(SDL_MOUSEBUTTONUP, 10, 20);
    EXPECT_THAT(pointer(), ElementsAre(Seen{Phase::Down, 100, 50}, Seen{Phase::Up, 100, 50}, Seen{Phase::Move, 10, 20},
                                       Seen{Phase::Down, 10, 20}, Seen{Phase::Up, 10, 20}));
}

TEST_F(WindowTest, ASecondFingerOfTheSameScreenPinchesUntilEitherLifts) {
    using testing::ElementsAre;
    using Seen = std::tuple<Phase, float, float>;
    finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f);
    finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);
    finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);    // a third finger
    finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f, 2); // another screen
    finger(SDL_FINGERMOTION, 2, 0.8f, 0.9f);
    finger(SDL_FINGERMOTION, 3, 0.6f, 0.6f);
    finger(SDL_FINGERUP, 2, 0.8f, 0.9f);
    EXPECT_THAT(secondFinger(),
                ElementsAre(Seen{Phase::Down, 180, 90}, Seen{Phase::Move, 160, 90}, Seen{Phase::Up, 160, 90}));

    // When the pointing finger lifts first, the pinch ends with it and the finger left over points at nothing.
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 1, 0.1f, 0.1f);
    finger(SDL_FINGERMOTION, 5, 0.6f, 0.5f);
    finger(SDL_FINGERUP, 5, 0.6f, 0.5f);
    EXPECT_THAT(secondFinger(), ElementsAre(Seen{Phase::Down, 100, 50}, Seen{Phase::Cancel, 20, 10}));

    finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    SDL_Event lost{};
    lost.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST};
    SDL_PushEvent(&lost);
    EXPECT_THAT(secondFinger(), ElementsAre(Seen{Phase::Down, 50, 25}, Seen{Phase::Cancel, 0, 0}));
}

TEST_F(WindowTest, LosingTheFocusCancelsATouchAndFreesTheFinger) {
    using testing::ElementsAre;
    using Seen = std::tuple<Phase, float, float>;
    finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f);
    SDL_Event lost{};
    lost.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST};
    SDL_PushEvent(&lost);
    finger(SDL_FINGERUP, 4, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 5, 0.25f, 0.25f);
    EXPECT_THAT(pointer(),
                ElementsAre(Seen{Phase::Down, 100, 50}, Seen{Phase::Cancel, 0, 0}, Seen{Phase::Down, 50, 25}));
}

} // namespace
} // namespace zovav
