#pragma once

#include <memory>
#include <vector>

#include "engine/content/Authored.h"

namespace engine {

class Mesh;
struct ModelPart;

/// A rigid shape put together from primitives and other models; docs/content.md has the format.
class Model final : public Asset {
public:
    Model();
    ~Model() override;

    void Describe(Fields& fields) override;
    void Check(Mistakes& mistakes) const override;

    const std::vector<ModelPart>& Parts() const { return _parts; }

    /// One sub-mesh for each primitive. It is built on first use, so a run that is not drawn never pays for it.
    const Mesh& GetMesh() const;

private:
    std::vector<ModelPart> _parts;
    mutable std::unique_ptr<Mesh> _mesh;
};

}  // namespace engine
