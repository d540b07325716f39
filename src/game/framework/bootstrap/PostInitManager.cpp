/*
 * Queues objects that register before Init, initialises them in order of registration, and serves
 * later ones at once until Clear resets the state.
 */
#include "game/framework/bootstrap/PostInitManager.h"

#include <utility>
#include <vector>

#include "engine/core/Global.h"

namespace game {

namespace {

struct State {
    bool _isInit = false;
    std::vector<engine::Ref<IPostInit>> _postInitObjects;
};

engine::Global<State> state;

}  // namespace

void PostInitManager::TryInit(engine::Ref<IPostInit> postInit) {
    if (state->_isInit) return postInit->Init();
    state->_postInitObjects.push_back(postInit);
}

void PostInitManager::Init() {
    // Set before the loop, so an object that registers from inside another's Init is initialised
    // at once instead of landing in a queue that nobody empties.
    state->_isInit = true;
    for (const auto& waiting : std::exchange(state->_postInitObjects, {})) {
        if (waiting) waiting->Init();
    }
}

void PostInitManager::Clear() {
    *state = {};
}

}  // namespace game
