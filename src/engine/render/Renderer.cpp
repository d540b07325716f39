/*
 * Runs one frame, from clearing to the screen canvases. With a camera and smooth edges, the world
 * and its canvases go into a multisampled target, which is resolved into the window's framebuffer
 * before the screen canvases go on top; otherwise all is drawn into whatever framebuffer is bound.
 * The smooth target is made on first need and again when the screen's size has changed.
 */
#include "engine/render/Renderer.h"

#include <optional>

#include <GLES3/gl3.h>

#include "engine/canvas/CanvasRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/Screen.h"
#include "engine/render/SmoothTarget.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

namespace {

void Clear(const Color& color) {
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, and the world's last pass leaves it off, so without this the
    // old depths would stay.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

struct Renderer::Stages {
    WorldRenderer world;
    CanvasRenderer canvases;
    std::optional<SmoothTarget> smoothTarget;
};

Renderer::Renderer() : _stages(std::make_unique<Stages>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(Edges edges) {
    const Camera* camera = Camera::Main();
    const bool isSmooth = edges == Edges::Smooth && camera != nullptr;
    std::optional<SmoothTarget>& target = _stages->smoothTarget;
    if (isSmooth) {
        if (!target || !target->HasSize(Screen::Width(), Screen::Height()))
            target.emplace(Screen::Width(), Screen::Height());
        // Needed after a rebuild too, since making a target leaves its other framebuffer bound.
        target->Bind();
    }

    const Light light = Daylight::Current();
    Clear(light.sky);
    if (camera != nullptr) {
        _stages->world.Draw(*camera, light);
        _stages->canvases.DrawWorld(camera->ViewProjection());
    }
    if (isSmooth) target->Resolve();
    _stages->canvases.DrawScreen();
}

Picture Renderer::ReadBack() const {
    Picture picture{Screen::Width(), Screen::Height()};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void Renderer::Finish() const {
    glFinish();
}

std::size_t Renderer::TriangleCount() const {
    return _stages->world.TriangleCount();
}

}  // namespace engine
