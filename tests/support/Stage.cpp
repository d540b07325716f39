/*
 * Drives a world by fixed frames: every way of running ends in Step, which calls the derived
 * class's RunFrame.
 */
#include "support/Stage.h"

#include <cmath>
#include <stdexcept>

namespace support {
namespace {

// Rounds, since 1/60 is not exact and cutting off could lose a frame: 0.5 s gives 30.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Stage::FrameTime));
}

}  // namespace

void Stage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) RunFrame(FrameTime);
}

void Stage::RunFor(float seconds) {
    Step(FramesIn(seconds));
}

bool Stage::RunUntil(const std::function<bool()>& isDone, float limit) {
    // Asks before stepping, so a condition that already holds costs no frame. The default limit of
    // 30 s is 1800 frames.
    for (int frames = FramesIn(limit); !isDone(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

engine::Object& Stage::At(std::string_view path) const {
    engine::Object* object = engine::World::Current().Root().FindChild(path);
    if (object == nullptr) ThrowNotFound("object", path);
    return *object;
}

void Stage::ThrowNotFound(std::string_view what, std::string_view path) {
    throw std::runtime_error(fmt::format("there is no {} at \"{}\"", what, path));
}

}  // namespace support
