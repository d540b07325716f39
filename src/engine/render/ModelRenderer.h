#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace engine {

class LitMesh;
class Mesh;
class Model;
class Tint;

/// Draws a model where its object is, while the object is switched on.
class ModelRenderer : public Component {
public:
    /// The float property that burns the model away as it goes from 0 to 1.
    static constexpr std::string_view DissolveProperty = "_DissolveValue";

    ModelRenderer();
    ~ModelRenderer() override;

    void Describe(Fields& fields) override;

    /// Sets a property of all its materials. One that no material knows is kept and changes nothing.
    void SetFloat(std::string_view name, float value);

    /// 0 for a property that was never set.
    float GetFloat(std::string_view name) const;

    /// The colour of the parts that are marked `team`: that of the nearest `Tint` on this object or above it, or white.
    Color TeamColor() const;

    /// Null when there is nothing to draw.
    virtual const Mesh* DrawnMesh() const;

    /// What the renderer keeps about this component from frame to frame.
    LitMesh& Cache();

    const Model* model = nullptr;
    Color color{};  ///< Multiplies every part; an alpha below 1 makes the whole model translucent.
    bool hasShadow = true;

private:
    int ExecutionOrder() const final { return EngineOrder; }
    void OnSwitchedOn() final;
    void OnSwitchedOff() final;

    OrderedMap<std::string, float> _floats;
    mutable Ref<Tint> _tint;
    std::unique_ptr<LitMesh> _cache;
};

/// Gives its colour to the `team` parts of all models on its object and below it.
class Tint final : public Component {
public:
    void Describe(Fields& fields) override;

    Color color{};
};

}  // namespace engine
