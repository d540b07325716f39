#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class ResourceStackView;

/// Holds one pile for each item kind and shows one of them at a time.
class StackHolder final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show(const std::string& itemId);
    void ShowAndUpdate(const std::string& itemId, double count);
    void UpdateStack(double value);
    void HideAll();

private:
    void OnCreate() override;

    std::vector<engine::Ref<ResourceStackView>> _stacks;
    engine::Ref<ResourceStackView> _currentStuck;
};

}  // namespace game
