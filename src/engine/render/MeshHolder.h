#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"

namespace engine {

/// A renderer whose mesh is its own and may be rewritten at run time.
class MeshHolder final : public ModelRenderer {
public:
    /// At first a copy of the mesh of `model`, or an empty mesh when there is no model.
    Mesh& GetMesh();
    void SetMesh(Mesh mesh);
    void Clear() { SetMesh(Mesh()); }

    const Mesh* DrawnMesh() const override;

private:
    std::unique_ptr<Mesh> _mesh;
};

}  // namespace engine
