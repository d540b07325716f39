/*
 * Finds two installed fonts, opens them with FreeType and turns characters into distance fields.
 * `GlyphOf` picks the font that has the character, renders it once and keeps the result for later
 * calls. All measures in a `Glyph` are divided by the pixel size of rendering, so they hold for
 * any size of text.
 */
#include "engine/canvas/Font.h"

#include <stdexcept>
#include <string>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>

#include "engine/core/Global.h"

namespace engine {

namespace {

constexpr int PixelsPerEm = 48;
constexpr int Subpixels = 64;  ///< FreeType counts lengths in these parts of a pixel.

struct Typeface {
    const char* family;
    const char* style;
    const char* package;
    float extraWeight;  ///< How much thicker its strokes are made, in pixels.
};

constexpr Typeface Latin{"Quicksand", "Bold", "fonts-quicksand", 1.2f};
constexpr Typeface Chinese{"WenQuanYi Micro Hei", "Regular", "fonts-wqy-microhei", 1.6f};

Global<Font> sharedFont;

/// Lists instead of matching, because a match would quietly hand out some other font.
FT_Face Open(FT_Library library, const Typeface& typeface) {
    const std::string name = fmt::format("{}:style={}", typeface.family, typeface.style);
    // An own configuration, freed on return along with the pattern and the found set.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(config.get(), pattern.get(), nullptr), FcFontSetDestroy);

    // Points into the found set, which owns the string, so it may be used only while `found`
    // lives.
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    // The order matters: each test relies on the ones before it, and the face is opened only with
    // both file and index known.
    const bool isOpen = found && found->nfont > 0 &&
                        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch &&
                        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index) == FcResultMatch &&
                        FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0;
    if (!isOpen) {
        throw std::runtime_error(fmt::format("the font {} is missing; install {}", typeface.family, typeface.package));
    }
    FT_Set_Pixel_Sizes(face, 0, PixelsPerEm);
    return face;
}

Glyph Render(FT_Face face, const Typeface& typeface, char32_t character) {
    Glyph glyph;
    glyph.character = character;
    // Hinting would fit the shape to this one pixel size, though it is drawn at many. Embedded
    // bitmaps are refused because the emboldening below needs an outline.
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return glyph;

    FT_GlyphSlot slot = face->glyph;
    // The advance grows with the strokes, so thicker letters don't crowd: 1920 / 64 = 30 pixels,
    // plus 1.2, over 48 gives 0.65.
    glyph.advance = (static_cast<float>(slot->advance.x) / Subpixels + typeface.extraWeight) / PixelsPerEm;
    FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(typeface.extraWeight * Subpixels));

    // A field made from the bitmap has none of the flaws that overlapping contours cause in one made from the outline.
    const bool isRendered = slot->outline.n_points > 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 &&
                            FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0;
    // A space has no outline points and ends here, with its advance but an empty field.
    if (!isRendered) return glyph;

    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    // FreeType gives the top row's height above the baseline; taking off the height leaves the
    // bottom edge. A top of 40 and a height of 52 put it at -12, below the baseline.
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - glyph.height);
    glyph.box = {corner / Vec2(PixelsPerEm), (corner + Vec2(glyph.width, glyph.height)) / Vec2(PixelsPerEm)};
    for (int row = 0; row < glyph.height; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width, so they are copied one
        // by one into a tightly packed field.
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        glyph.distances.insert(glyph.distances.end(), first, first + glyph.width);
    }
    return glyph;
}

}  // namespace

struct Font::Faces {
    // Closes the faces along with the library. It also runs when the font's constructor throws
    // after making `_faces`.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face latin = nullptr;
    FT_Face chinese = nullptr;
};

Font& Font::Shared() {
    return *sharedFont;
}

Font::Font() : _faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&_faces->library) != 0) throw std::runtime_error("FreeType could not be started");
    // FreeType wants the spread in whole pixels: 48 / 6 = 8. It has to match `Reach`, from which
    // users of the field know its range.
    const auto spread = static_cast<FT_Int>(Glyph::Reach * PixelsPerEm);
    FT_Property_Set(_faces->library, "bsdf", "spread", &spread);
    _faces->latin = Open(_faces->library, Latin);
    _faces->chinese = Open(_faces->library, Chinese);
}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;

    // Index 0 means that the font lacks the character. Latin is asked first, so the Chinese font
    // serves only what Latin lacks.
    const bool isLatin = FT_Get_Char_Index(_faces->latin, character) != 0;
    if (!isLatin && FT_Get_Char_Index(_faces->chinese, character) != 0) {
        return _glyphs[character] = Render(_faces->chinese, Chinese, character);
    }
    // The question mark is stored under the character that was asked for, so the search isn't
    // repeated, but its `character` field says '?'.
    return _glyphs[character] = Render(_faces->latin, Latin, isLatin ? character : U'?');
}

}  // namespace engine
