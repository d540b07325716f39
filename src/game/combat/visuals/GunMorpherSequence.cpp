/*
 * Starts one morpher after another, in the order of `Datas`, with the same member function for
 * each. `Time` sets the pause before the next start and not the length of a bulge, so neighbouring
 * bulges can overlap.
 */
#include "game/combat/visuals/GunMorpherSequence.h"

#include "engine/content/Fields.h"
#include "game/combat/visuals/GunMorpher.h"

namespace game {

void GunMorpherData::Describe(engine::Fields& fields) {
    fields.Required("GunMorpher", GunMorpher);
    fields.Optional("Time", Time);
}

void GunMorpherSequence::Describe(engine::Fields& fields) {
    fields.Optional("Datas", Datas);
}

void GunMorpherSequence::StartMorphFire() {
    StartSequence(Run(&GunMorpher::MorphFire));
}

void GunMorpherSequence::StartMorphGather() {
    StartSequence(Run(&GunMorpher::MorphGather));
}

// Counts the pause after the last entry too: 0.2 and 0.3 give 0.5.
float GunMorpherSequence::GetSequenceTime() const {
    float total = 0;
    for (const GunMorpherData& data : Datas) total += data.Time;
    return total;
}

engine::Sequence GunMorpherSequence::Run(engine::Sequence (GunMorpher::*morph)()) {
    for (const GunMorpherData& data : Datas) {
        // An entry whose morpher is gone still takes its pause, which keeps the later ones on
        // schedule.
        if (data.GunMorpher) StartSequence((*data.GunMorpher.*morph)());
        co_await engine::Seconds(data.Time);
    }
}

}  // namespace game
