/*
 * Loads the map list on first use and keeps the pointer for later calls.
 */
#include "game/framework/maps/MapAssetManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace game {

namespace {

engine::Global<const MapAssetDB*> cached;

}  // namespace

const MapAssetDB* MapAssetManager::MapAssetDB() {
    // A failed load leaves null here, so the next call tries and logs again.
    if (*cached == nullptr) *cached = LoadResource<game::MapAssetDB>(MapAssetDBPath);
    return *cached;
}

void MapAssetManager::LogMissing(std::string_view path) {
    engine::Log::Error("Not found mapAssetDB by path = {}", path);
}

}  // namespace game
