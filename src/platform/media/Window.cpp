#include "platform/media/Window.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include "platform/media/GameWindow.h"
#include "platform/media/Image.h"
#include "platform/media/Keyboard.h"

#ifdef __SANITIZE_ADDRESS__
// The leak checker can misjudge the thread-local storage of libraries loaded late, like the OpenGL driver, and crash.
// The smaller quarantine and shorter traces halve the time of a whole-game test.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:quarantine_size_mb=32:malloc_context_size=10";
}

// On a display with no session bus, the bus library loses a buffer while SDL looks for one.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace zovav {
namespace {

constexpr glm::ivec2 kMinimumSize{640, 360};

void startVideo(bool offscreen) {
    // Signals are the application's business. Fingers are read as they are, not as a mouse that SDL makes of them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back on its offscreen driver, and the game would run unseen.
    // The SDL_VIDEODRIVER variable still overrides the list of real drivers.
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("No display to open a window on ({})", SDL_GetError()));
    }
}

/// The OpenGL driver keeps tables in its globals. Were it unloaded, the leak checker would see them as lost.
void keepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

std::optional<InputEvent> translateKey(const SDL_KeyboardEvent& event) {
    const auto unlessRepeated = [&event](Key key) {
        return event.repeat != 0 ? std::nullopt : std::optional<InputEvent>(KeyInput{key});
    };
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return unlessRepeated(Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return unlessRepeated(Key::Enter);
        case SDLK_BACKSPACE: return KeyInput{Key::Backspace};
        case SDLK_DELETE: return KeyInput{Key::Delete};
        case SDLK_LEFT: return KeyInput{Key::Left};
        case SDLK_RIGHT: return KeyInput{Key::Right};
        case SDLK_HOME: return KeyInput{Key::Home};
        case SDLK_END: return KeyInput{Key::End};
        case SDLK_v:
            if ((event.keysym.mod & KMOD_CTRL) != 0) {
                return TypedInput{Keyboard::clipboard()};
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

} // namespace

Window::Window(const Options& options) {
    startVideo(options.offscreen);
    // SDL_VIDEODRIVER may have chosen it too.
    offscreen_ = isOffscreenVideo();
    window_ = openGameWindow(options.title.c_str(), options.size);
    if (window_ == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("Can't open a window ({})", reason));
    }
    if (!offscreen_) {
        SDL_SetWindowMinimumSize(window_, kMinimumSize.x, kMinimumSize.y);
    }
    keepDriverLoaded();
    SDL_DisableScreenSaver();
    Keyboard::setTextInput(false);
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Events Window::poll() {
    using Phase = PointerInput::Phase;
    Events events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT: events.closeRequested = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    if (std::exchange(secondFinger_, std::nullopt)) {
                        events.input.emplace_back(SecondFingerInput{Phase::Cancel, {}});
                    }
                    events.input.emplace_back(PointerInput{Phase::Cancel, {}});
                    pointingFinger_.reset();
                }
                break;
            // Should the hints be overridden from outside, a touch still counts once: as the finger it is.
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    events.input.emplace_back(PointerInput{Phase::Move, toPixels(event.motion.x, event.motion.y)});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                    const Phase phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up;
                    events.input.emplace_back(PointerInput{phase, toPixels(event.button.x, event.button.y)});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: translateFinger(event.tfinger, events.input); break;
            case SDL_MOUSEWHEEL: {
                glm::ivec2 mouse{};
                SDL_GetMouseState(&mouse.x, &mouse.y);
                events.input.emplace_back(
                    WheelInput{toPixels(mouse.x, mouse.y), {event.wheel.preciseX, event.wheel.preciseY}});
                break;
            }
            case SDL_KEYDOWN:
                if (std::optional<InputEvent> input = translateKey(event.key)) {
                    events.input.push_back(std::move(*input));
                }
                break;
            case SDL_TEXTINPUT: events.input.emplace_back(TypedInput{event.text.text}); break;
            default: break;
        }
    }
    minimised_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    return events;
}

void Window::setIcon(const Image& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(&icon.at(0, 0)), icon.size().x, icon.size().y, 32, icon.size().x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void Window::translateFinger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& input) {
    using Phase = PointerInput::Phase;
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return; // The mouse, seen already as itself.
    }
    const Finger finger{event.touchId, event.fingerId};
    const glm::vec2 pixel = glm::vec2(event.x, event.y) * glm::vec2(pixelSize());
    if (event.type == SDL_FINGERDOWN) {
        if (!pointingFinger_) {
            pointingFinger_ = finger;
            input.emplace_back(PointerInput{Phase::Down, pixel});
        } else if (!secondFinger_ && finger.device == pointingFinger_->device) {
            // A pinch is two fingers of one screen.
            secondFinger_ = finger;
            input.emplace_back(SecondFingerInput{Phase::Down, pixel});
        }
        return;
    }
    if (secondFinger_ == finger) {
        if (event.type == SDL_FINGERUP) {
            secondFinger_.reset();
        }
        input.emplace_back(SecondFingerInput{event.type == SDL_FINGERUP ? Phase::Up : Phase::Move, pixel});
        return;
    }
    if (pointingFinger_ != finger) {
        return;
    }
    if (event.type == SDL_FINGERUP) {
        pointingFinger_.reset();
        // The finger left over points at nothing until it lifts: it would make the press jump.
        if (std::exchange(secondFinger_, std::nullopt)) {
            input.emplace_back(SecondFingerInput{Phase::Cancel, pixel});
        }
        input.emplace_back(PointerInput{Phase::Up, pixel});
        return;
    }
    input.emplace_back(PointerInput{Phase::Move, pixel});
}

glm::vec2 Window::toPixels(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(window_, &points.x, &points.y);
    return glm::vec2(x, y) * glm::vec2(pixelSize()) / glm::vec2(points);
}

} // namespace zovav
