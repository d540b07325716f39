/*
 * Turns the active canvases into triangles and draws them. For each canvas a walk yields its shown
 * objects from back to front, and their images, texts or canvas particle effects are added to one
 * shared batch, which is flushed when the last canvas is done. World canvases are first put in
 * order by depth, while screen canvases are drawn in the order in which `Canvases` sorts them.
 * Batch, atlas and particle buffer are kept from frame to frame.
 */
#include "engine/canvas/CanvasRenderer.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/Atlas.h"
#include "engine/canvas/Brush.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/Painting.h"
#include "engine/canvas/Rect.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

constexpr float PressedShrink = 0.08f;

/// From pixels to clip space; z counts for nothing on the screen.
Mat4 ScreenProjection() {
    // The scale works first, then the shift: on a screen 800 pixels wide, x = 600 becomes 600 * 2
    // / 800 - 1 = 0.5.
    return glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / Screen::Size(), 0));
}

/// A pressed control is only drawn smaller, so that its transform stays the game's to animate.
Mat4 PressedIn(const Control& control) {
    // Shrinks about the middle of the control's box in world space; at half depth the scale is 1 -
    // 0.08 * 0.5 = 0.96.
    const Vec3 middle = control.GetTransform().ToWorld(Vec3(Rect::LocalBoxOf(control.Owner()).Center(), 0));
    const Vec3 scale(1 - PressedShrink * control.PressDepth());
    return glm::translate(glm::scale(glm::translate(Mat4(1), middle), scale), -middle);
}

}  // namespace

struct CanvasRenderer::Tools {
    void Draw(const std::vector<Canvas*>& canvases, const Mat4& projection) {
        atlas.Bind();
        for (const Canvas* canvas : canvases) {
            const bool testsDepth = canvas->Space() == CanvasSpace::World && !canvas->IsOnTop();
            WalkCanvas(*canvas, [&](const CanvasItem& item) {
                Draw(item, {.testsDepth = testsDepth, .clip = item.clip}, projection);
            });
        }
        // What is still gathered draws with the bound texture, so it has to go out before other
        // code binds its own.
        batch.Flush();
    }

    void Draw(const CanvasItem& item, const CanvasBatch::State& state, const Mat4& projection) {
        const Elements& elements = item.elements;
        // An effect is looked up only on an object that has neither image nor text.
        if (elements.image != nullptr || elements.text != nullptr) {
            // The shrinking is in world space, so it stands between the projection and the
            // object's own matrix. That way everything below a pressed control closes in on the
            // same middle.
            const Mat4 view = item.pressed != nullptr ? projection * PressedIn(*item.pressed) : projection;
            const Brush brush(batch, state, view * item.object->GetTransform().Matrix(), item.alpha);
            // The image goes first, so that a text on the same object lies over it.
            if (elements.image != nullptr) PaintImage(*elements.image, item.box, brush, atlas);
            if (elements.text != nullptr) PaintText(*elements.text, item.box, brush, atlas);
        } else if (auto* effect = item.object->Find<ParticleEffect>(); effect != nullptr && effect->IsOnCanvas()) {
            Draw(*effect, state, projection, item.alpha);
        }
    }

    void Draw(ParticleEffect& effect, const CanvasBatch::State& state, const Mat4& projection, float alpha) {
        particles.clear();
        effect.AppendTriangles(particles);
        const auto corner = [&](std::size_t index) {
            // Vertex colours are premultiplied, so fading scales all four channels, not alpha
            // alone.
            return CanvasVertex{.position = projection * glm::vec4(particles[index].position, 1),
                                .color = Packed(particles[index].color * Color{alpha, alpha, alpha, alpha})};
        };
        for (std::size_t first = 0; first < particles.size(); first += 3) {
            batch.Add(state, {corner(first), corner(first + 1), corner(first + 2)});
        }
    }

    CanvasBatch batch;
    // Declared after `batch`, which its callback uses: members are destroyed in reverse, so the
    // batch outlives the atlas.
    Atlas atlas{[this] { batch.Flush(); }};
    std::vector<ParticleVertex> particles;
};

CanvasRenderer::CanvasRenderer() : _tools(std::make_unique<Tools>()) {
    // Loads the fonts now, so that a missing one throws here and not in the middle of a frame.
    Font::Shared();
}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::DrawWorld(const Mat4& viewProjection) {
    std::vector<Canvas*> canvases = Canvases::Current().Sorted(CanvasSpace::World);
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
        // Column 3 of the matrix is the canvas's origin; under a perspective projection its w
        // grows with the distance from the eye.
        const float distance = (viewProjection * canvas->GetTransform().Matrix()[3]).w;
        // False sorts before true, so canvases on top come last. Within one sorting order the
        // farther is drawn first: distances 5 and 2 give the keys -5 and -2.
        return std::tuple(canvas->IsOnTop(), canvas->SortingOrder(), -distance);
    });
    _tools->Draw(canvases, viewProjection);
}

void CanvasRenderer::DrawScreen() {
    _tools->Draw(Canvases::Current().Sorted(CanvasSpace::Screen), ScreenProjection());
}

}  // namespace engine
