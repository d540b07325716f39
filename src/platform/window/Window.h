#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/EdgeGovernor.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"

namespace engine {
class Renderer;
}

namespace platform {

/// What the system tells the program, besides input. Closing the window, SIGTERM and SIGINT all give `Quit`.
enum class WindowNotice { FocusGained, FocusLost, Paused, Resumed, Quit };

/// The resizable window that the game is drawn in and played through. Make it after the `engine::Application`.
class Window {
public:
    struct Options {
        std::string title{};
        int width = engine::Screen::DefaultWidth;
        int height = engine::Screen::DefaultHeight;
        bool isOffscreen = false;  ///< Needs no display and shows nothing; for pictures.
    };

    /// Throws, with one line for the player, when there is no display, no GL ES 3 or no font.
    explicit Window(const Options& options);
    ~Window();

    /// Queues touches, clicks and keys in `engine::Input`, follows the window's size, and returns the rest.
    std::vector<WindowNotice> PumpEvents();

    /// Draws the frame and shows it.
    void Present();

    /// Draws the frame, always with smooth edges, and returns it instead.
    engine::Picture Capture();

    engine::Renderer& GetRenderer() { return *_renderer; }

private:
    struct Surface;

    void FollowSize();

    std::unique_ptr<Surface> _surface;
    std::unique_ptr<engine::Renderer> _renderer;
    engine::EdgeGovernor _edgeGovernor;
};

}  // namespace platform
