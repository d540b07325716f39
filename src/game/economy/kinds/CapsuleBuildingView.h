#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class IGetUnlocked;

/// Hangs the icon of the running clone buff over a capsule, once that is unlocked.
class CapsuleBuildingView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(engine::Ref<const IGetUnlocked> getUnlocked);
    void AddBuffIcon(engine::Template<> iconPrefab);
    void RemoveBuffIcon();
    void UpdateView();

private:
    engine::Ref<engine::Transform> _buffIconParent;
    engine::Ref<engine::Transform> _buffIconPoint;
    engine::Ref<engine::Object> _buffIconGO;
    engine::Ref<const IGetUnlocked> _getUnlocked;
};

}  // namespace game
