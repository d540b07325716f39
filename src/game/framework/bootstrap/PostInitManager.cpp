#include "game/framework/bootstrap/PostInitManager.h"

#include <utility>
#include <vector>

#include "engine/core/Global.h"

namespace game {

namespace {

struct State {
    bool isInit = false;
    std::vector<engine::Ref<IPostInit>> postInitObjects;
};

engine::Global<State> state;

}  // namespace

void PostInitManager::TryInit(engine::Ref<IPostInit> postInit) {
    if (state->isInit) return postInit->Init();
    state->postInitObjects.push_back(postInit);
}

void PostInitManager::Init() {
    state->isInit = true;
    for (const auto& waiting : std::exchange(state->postInitObjects, {})) {
        if (waiting) waiting->Init();
    }
}

void PostInitManager::Clear() {
    *state = {};
}

}  // namespace game
