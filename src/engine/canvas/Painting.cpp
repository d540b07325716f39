#include "engine/canvas/Painting.h"

#include <algorithm>
#include <array>

#include "engine/canvas/Atlas.h"
#include "engine/canvas/Brush.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextBlock.h"

namespace engine {

namespace {

/// From this many pixels on, the inside of a panel is worth a call with the cheap shader.
constexpr float LargeArea = 160 * 160;

/// How deep a round corner cuts into its box along each axis, as a part of its radius.
constexpr float CornerCut = 0.3f;

/// An outline sits a little low, by this part of its width, which makes the letters stand out from the page.
constexpr float OutlineDrop = 0.45f;

/// The lines that cut a rectangle with a rim into nine cells.
std::array<Vec2, 4> Cuts(const Box2& outer, const Box2& inner) {
    return {outer.min, inner.min, inner.max, outer.max};
}

Box2 Cell(const std::array<Vec2, 4>& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

/// The part of `whole` that a straight fill of `box` leaves.
Box2 FilledPart(const Image& image, const Box2& box, Box2 whole) {
    const int axis = image.GetFillMethod() == FillMethod::Horizontal ? 0 : 1;
    if (image.FillAmount() < 1) whole.max[axis] = box.At(Vec2(image.FillAmount()))[axis];
    return whole;
}

bool IsSector(const Image& image) {
    return image.GetFillMethod() == FillMethod::Radial && image.FillAmount() < 1;
}

void PaintShadow(const PanelStyle& style, Patch panel, const Box2& shown, const Brush& brush) {
    const Vec2 drop(0, -style.shadow);
    Box2 uncovered = shown.Moved(drop);
    uncovered.max.y = std::min(uncovered.max.y, panel.box.min.y + panel.shape.z);
    panel.box = panel.box.Moved(drop);
    panel.top = panel.bottom = style.shadowColor;
    panel.shape.w = 0;
    brush.Paint(panel, uncovered);
}

void PaintPanel(const Image& image, const Box2& box, const Brush& brush) {
    const PanelStyle& style = image.Style();
    const Vec2 half = box.Size() / 2.0f;
    const float radius = std::min({style.radius, half.x, half.y});
    const Color top = image.GetColor();
    const Patch panel{.shading = Shading::Panel,
                      .box = box,
                      .top = top,
                      .bottom = style.bottomColor ? style.bottomColor->WithAlpha(style.bottomColor->a * top.a) : top,
                      .shape = {half, radius, style.border},
                      .borderColor = style.borderColor};
    if (IsSector(image)) return brush.PaintSector(panel, image.FillAmount());

    // The soft edge reaches half a pixel beyond the box.
    const float pixel = 1 / brush.PixelsPerUnit(box.Center());
    const Box2 shown = FilledPart(image, box, box.Grown(Vec2(pixel)));
    if (style.shadow > 0) PaintShadow(style, panel, shown, brush);

    const Box2 inside = box.Grown(Vec2(-(radius * CornerCut + style.border + pixel)));
    const bool isLarge = inside.Size().x * inside.Size().y > LargeArea * pixel * pixel;
    if (!isLarge || inside.IsEmpty() || image.FillAmount() < 1) return brush.Paint(panel, shown);

    if (top.a > 0) brush.PaintPlain(panel, inside);
    const auto cuts = Cuts(shown, inside);
    for (int cell = 0; cell < 9; ++cell) {
        if (cell != 4) brush.Paint(panel, Cell(cuts, cell % 3, cell / 3));
    }
}

/// The sprite as large as it fits into `box` with its own shape, or an empty patch when it cannot be drawn.
Patch SpritePatch(const Sprite& sprite, const Box2& box, const Color& tint, const Brush& brush, Atlas& atlas) {
    const float longSide = std::max(box.Size().x, box.Size().y);
    const Atlas::Picture picture = atlas.Find(sprite, longSide * brush.PixelsPerUnit(box.Center()));
    if (picture.size.x == 0) return {};
    const Vec2 scales = box.Size() / picture.size;
    const Box2 fitted = Box2::Around(box.Center(), picture.size * std::min(scales.x, scales.y));
    return {.shading = Shading::Sprite, .box = fitted, .top = tint, .bottom = tint, .uv = picture.uv};
}

void PaintSliced(const Image& image, const Box2& box, const Brush& brush, Atlas& atlas) {
    const Box2 unstretched = Box2::Around(box.Center(), Vec2(3 * image.Slice()));
    Patch patch = SpritePatch(*image.GetSprite(), unstretched, image.GetColor(), brush, atlas);
    const auto uvCuts = Cuts(patch.uv, patch.uv.Grown(-patch.uv.Size() / 3.0f));
    const auto cuts = Cuts(box, box.Grown(-glm::min(Vec2(image.Slice()), box.Size() / 2.0f)));
    for (int cell = 0; cell < 9; ++cell) {
        patch.box = Cell(cuts, cell % 3, cell / 3);
        patch.uv = Cell(uvCuts, cell % 3, cell / 3);
        brush.Paint(patch, patch.box.Intersection(FilledPart(image, box, box)));
    }
}

void PaintSprite(const Image& image, const Box2& box, const Brush& brush, Atlas& atlas) {
    if (image.Slice() > 0) return PaintSliced(image, box, brush, atlas);
    const Patch patch = SpritePatch(*image.GetSprite(), box, image.GetColor(), brush, atlas);
    if (patch.box.IsEmpty()) return;
    if (IsSector(image)) return brush.PaintSector(patch, image.FillAmount());
    brush.Paint(patch, FilledPart(image, patch.box, patch.box));
}

/// `growth` is how far beyond the glyph's edge the colour reaches, in font sizes.
void PaintGlyph(const Glyph& glyph, const Box2& box, float fontSize, float growth, const Color& color,
                const Brush& brush, Atlas& atlas) {
    const Patch patch{.shading = Shading::Glyph,
                      .box = box,
                      .top = color,
                      .bottom = color,
                      .uv = atlas.Find(glyph).uv,
                      .shape = {2 * Glyph::Reach * fontSize, growth * fontSize, 0, 0}};
    const float unusedRim = (Glyph::Reach - growth) * fontSize - 1 / brush.PixelsPerUnit(box.Center());
    brush.Paint(patch, box.Grown(Vec2(-std::max(unusedRim, 0.0f))));
}

}  // namespace

void PaintImage(const Image& image, const Box2& box, const Brush& brush, Atlas& atlas) {
    const bool isClear = image.Alpha() <= 0 && image.Style().border <= 0;
    if (!image.IsEnabled() || isClear || image.FillAmount() <= 0 || !brush.Sees(box)) return;
    if (image.IsPanel()) PaintPanel(image, box, brush);
    if (image.GetSprite() != nullptr) PaintSprite(image, box, brush, atlas);
}

void PaintText(const Text& text, const Box2& box, const Brush& brush, Atlas& atlas) {
    const Color color = text.GetColor();
    if (color.a <= 0 || text.GetText().empty() || !brush.Sees(box)) return;
    const TextBlock& block = text.Block(box.Size());
    const auto alphaOf = [&](const TextBlock::Piece& piece) { return color.a * (piece.color ? piece.color->a : 1); };

    // All outlines come first, so that none covers the letter before it.
    const float outline = std::min(text.Outline(), Glyph::Reach * 0.8f);
    const Vec2 outlineOrigin = box.min - Vec2(0, outline * block.fontSize * OutlineDrop);
    for (const TextBlock::Piece& piece : block.pieces) {
        if (piece.glyph == nullptr || outline <= 0) continue;
        const Color rim = text.OutlineColor() * Color().WithAlpha(alphaOf(piece));
        PaintGlyph(*piece.glyph, piece.box.Moved(outlineOrigin), block.fontSize, outline, rim, brush, atlas);
    }
    for (const TextBlock::Piece& piece : block.pieces) {
        const Box2 place = piece.box.Moved(box.min);
        if (piece.glyph != nullptr) {
            const Color face = piece.color.value_or(color).WithAlpha(alphaOf(piece));
            PaintGlyph(*piece.glyph, place, block.fontSize, 0, face, brush, atlas);
        } else {
            const Patch patch = SpritePatch(*piece.sprite, place, Color().WithAlpha(color.a), brush, atlas);
            brush.Paint(patch, patch.box);
        }
    }
}

}  // namespace engine
