#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Resources.h"

namespace game {

class BuffAsset;
class GeneralPrefabSettings;
class GeneralSettings;
class ItemAsset;
class QuestsAsset;

/// Loads and remembers the assets that are found by resource path. One that is missing reads as null.
class AssetsManager {
public:
    static constexpr std::string_view ItemAssetsPath = "ItemAssets";
    static constexpr std::string_view BuffAssetsPath = "BuffAssets";
    static constexpr std::string_view GeneralSettingsPath = "GeneralSettings";
    static constexpr std::string_view GeneralPrefabSettingsPath = "GeneralPrefabSettings";
    static constexpr std::string_view QuestsAssetPath = "QuestAssets/QuestsAsset";

    static const std::vector<const ItemAsset*>& ItemAssets();
    static const std::vector<const BuffAsset*>& BuffAssets();
    static const game::GeneralSettings* GeneralSettings();
    static const game::GeneralPrefabSettings* GeneralPrefabSettings();
    static const game::QuestsAsset* QuestsAsset();

    // Null, with an error line, when no asset has the id.
    static const ItemAsset* TryGetItemAsset(std::string_view id);
    static const BuffAsset* TryGetBuffAsset(std::string_view id);

    template <class T>
    static const T* Load(std::string_view path) {
        return engine::Resources::Load<T>(path);
    }

    template <class T>
    static std::vector<const T*> LoadAll(std::string_view path) {
        return engine::Resources::LoadAll<T>(path);
    }
};

}  // namespace game
