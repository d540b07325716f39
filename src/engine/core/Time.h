#pragma once

#include <cstdint>

namespace engine {

/// Game time follows the time scale and stands still while the game is paused; unscaled time does not.
enum class Clock { Game, Unscaled };

/// The frame clock, in seconds.
class Time {
public:
    static constexpr float PhysicsStep = 1.0f / 60;

    /// A frame that took longer counts as this long, so that a stall does not throw the game forward.
    static constexpr float LongestFrame = 0.1f;

    static float DeltaTime(Clock clock = Clock::Game);
    static float UnscaledDeltaTime() { return DeltaTime(Clock::Unscaled); }
    static std::uint64_t FrameCount();

    /// A new scale takes effect with the next frame.
    static float Scale();
    static void SetScale(float scale);

    /// The frames per second that the window aims for.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Called by the application as a frame begins.
    static void BeginFrame(float realSeconds);
};

/// The time of day, as seconds since 1970-01-01 00:00 UTC.
class WallClock {
public:
    static double Now();

    /// Leaves the system's clock: from here on the time moves only with `Pass`.
    static void Set(double now);

    /// Moves a clock that was set. The application calls it with the length of every frame.
    static void Pass(double seconds);
};

}  // namespace engine
