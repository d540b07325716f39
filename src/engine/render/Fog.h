#pragma once

namespace engine {

/// The haze that fades the world into the sky's colour between two distances from the camera.
struct Fog {
    /// The fog that is drawn. Change it in place.
    static Fog& Current();

    bool isActive = false;
    float start = 0;
    float end = 100;
};

}  // namespace engine
