#pragma once

#include <string_view>
#include <type_traits>

#include "engine/content/Resources.h"
#include "game/framework/maps/MapAsset.h"

namespace game {

/// Finds the list of maps and what else a scene switch needs.
class MapAssetManager {
public:
    static constexpr std::string_view MapAssetDBPath = "MapAssetDB";

    /// Null, with an error line, when the content has none.
    static const game::MapAssetDB* MapAssetDB();

    /// An asset or a template; empty, with an error line, when there is none.
    template <class T>
    static auto LoadResource(std::string_view path) {
        if constexpr (std::is_base_of_v<engine::Asset, T>) {
            return Reported(engine::Resources::Load<T>(path), path);
        } else {
            return Reported(engine::Resources::LoadTemplate<T>(path), path);
        }
    }

private:
    template <class Resource>
    static Resource Reported(Resource resource, std::string_view path) {
        if (!resource) LogMissing(path);
        return resource;
    }

    static void LogMissing(std::string_view path);
};

}  // namespace game
