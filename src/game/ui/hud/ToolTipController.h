#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "game/framework/core/Singleton.h"

namespace game {

class ToolTip;

/// Places tool tips.
class ToolTipController final : public Singleton<ToolTipController> {
public:
    void Describe(engine::Fields& fields) override;

    static engine::Vec3 WorldToScreenPosition(engine::Vec3 worldPosition);

    /// The z of `screenPosition` is the depth in front of the camera.
    static engine::Vec3 ScreenToWorldPosition(engine::Vec3 screenPosition);

    void Show(const std::string& text, engine::Vec3 position) const;
    ToolTip& CreateToolTip(engine::Ref<engine::Transform> parent) const;

private:
    engine::Template<ToolTip> _prefab;
    engine::Ref<engine::Transform> _parent;
};

}  // namespace game
