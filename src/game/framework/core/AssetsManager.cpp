/*
 * Loads shared assets on first request and keeps them for later calls. The public getters pass a
 * slot of the one cache and a path to Cached, which fills the slot if it is still empty. The two
 * lookups by id go through the same getters, so they may trigger the loading of a whole folder.
 */
#include "game/framework/core/AssetsManager.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/settings/GeneralPrefabSettings.h"
#include "game/framework/settings/GeneralSettings.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/quests/QuestAsset.h"

namespace game {

namespace {

// A null pointer or an empty list means "not loaded yet"; there is no separate flag.
struct Cache {
    std::vector<const ItemAsset*> itemAssets;
    std::vector<const BuffAsset*> buffAssets;
    const GeneralSettings* generalSettings = nullptr;
    const GeneralPrefabSettings* generalPrefabSettings = nullptr;
    const QuestsAsset* questsAsset = nullptr;
};

engine::Global<Cache> cache;

// The slot comes in by reference, so the loaded pointer stays in the cache. A load that gives null
// is tried again on the next call.
template <class T>
const T* Cached(const T*& asset, std::string_view path) {
    if (asset == nullptr) asset = AssetsManager::Load<T>(path);
    return asset;
}

// Chosen over the overload above when the slot is a list. A folder that yields nothing is searched
// again on each call. The result refers to the cached list itself, not to a copy.
template <class T>
const std::vector<const T*>& Cached(std::vector<const T*>& assets, std::string_view folder) {
    if (assets.empty()) assets = AssetsManager::LoadAll<T>(folder);
    return assets;
}

// Walks the list in order, so the first of several assets with the same id wins and the cost grows
// with the list.
template <class T>
const T* FindById(const std::vector<const T*>& assets, std::string_view id, std::string_view what) {
    const auto found = std::ranges::find(assets, id, &T::Id);
    if (found != assets.end()) return *found;
    // An unknown id is logged as an error and gives null, so callers must test the result; "what"
    // only labels the message.
    engine::Log::Error("{} is null for Id = {}", what, id);
    return nullptr;
}

}  // namespace

const std::vector<const ItemAsset*>& AssetsManager::ItemAssets() {
    return Cached(cache->itemAssets, ItemAssetsPath);
}

const std::vector<const BuffAsset*>& AssetsManager::BuffAssets() {
    return Cached(cache->buffAssets, BuffAssetsPath);
}

const GeneralSettings* AssetsManager::GeneralSettings() {
    return Cached(cache->generalSettings, GeneralSettingsPath);
}

const GeneralPrefabSettings* AssetsManager::GeneralPrefabSettings() {
    return Cached(cache->generalPrefabSettings, GeneralPrefabSettingsPath);
}

const QuestsAsset* AssetsManager::QuestsAsset() {
    return Cached(cache->questsAsset, QuestsAssetPath);
}

// Despite the Try in its name, a miss is logged, so this is not meant for silent probing.
const ItemAsset* AssetsManager::TryGetItemAsset(std::string_view id) {
    return FindById(ItemAssets(), id, "itemAsset");
}

const BuffAsset* AssetsManager::TryGetBuffAsset(std::string_view id) {
    return FindById(BuffAssets(), id, "BuffAsset");
}

}  // namespace game
