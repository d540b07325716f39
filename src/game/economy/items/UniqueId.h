#pragma once

#include "engine/content/Mistakes.h"
#include "engine/content/Resources.h"

namespace game {

/// Reports an asset whose `Id` an earlier asset of class `T` has too. The two would share one entry of the save.
template <class T>
void CheckUniqueId(const T& asset, engine::Mistakes& mistakes) {
    for (const T* earlier : engine::Resources::LoadAll<T>("")) {
        if (earlier == &asset) return;
        if (earlier->Id == asset.Id) {
            return mistakes.Add(asset.Source(), "the Id '{}' is taken by {}", asset.Id, earlier->Path());
        }
    }
}

}  // namespace game
