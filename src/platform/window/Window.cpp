/*
 * Opens an OpenGL ES window through SDL, feeds its events to the engine and puts the renderer's
 * frames on it. Surface holds what belongs to SDL, along with the state that lasts between events.
 * PumpEvents forwards each event as input and returns those that matter to the whole game as
 * notices. Drawing and event handling both start by passing the drawable size to the engine's
 * screen, so that positions and pictures agree with a window that has been resized.
 */
#include "platform/window/Window.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/canvas/Input.h"
#include "engine/render/Renderer.h"
#include "platform/window/InputEvents.h"

namespace platform {

namespace {

constexpr int SmallestSide = 200;

/// A window takes at most this share of the desktop's height at first.
constexpr float TallestShare = 0.94f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Gives 1 when the window fits, is offscreen or the desktop's size is unknown. With 1000 usable
// units and a wanted size of 1080 by 1920, the share is about 0.49 and the window opens at roughly
// 528 by 940.
float ShareThatFits(const Window::Options& options) {
    SDL_Rect desktop{};
    if (options.isOffscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= options.height) return 1;
    return TallestShare * static_cast<float>(desktop.h) / static_cast<float>(options.height);
}

SDL_Window* Open(const Window::Options& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const engine::Vec2 size = engine::Vec2(options.width, options.height) * ShareThatFits(options);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.x), static_cast<int>(size.y),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// A window also counts as restored when it ceases to be maximised, and comes back as maximised when it was so before.
std::optional<WindowNotice> NoticeOf(const SDL_Event& event, bool& isMinimized) {
    if (event.type == SDL_QUIT) return WindowNotice::Quit;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowNotice::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowNotice::FocusLost;
        case SDL_WINDOWEVENT_MINIMIZED:
            isMinimized = true;
            return WindowNotice::Paused;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Taking the flag down as it is read makes one return from the minimised state give
            // one Resumed, even if SDL reports it as both restored and maximised.
            return std::exchange(isMinimized, false) ? std::optional(WindowNotice::Resumed) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

struct Window::Surface {
    /// SDL's video, for as long as this exists.
    class Video {
    public:
        explicit Video(bool isOffscreen) {
            if (isOffscreen) {
                // The override priority beats a driver named in the environment, which a plain
                // SDL_SetHint would give way to.
                SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            } else {
                // Left to itself, SDL falls back on a driver that shows nothing. The environment may still ask for one.
                SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
            }
            // Otherwise SDL would also send a made-up mouse event for a touch, and one tap would
            // reach the input twice.
            SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
            SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
        }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    explicit Surface(const Options& options) : video(options.isOffscreen) {
        window.reset(Open(options));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        // The context also stays null when the window could not be opened, so this check covers
        // both failures.
        if (!context) Fail("OpenGL ES 3 is not available");
    }

    // Members are destroyed in reverse order: the context goes before its window, and the window
    // before SDL's video is shut down. Keep this order.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
    InputEvents input;
    bool isMinimized = false;
};

Window::Window(const Options& options)
    : _surface(std::make_unique<Surface>(options)), _renderer(std::make_unique<engine::Renderer>()) {
    if (!options.isOffscreen) SDL_SetWindowMinimumSize(_surface->window.get(), SmallestSide, SmallestSide);
    // Acts on the current context, which SDL_GL_CreateContext has just set, and asks for swaps in
    // step with the display.
    SDL_GL_SetSwapInterval(1);
    FollowSize();
}

// Defined here because deleting a Surface needs its complete type.
Window::~Window() = default;

std::vector<WindowNotice> Window::PumpEvents() {
    engine::Input& input = engine::Input::Current();
    const bool wantsText = input.FocusedField() != nullptr;
    // Text input is switched only when the wish and SDL's state differ, so SDL_TEXTINPUT events
    // come while a field has the focus.
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();

    SDL_PumpEvents();
    FollowSize();
    int width = 0, height = 0;
    SDL_GetWindowSize(_surface->window.get(), &width, &height);

    std::vector<WindowNotice> notices;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // The lower bound of 1 keeps the mouse position from being divided by zero.
        _surface->input.Forward(event, engine::Vec2(std::max(width, 1), std::max(height, 1)));
        const std::optional<WindowNotice> notice = NoticeOf(event, _surface->isMinimized);
        // The release of a key or button may go unreported once the focus is elsewhere, so nothing
        // is left held down.
        if (notice == WindowNotice::FocusLost) input.ReleaseAll();
        if (notice) notices.push_back(*notice);
    }
    return notices;
}

void Window::Present() {
    FollowSize();
    const auto start = std::chrono::steady_clock::now();
    _renderer->Draw(_edgeGovernor.Current());
    _renderer->Finish();
    // The time noted covers drawing and Finish but not the swap, whose wait for the display would
    // distort it.
    _edgeGovernor.Note(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
    SDL_GL_SwapWindow(_surface->window.get());
}

engine::Picture Window::Capture() {
    FollowSize();
    _renderer->Draw();
    return _renderer->ReadBack();
}

void Window::FollowSize() {
    int width = 0, height = 0;
    // This size is in pixels, while SDL_GetWindowSize gives the units of mouse events; on a dense
    // display the two differ.
    SDL_GL_GetDrawableSize(_surface->window.get(), &width, &height);
    engine::Screen::SetSize(width, height);
}

}  // namespace platform
