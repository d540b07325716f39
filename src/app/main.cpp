/*
 * Runs the desktop program: it builds the device, session, window and speakers, then repeats a
 * loop of system notices, one game frame and one present. The session is built before the window,
 * so it also outlives it. A Quit notice ends the loop, and the session then gets its chance to
 * save.
 */
#include <exception>
#include <random>

#include "app/Content.h"
#include "app/Session.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"
#include "platform/DesktopDevice.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

namespace {

using platform::WindowNotice;

/// Passes on what the system has to say; false once that is to quit.
bool PassOnNotices(platform::Window& window, app::Session& session) {
    for (const WindowNotice notice : window.PumpEvents()) {
        // Notices after a Quit in the same batch are dropped.
        if (notice == WindowNotice::Quit) return false;
        if (notice == WindowNotice::Paused || notice == WindowNotice::Resumed) {
            session.NotifyPause(notice == WindowNotice::Paused);
        } else {
            session.NotifyFocus(notice == WindowNotice::FocusGained);
        }
    }
    return true;
}

void Play() {
    const platform::DesktopDevice device;
    app::Session session({.contentDirectory = app::ContentDirectory(), .seed = std::random_device()()},
                         platform::Preferences::DefaultFile());
    platform::Window window({.title = "Copyhold"});
    const engine::Speakers speakers;
    session.Start();

    platform::FramePacer pacer;
    while (PassOnNotices(window, session)) {
        session.RunFrame(pacer.WaitForNextFrame());
        engine::Navigation::Current().Prepare();  // Behind the fade, rather than as the first clone appears.
        window.Present();
    }
    session.Quit();
}

}  // namespace

int main() {
    try {
        Play();
        return 0;
    } catch (const std::exception& failure) {
        // An exception out of Play has already destroyed the session without Session::Quit, so the
        // game has not saved on this path.
        engine::Log::Print(engine::LogLevel::Error, failure.what());
        return 1;
    }
}
