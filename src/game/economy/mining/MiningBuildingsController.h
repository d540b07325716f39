#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class MiningObject;

/// Lists the nodes of the base, so that searches for something to mine find them.
class MiningBuildingsController final : public engine::Component {
public:
    void Add(engine::Ref<MiningObject> miningObject) {
        if (miningObject) _miningObjects.push_back(miningObject);
    }

    const std::vector<engine::Ref<MiningObject>>& MiningObjects() const { return _miningObjects; }

private:
    std::vector<engine::Ref<MiningObject>> _miningObjects;
};

}  // namespace game
