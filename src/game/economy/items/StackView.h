#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class ItemAsset;

/// One step of a pile.
struct StackViewData {
    void Describe(engine::Fields& fields);

    engine::Ref<engine::Object> View;
    int ShowCount = 0;
    std::optional<engine::Vec3> DefaultScale;  ///< Remembered before the first pop-in changes it.
};

/// A pile of models that grows step by step with a count.
class StackView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void UpdateView(double value);

private:
    void PopIn(StackViewData& step) const;

    std::vector<StackViewData> stacks;
    float _scaleTime = 1;
};

/// The pile of one item kind.
class ResourceStackView final : public StackView {
public:
    void Describe(engine::Fields& fields) override;
    const game::ItemAsset& ItemAsset() const { return *_itemAsset; }

private:
    const game::ItemAsset* _itemAsset = nullptr;
};

}  // namespace game
