#pragma once

#include <vector>

#include "engine/content/Authored.h"
#include "engine/scene/Template.h"

namespace engine {
class Sprite;
}

namespace game {

class Armor;

/// One look that a rival can draw.
struct EnemyViewData {
    void Describe(engine::Fields& fields);

    engine::Template<Armor> DefaultView;  ///< For its ordinary clones and leaders.
    engine::Template<Armor> BigView;
};

/// The looks and avatars from which every rival draws one of its own.
class EnemyViewsAsset final : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    std::vector<EnemyViewData> Views;
    std::vector<const engine::Sprite*> AvatarIcons;
};

}  // namespace game
