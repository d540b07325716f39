#pragma once

#include <cmath>
#include <random>

#include "engine/core/Math.h"

namespace bench {

/// A square of level ground with as much room for each of its units as a hundred have on an arena.
class Field {
public:
    explicit Field(int unitCount, engine::Vec3 center = engine::Vec3(0))
        : _unitCount(unitCount), _center(center), _side(2.8f * std::sqrt(static_cast<float>(unitCount))) {}

    int UnitCount() const { return _unitCount; }
    float Side() const { return _side; }

    /// The same points in the same order in every run, all a little way in from the edge.
    engine::Vec3 NextPoint() {
        std::uniform_real_distribution<float> along(1 - _side / 2, _side / 2 - 1);
        return _center + engine::Vec3{along(_chance), 0, along(_chance)};
    }

private:
    int _unitCount;
    engine::Vec3 _center;
    float _side;
    std::mt19937 _chance;
};

}  // namespace bench
