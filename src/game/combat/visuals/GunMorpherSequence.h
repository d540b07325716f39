#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class GunMorpher;

/// One morpher of a sequence.
struct GunMorpherData {
    engine::Ref<game::GunMorpher> GunMorpher;
    float Time = 0;  ///< Seconds until the next one starts.

    void Describe(engine::Fields& fields);
};

/// Runs a bulge through several barrels, one after another.
class GunMorpherSequence final : public engine::Component {
public:
    std::vector<GunMorpherData> Datas;

    void Describe(engine::Fields& fields) override;

    void StartMorphFire();
    void StartMorphGather();
    float GetSequenceTime() const;

private:
    engine::Sequence Run(engine::Sequence (GunMorpher::*morph)());
};

}  // namespace game
