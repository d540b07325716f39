#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/canvas/CanvasRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

struct Renderer::Stages {
    WorldRenderer world;
    CanvasRenderer canvases;
};

Renderer::Renderer() : _stages(std::make_unique<Stages>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    const Light light = Daylight::Current();
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(light.sky.r, light.sky.g, light.sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (const Camera* camera = Camera::Main()) {
        _stages->world.Draw(*camera, light);
        _stages->canvases.DrawWorld(camera->ViewProjection());
    }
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
