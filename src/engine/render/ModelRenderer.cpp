/*
 * Keeps what a drawn object has of its own: its model, colour, float properties and the cached
 * LitMesh. Switching on and off enters it in and removes it from the Roll of renderers. The Tint
 * above it is looked up when TeamColor first needs it and then remembered.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/LitMesh.h"
#include "engine/render/Model.h"
#include "engine/render/Roll.h"

namespace engine {

ModelRenderer::ModelRenderer() = default;
ModelRenderer::~ModelRenderer() = default;

void ModelRenderer::Describe(Fields& fields) {
    fields.Optional("model", model);
    fields.Optional("color", color);
    fields.Optional("shadow", hasShadow);
}

void ModelRenderer::SetFloat(std::string_view name, float value) {
    _floats[std::string(name)] = value;
}

float ModelRenderer::GetFloat(std::string_view name) const {
    for (const auto& [key, value] : _floats) {
        if (key == name) return value;
    }
    return 0;
}

Color ModelRenderer::TeamColor() const {
    // A search that finds nothing is not remembered, so the next call looks again.
    if (!_tint) _tint = Owner().FindInParents<Tint>();
    return _tint ? _tint->color : Color{};
}

const Mesh* ModelRenderer::DrawnMesh() const {
    return model != nullptr ? &model->GetMesh() : nullptr;
}

LitMesh& ModelRenderer::Cache() {
    if (!_cache) _cache = std::make_unique<LitMesh>();
    return *_cache;
}

void ModelRenderer::OnSwitchedOn() {
    // Forgets the Tint found earlier, so that the nearest one is searched for anew.
    _tint = nullptr;
    Roll<ModelRenderer>::Join(*this);
}

void ModelRenderer::OnSwitchedOff() {
    Roll<ModelRenderer>::Leave(*this);
}

void Tint::Describe(Fields& fields) {
    fields.Required("color", color);
}

}  // namespace engine
