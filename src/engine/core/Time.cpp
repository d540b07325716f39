/*
 * Keeps the frame clock and the wall clock in one shared set of values. `BeginFrame` renews the
 * frame lengths, and the getters read them back unchanged until its next call. The wall clock
 * reads the system's time until `Set` stores a value, which then takes its place.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/Global.h"

namespace engine {
namespace {

struct Clocks {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float scale = 1;
    int targetFrameRate = 60;
    std::uint64_t frameCount = 0;
    std::optional<double> simulatedWallClock;
};

Global<Clocks> clocks;

}  // namespace

float Time::DeltaTime(Clock clock) {
    return clock == Clock::Game ? clocks->deltaTime : clocks->unscaledDeltaTime;
}

std::uint64_t Time::FrameCount() {
    return clocks->frameCount;
}

float Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(float scale) {
    clocks->scale = std::max(scale, 0.0f);
}

int Time::TargetFrameRate() {
    return clocks->targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    clocks->targetFrameRate = framesPerSecond;
}

void Time::BeginFrame(float realSeconds) {
    ++clocks->frameCount;
    clocks->unscaledDeltaTime = std::clamp(realSeconds, 0.0f, LongestFrame);
    // Scaled after the cap: a stall of 0.3 s at scale 0.5 gives 0.1 unscaled and 0.05 of game
    // time.
    clocks->deltaTime = clocks->unscaledDeltaTime * clocks->scale;
}

double WallClock::Now() {
    if (clocks->simulatedWallClock) return *clocks->simulatedWallClock;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::Set(double now) {
    clocks->simulatedWallClock = now;
}

void WallClock::Pass(double seconds) {
    if (clocks->simulatedWallClock) *clocks->simulatedWallClock += seconds;
}

}  // namespace engine
