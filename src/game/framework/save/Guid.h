#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Gives a scene object a key that stays the same from run to run, for the saved state.
class Guid final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// An empty id is a mistake, whose message offers a new one to paste in; so is an id that another object has.
    void Check(engine::Mistakes& mistakes) const override;

    const std::string& Id() const { return _id; }
    void OverwriteGuid();

private:
    std::string _id;
};

}  // namespace game
