#pragma once

#include <utility>

#include "game/framework/helpers/IGetWeight.h"

namespace game {

/// An authored value with the weight by which it is picked.
template <class T>
class WeightData final : public IGetWeight {
public:
    WeightData() = default;
    WeightData(T data, float weight) : Data(std::move(data)), _weight(weight) {}

    void Describe(auto& fields) {
        fields.Optional("_weight", _weight);
        fields.Required("Data", Data);
    }

    float GetWeight() const override { return _weight; }

    T Data{};

private:
    float _weight = 1;
};

}  // namespace game
