#include "engine/render/EdgeGovernor.h"

#include <algorithm>

namespace engine {

namespace {

// The two lie so far apart that a change does not call for the way back.
constexpr float SlowestSmoothFrame = 0.015f;
constexpr float SlowestJaggedFrame = 0.0045f;

/// A stall while a scene loads is over long before this many frames.
constexpr int Patience = 30;

}  // namespace

void EdgeGovernor::Note(float seconds) {
    const bool isSmooth = _edges == Edges::Smooth;
    const bool wantsChange = isSmooth ? seconds > SlowestSmoothFrame : seconds < SlowestJaggedFrame;
    _pressure = std::max(_pressure + (wantsChange ? 1 : -1), 0);
    if (_pressure < Patience) return;

    _edges = isSmooth ? Edges::Jagged : Edges::Smooth;
    _pressure = 0;
}

}  // namespace engine
