/*
 * Draws the model's shared mesh until GetMesh or SetMesh gives the holder a mesh of its own.
 */
#include "engine/render/MeshHolder.h"

#include <utility>

#include "engine/render/Model.h"

namespace engine {

Mesh& MeshHolder::GetMesh() {
    if (!_mesh) SetMesh(model != nullptr ? model->GetMesh() : Mesh());
    return *_mesh;
}

void MeshHolder::SetMesh(Mesh mesh) {
    // Later calls assign into the same object, so references from GetMesh stay good.
    if (!_mesh) _mesh = std::make_unique<Mesh>();
    *_mesh = std::move(mesh);
}

const Mesh* MeshHolder::DrawnMesh() const {
    return _mesh ? _mesh.get() : ModelRenderer::DrawnMesh();
}

}  // namespace engine
