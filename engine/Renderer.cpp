/*
 * Draws a node tree into an in-memory Cairo picture and hands its pixels out as RGBA. Control runs
 * from draw through drawTree, which applies a node's transform, draws the children below it, its
 * own content, then the children above it, passing cascading colour and opacity down. Sprites
 * without real pixels are drawn by an installed frame painter or else as a labelled placeholder.
 * Subtrees made only of painted sprites are drawn once into a kept picture and copied from then
 * on. All renderers share the painters, and a generation count tells each one when its kept
 * pictures are out of date.
 */
#include "engine/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/ClippingLayer.h"
#include "engine/FontMetrics.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerGradient.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TextFieldTTF.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "engine/WidgetButton.h"
#include "engine/WidgetImageView.h"
#include "engine/WidgetPanel.h"

namespace engine {

namespace {

constexpr Color4B kOpaqueWhite(255, 255, 255, 255);
constexpr float kNameFontSize = 9;
// At least 2, since drawParticles divides by this number less one.
constexpr int kParticleDots = 6;

// A kept picture costs four bytes a pixel, so the largest one allowed, 1024 x 1024, takes 4 MiB.
// That is a quarter of this budget, so any picture fits once the store is empty.
constexpr std::size_t kKeptPictureBytes = 16 << 20;
constexpr int kMaxKeptSide = 1024;

std::map<std::string, FramePainter>& painters() {
    // Built on first use, so a painter can be installed from another file's static initializer.
    // The map is ordered, which makes paintFrame ask the painters in key order.
    static std::map<std::string, FramePainter> installed;
    return installed;
}

// Counts the painters installed, so that renderers drop pictures an earlier painter drew.
unsigned painterGeneration = 0;

// Whether some painter draws the frame (asked once per name, on a scratch picture).
std::map<std::string, bool, std::less<>>& paintedFrames() {
    static std::map<std::string, bool, std::less<>> known;
    return known;
}

bool paintFrame(const std::string& frameName, Canvas& canvas) {
    if (frameName.empty()) return false;
    // The first painter to return true wins. One that returns false is followed by the next on the
    // same canvas, so anything it drew stays there.
    for (const auto& [key, painter] : painters())
        if (painter(frameName, canvas)) return true;
    return false;
}

bool paintsFrame(const std::string& frameName) {
    if (frameName.empty()) return false;
    auto& known = paintedFrames();
    // The answer comes from running the painters on a 1 x 1 picture, so a painter must cope with
    // that size and with being called when its drawing is not shown. It is remembered until
    // setFramePainter clears the map.
    if (auto it = known.find(frameName); it != known.end()) return it->second;
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    Canvas canvas(cr, Size(1, 1), Color3B::WHITE, 255);
    const bool painted = paintFrame(frameName, canvas);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    known.emplace(frameName, painted);
    return painted;
}

void setFontOptions(cairo_t* cr) {
    // Hinting would fit glyphs and their widths to whole pixels, so text would change shape with
    // the scale. The same options go on the main context and on those for kept pictures, so text
    // looks alike in both.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

template <class T>
void appendBytes(std::string& key, const T& value) {
    // Copies the object's memory as it is, so T must be plain data without padding or pointers;
    // otherwise equal looks could give different keys.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A sprite drawn by painters only, with its look appended to `key`; false when some visible
// node of the subtree is anything else or reaches outside `bounds` (the root's rectangle, in
// the root's space; `toRoot` places the node there).
bool appendPaintedLook(const Node* node, const AffineTransform& toRoot, const Rect& bounds, std::string& key) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    const Texture2D* texture = sprite ? sprite->getTexture() : nullptr;
    // Sprites with real pixels are left out, because the key holds frame names and not pixel
    // contents.
    if (!texture || !texture->getPixels().empty()) return false;
    const std::string frame = sprite->getDisplayFrameName();
    if (!paintsFrame(frame)) return false;
    const Size size = node->getContentSize();
    const Rect placed = toRoot.apply(Rect(0, 0, size.width, size.height));
    // Lets rounding in the transforms pass: with bounds 100 wide, a right edge at 100.005 is
    // accepted and one at 100.02 is not. Anything further out would be cut off by the edge of the
    // kept picture.
    constexpr float kSlack = 0.01f;
    if (placed.getMinX() < bounds.getMinX() - kSlack || placed.getMinY() < bounds.getMinY() - kSlack ||
        placed.getMaxX() > bounds.getMaxX() + kSlack || placed.getMaxY() > bounds.getMaxY() + kSlack)
        return false;
    // The NUL marks where the name ends, so that it cannot run together with the raw bytes after
    // it.
    key.append(frame).push_back('\0');
    appendBytes(key, toRoot);
    appendBytes(key, size);
    appendBytes(key, node->getColor());
    appendBytes(key, node->getOpacity());
    // The cascade flags change nothing on this sprite itself but decide what its children receive.
    appendBytes(key, node->isCascadeColorEnabled());
    appendBytes(key, node->isCascadeOpacityEnabled());
    for (const Node* child : node->getChildren()) {
        // Only the sign of the z order matters, as it puts the child below or above its parent;
        // the order among siblings is already that of the entries in the key. A hidden child adds
        // just its two flags.
        appendBytes(key, child->getZOrder() >= 0);
        appendBytes(key, child->isVisible());
        if (!child->isVisible()) continue;
        // A false can leave the key half built, so the caller must not use it.
        if (!appendPaintedLook(child, toRoot.after(child->nodeToParentTransform()), bounds, key)) return false;
    }
    return true;
}

// The nodes below `node` that the renderer visits, as drawTree records them.
void recordVisitedBelow(const Node* node, std::vector<const Node*>& drawn) {
    for (const Node* child : node->getChildren()) {
        // These tests must match the ones in drawTree, so that the record is the same whether a
        // subtree is drawn or copied. `node` itself is left out because drawTree has already
        // recorded it.
        if (!child->isVisible()) continue;
        const AffineTransform t = child->nodeToParentTransform();
        const float determinant = t.a * t.d - t.b * t.c;
        if (!std::isfinite(determinant) || !std::isfinite(t.tx) || !std::isfinite(t.ty) ||
            std::fabs(determinant) < 1e-8f)
            continue;
        drawn.push_back(child);
        recordVisitedBelow(child, drawn);
    }
}

// 255 leaves the other factor unchanged, and the division rounds down: 128 * 128 / 255 = 64.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

Color3B multiply(Color3B a, Color3B b) { return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)}; }

// The picture's space: y up from the lower-left corner.
cairo_matrix_t pictureMatrix(int height) {
    cairo_matrix_t matrix;
    // Maps y to height - y, as Cairo's own rows run downwards: in a picture 100 high, y = 0 lands
    // on the bottom edge at 100 and y = 100 on the top edge at 0.
    cairo_matrix_init(&matrix, 1, 0, 0, -1, 0, height);
    return matrix;
}

// A colour of its own for each image name and rectangle: a middle lightness, any hue.
Color3B placeholderColour(const std::string& name, const Rect& rect) {
    std::uint32_t hash = 2166136261u;
    // Unsigned arithmetic wraps, so the same name and rectangle give the same hash on every run.
    auto mix = [&hash](std::uint32_t byte) { hash = (hash ^ byte) * 16777619u; };
    for (unsigned char c : name) mix(c);
    for (float value : {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height}) {
        // Fractions are dropped, so 12.7 counts as 12. The step through a signed integer keeps
        // negative positions defined, which a direct cast to unsigned would not. The bytes are
        // then taken low to high, whatever the machine's byte order.
        const auto whole = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
        for (int shift = 0; shift < 32; shift += 8) mix((whole >> shift) & 0xFF);
    }
    // Different parts of the hash choose a hue of 0 to 359, a saturation of 0.35 to 0.59 and a
    // lightness of 0.50 to 0.69.
    const double hue = hash % 360;
    const double saturation = 0.35 + (hash >> 10) % 25 / 100.0;
    const double lightness = 0.50 + (hash >> 20) % 20 / 100.0;
    // Converts hue, saturation and lightness to RGB. Hue 120, saturation 0.5 and lightness 0.5
    // give chroma 0.5, x 0 and m 0.25; sector 120 / 60 = 2 sets g to 0.5, and adding m gives 0.25,
    // 0.75, 0.25, or the bytes 64, 191, 64.
    const double chroma = (1 - std::fabs(2 * lightness - 1)) * saturation;
    const double x = chroma * (1 - std::fabs(std::fmod(hue / 60, 2) - 1));
    const double m = lightness - chroma / 2;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue) / 60) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    auto channel = [m](double value) { return static_cast<std::uint8_t>(std::lround((value + m) * 255)); };
    return {channel(r), channel(g), channel(b)};
}

// "ui/btn_ok.png" -> "btn_ok".
std::string shortName(const std::string& name) {
    std::string base = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    const std::size_t dot = base.find_last_of('.');
    // A dot in first place stays, so ".png" does not become an empty name.
    if (dot != std::string::npos && dot > 0) base.erase(dot);
    return base;
}

// A flat fill in the image's colour, outlined, with its name written small inside.
void drawPlaceholder(Canvas& canvas, const std::string& name, const Rect& imageRect) {
    const Size size = canvas.getSize();
    const Rect whole(0, 0, size.width, size.height);
    const Color3B fill = placeholderColour(name, imageRect);
    canvas.fillRect(whole, Color4B(fill, 255));
    const Color3B edge = multiply(fill, Color3B(150, 150, 150));
    canvas.strokeRect(whole, Color4B(edge, 255), canvas.pixel());
    // The text is 9 units high at most and shrinks with a low image: a height of 10 gives 6. The
    // name is left out when the image is narrower than two font sizes or the font is under five
    // times canvas.pixel().
    const float fontSize = std::min(kNameFontSize, size.height * 0.6f);
    if (fontSize * 2 > size.width || fontSize / canvas.pixel() < 5) return;
    // Weighted brightness, with weights adding up to 1000: a fill of (200, 200, 200) gives 200000,
    // above 150000, and so gets dark ink.
    const bool light = fill.r * 299 + fill.g * 587 + fill.b * 114 > 150 * 1000;
    const Color4B ink = light ? Color4B(30, 30, 30, 200) : Color4B(245, 245, 245, 220);
    // In the top-left corner, where the image's children seldom lie.
    const float margin = 2 * canvas.pixel();
    const float lineHeight = FontMetrics::lineHeight(fontSize);
    canvas.text(shortName(name),
                Rect(margin, std::max(0.0f, size.height - margin - lineHeight), size.width - 2 * margin,
                     std::min(lineHeight, size.height)),
                fontSize, ink, TextHAlignment::Left);
}

// A picture made from real pixels: the rectangle of the texture (pixels, from its top-left
// corner) stretched over the node, tinted.
void drawPixels(Canvas& canvas, const Texture2D* texture, Rect rect, bool flipX, bool flipY, Color3B tint,
                std::uint8_t opacity) {
    const int textureWidth = texture->getPixelsWide();
    const int textureHeight = texture->getPixelsHigh();
    const int left = std::clamp(static_cast<int>(rect.origin.x), 0, textureWidth);
    const int top = std::clamp(static_cast<int>(rect.origin.y), 0, textureHeight);
    // Measured from the clamped corner, so the rectangle cannot run past the pixel data: x = 50
    // and width 20 in a 64-pixel texture leave 14 columns. What remains is stretched over the
    // whole node.
    const int width = std::clamp(static_cast<int>(rect.size.width), 0, textureWidth - left);
    const int height = std::clamp(static_cast<int>(rect.size.height), 0, textureHeight - top);
    const Size size = canvas.getSize();
    if (width == 0 || height == 0 || size.width <= 0 || size.height <= 0) return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const int stride = cairo_image_surface_get_stride(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const std::vector<std::uint8_t>& pixels = texture->getPixels();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = &pixels[(static_cast<std::size_t>(top + y) * textureWidth + left) * 4];
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x, in += 4) {
            // Cairo's ARGB32 wants colour already multiplied by alpha, packed in one native 32-bit
            // word. Red 200 with alpha 255, a white tint and opacity 128 gives a = 128 and r = 200
            // * 128 / 255 = 100.
            const std::uint32_t a = in[3] * opacity / 255u;
            const std::uint32_t r = in[0] * tint.r / 255u * a / 255u;
            const std::uint32_t g = in[1] * tint.g / 255u * a / 255u;
            const std::uint32_t b = in[2] * tint.b / 255u * a / 255u;
            out[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    // Tells Cairo that the surface was written to directly, past its own drawing calls.
    cairo_surface_mark_dirty(image);
    cairo_t* cr = canvas.cairo();
    cairo_save(cr);
    // Image rows run down while the node's y runs up, so the origin moves to the top-left corner
    // and y is turned over. One unit is then one image pixel.
    cairo_translate(cr, 0, size.height);
    cairo_scale(cr, size.width / width, -size.height / height);
    // Mirrors within the image: x becomes width - x, so the picture still covers the same area.
    if (flipX) {
        cairo_translate(cr, width, 0);
        cairo_scale(cr, -1, 1);
    }
    if (flipY) {
        cairo_translate(cr, 0, height);
        cairo_scale(cr, 1, -1);
    }
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

// An image known by its name only (the image widgets).
void drawNamedImage(Canvas& canvas, const std::string& name, Color3B tint, std::uint8_t opacity) {
    if (name.empty()) return;
    const Texture2D* texture = TextureCache::getInstance()->textureForKey(name);
    if (texture && !texture->getPixels().empty()) {
        drawPixels(canvas, texture, Rect(Vec2(), texture->getContentSize()), false, false, tint, opacity);
        return;
    }
    // A texture known without pixels lends its size to the placeholder's colour. For an unknown
    // name the canvas size is used, so the colour then depends on the size of the node.
    drawPlaceholder(canvas, name, Rect(Vec2(), texture ? texture->getContentSize() : canvas.getSize()));
}

void drawSprite(const Sprite* sprite, Canvas& canvas, Color3B tint, std::uint8_t opacity) {
    const Texture2D* texture = sprite->getTexture();
    if (!texture) return;
    if (!texture->getPixels().empty()) {
        drawPixels(canvas, texture, sprite->getTextureRect(), sprite->isFlipX(), sprite->isFlipY(), tint, opacity);
        return;
    }
    if (paintFrame(sprite->getDisplayFrameName(), canvas)) return;
    drawPlaceholder(canvas, sprite->describe(), sprite->getTextureRect());
}

void drawScale9(const Scale9Sprite* sprite, Canvas& canvas) {
    const SpriteFrame* frame = sprite->getSpriteFrame();
    if (paintFrame(frame->getName(), canvas)) return;
    drawPlaceholder(canvas, sprite->describe(), frame->getRect());
    const Rect centre = sprite->getCentreRect();
    canvas.strokeRect(centre, Color4B(255, 255, 255, 90), canvas.pixel());
}

void drawGradient(cairo_t* cr, const LayerGradient* layer, Color3B start, Color3B end, std::uint8_t opacity) {
    const Size size = layer->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // The fill is linear over the rectangle: t = 1 (start) to 0 (end), by the layer's vector.
    const Vec2 vector = layer->getVector();
    const double length = std::hypot(vector.x, vector.y);
    const double root2 = std::numbers::sqrt2;
    // A zero vector leaves both at 0, which makes norm 0 below and fills with the start colour
    // alone.
    double ux = 0, uy = 0;
    if (length > 0) {
        ux = vector.x / length;
        uy = vector.y / length;
        if (layer->isCompressedInterpolation()) {
            // Scales the direction so that |ux| + |uy| is the square root of 2, which makes t run
            // exactly from 0 to 1 over the rectangle. For (0, -1) and height 100, base is 0 and gy
            // 0.01, so the line goes from y = 0, the end colour, to y = 100, the start colour.
            // Without the stretch t would span about 0.15 to 0.85.
            const double stretch = 1 / (std::fabs(ux) + std::fabs(uy)) * root2;
            ux *= stretch;
            uy *= stretch;
        }
    }
    const double gx = -ux / (root2 * size.width);
    const double gy = -uy / (root2 * size.height);
    // `base` is t at the origin and (gx, gy) its slope, so t = base + gx * x + gy * y. The pattern
    // line joins the two points along that slope, through the origin, where t is 0 and 1.
    const double base = (root2 + ux + uy) / (2 * root2);
    const double norm = gx * gx + gy * gy;
    const double startAlpha = layer->getStartOpacity() * opacity / (255.0 * 255.0);
    const double endAlpha = layer->getEndOpacity() * opacity / (255.0 * 255.0);
    cairo_pattern_t* pattern = nullptr;
    if (norm > 0) {
        pattern = cairo_pattern_create_linear(-base * gx / norm, -base * gy / norm, (1 - base) * gx / norm,
                                              (1 - base) * gy / norm);
        cairo_pattern_add_color_stop_rgba(pattern, 0, end.r / 255.0, end.g / 255.0, end.b / 255.0, endAlpha);
        cairo_pattern_add_color_stop_rgba(pattern, 1, start.r / 255.0, start.g / 255.0, start.b / 255.0, startAlpha);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    } else {
        pattern = cairo_pattern_create_rgba(start.r / 255.0, start.g / 255.0, start.b / 255.0, startAlpha);
    }
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void drawLabel(const LabelTTF* label, Canvas& canvas) {
    const Size size = label->getContentSize();
    const float fontSize = label->getFontSize();
    const float lineHeight = FontMetrics::lineHeight(fontSize);
    const std::vector<std::string>& lines = label->getLines();
    cairo_t* cr = canvas.cairo();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    // Text that outgrows the content size is cut off at its edge.
    cairo_clip(cr);
    const float top = size.height - label->getTextOffsetY();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float lineTop = top - static_cast<float>(i) * lineHeight;
        // Lines go down from the top, so once one starts at or below 0 the rest are outside too.
        if (lineTop <= 0) break;
        // The ink is white because the canvas already carries the label's colour and opacity.
        canvas.text(lines[i], Rect(label->getLineOffsetX(i), lineTop - lineHeight, label->getLineWidth(i), lineHeight),
                    fontSize, kOpaqueWhite, label->getHorizontalAlignment());
    }
    cairo_restore(cr);
}

void drawAtlasLabel(const LabelAtlas* label, Canvas& canvas) {
    const Texture2D* map = label->getTexture();
    // Whole cells only: a map 100 wide with items 16 wide has 6 to a row.
    const int cells = (map->getPixelsWide() / label->getItemWidth()) * (map->getPixelsHigh() / label->getItemHeight());
    const auto cellWidth = static_cast<float>(label->getItemWidth());
    const auto cellHeight = static_cast<float>(label->getItemHeight());
    const Color3B ink = placeholderColour(map->getFileName(), Rect(Vec2(), map->getContentSize()));
    // Characters of the map are ASCII; their glyphs are about 0.6 em wide.
    const float fontSize = std::min(cellHeight * 0.85f, cellWidth / 0.6f);
    const std::string& text = label->getString();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Goes through unsigned char so that bytes from 128 up are not negative. With a start
        // character of 48, '7' is 55 and gives cell 7. A character outside the map leaves a gap,
        // as the position follows i.
        const int cell = static_cast<unsigned char>(text[i]) - label->getStartChar();
        if (cell < 0 || cell >= cells) continue;
        canvas.text(text.substr(i, 1), Rect(static_cast<float>(i) * cellWidth, 0, cellWidth, cellHeight), fontSize,
                    Color4B(ink, 255));
    }
}

void drawParticles(const ParticleSystem* system, Canvas& canvas) {
    const ParticleSystem::Parameters& p = system->parameters();
    const float pixel = canvas.pixel();
    const Color4B colour(static_cast<std::uint8_t>(std::clamp(p.startColor.r, 0.0f, 1.0f) * 255),
                         static_cast<std::uint8_t>(std::clamp(p.startColor.g, 0.0f, 1.0f) * 255),
                         static_cast<std::uint8_t>(std::clamp(p.startColor.b, 0.0f, 1.0f) * 255), 255);
    canvas.strokeCircle(Vec2(), 4 * pixel, colour, pixel);
    // Spread over the emission cone, at growing distances along half a life's flight.
    const float reach = std::max(p.speed * p.life * 0.5f, 12.0f);
    const float radius = std::clamp(p.startSize / 4, 1.5f, 4.0f);
    for (int k = 0; k < kParticleDots; ++k) {
        const float share = static_cast<float>(k) / (kParticleDots - 1);
        // `share` goes from 0 to 1 in steps of 0.2, so an angle of 90 with variance 20 gives 70,
        // 78, 86, 94, 102 and 110 degrees. With no variance the dots would all point one way, so
        // they are turned 60 degrees apart instead.
        const float degrees = p.angle + p.angleVar * (2 * share - 1) + (p.angleVar == 0 ? 60.0f * k : 0.0f);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float distance = reach * (0.35f + 0.65f * share);
        canvas.fillCircle(Vec2(std::cos(radians) * distance + p.posVar.x * (share - 0.5f),
                               std::sin(radians) * distance + p.posVar.y * (0.5f - share)),
                          radius, colour);
    }
}

}  // namespace

// What a node's parent passes down: the colour and opacity that cascade into it.
struct Renderer::Inherited {
    Color3B colour = Color3B::WHITE;
    std::uint8_t opacity = 255;
};

// A size below 1 becomes 1, so that there is a surface to draw on.
Renderer::Renderer(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    resetContext();
}

Renderer::~Renderer() {
    clearKeptPictures();
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

void Renderer::resetContext() {
    if (cairo_) cairo_destroy(cairo_);
    // A new context on the same surface keeps the pixels drawn so far but starts in its default
    // state, so the font options and the y-up matrix must be set again.
    cairo_ = cairo_create(surface_);
    setFontOptions(cairo_);
    const cairo_matrix_t picture = pictureMatrix(height_);
    cairo_set_matrix(cairo_, &picture);
}

void Renderer::clear(Color4B colour) {
    cairo_save(cairo_);
    // SOURCE replaces what is there; the default operator would blend, and a transparent colour
    // would then clear nothing.
    cairo_set_operator(cairo_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cairo_, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
    cairo_paint(cairo_);
    cairo_restore(cairo_);
}

void Renderer::draw(const Node* node, std::vector<const Node*>* drawn) {
    if (!node) return;
    // A painter installed since the last draw may change how a frame looks, and the keys do not
    // tell painters apart, so the old pictures must go before drawing starts.
    if (keptGeneration_ != painterGeneration) {
        clearKeptPictures();
        keptGeneration_ = painterGeneration;
    }
    // Starts from white and 255, so the colour and opacity of the node's own parents have no
    // effect here.
    drawTree(node, Inherited{}, drawn);
    // A Cairo context stays in its error state and ignores later drawing, so a new one is needed
    // before the next draw.
    if (cairo_status(cairo_) != CAIRO_STATUS_SUCCESS) {
        log("renderer: drawing failed: %s", cairo_status_to_string(cairo_status(cairo_)));
        resetContext();
    }
}

void Renderer::drawTree(const Node* node, const Inherited& inherited, std::vector<const Node*>* drawn) {
    if (!node->isVisible()) return;
    const AffineTransform t = node->nodeToParentTransform();
    const float determinant = t.a * t.d - t.b * t.c;
    // Cairo goes into its error state when given a matrix it cannot invert, so a node scaled to 0
    // is skipped together with its children. Infinite or NaN entries are caught by the same test.
    if (!std::isfinite(determinant) || !std::isfinite(t.tx) || !std::isfinite(t.ty) ||
        std::fabs(determinant) < 1e-8f)
        return;
    if (drawn) drawn->push_back(node);

    const Inherited shown{multiply(node->getColor(), inherited.colour), multiply(node->getOpacity(), inherited.opacity)};
    // A node takes on what it inherits, but with a cascade flag off its children start again from
    // white or 255. With opacity 128 under an inherited 128 it shows at 64, and its children
    // inherit 64 or 255.
    const Inherited passed{node->isCascadeColorEnabled() ? shown.colour : Color3B::WHITE,
                           node->isCascadeOpacityEnabled() ? shown.opacity : std::uint8_t{255}};

    cairo_save(cairo_);
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(cairo_, &matrix);
    // Must come after the transform, because it reads scale and position from the current matrix.
    if (drawKeptPicture(node, inherited, drawn)) {
        cairo_restore(cairo_);
        return;
    }
    const std::vector<Node*>& children = node->getChildren();
    // Expects the children sorted by z order: those before the first with 0 or more go under the
    // node's content, the rest over it.
    const auto firstAbove = static_cast<std::size_t>(
        std::find_if(children.begin(), children.end(), [](const Node* child) { return child->getZOrder() >= 0; }) -
        children.begin());
    drawChildren(node, 0, firstAbove, passed, drawn);
    drawContent(node, inherited, shown, drawn);
    drawChildren(node, firstAbove, children.size(), passed, drawn);
    cairo_restore(cairo_);
}

void Renderer::drawChildren(const Node* node, std::size_t from, std::size_t to, const Inherited& inherited,
                            std::vector<const Node*>* drawn) {
    if (from >= to) return;
    cairo_save(cairo_);
    // The clip covers the children only; the node's own content is drawn outside this save and
    // restore.
    if (const auto* scroll = dynamic_cast<const ScrollView*>(node)) {
        const Size view = scroll->getViewSize();
        cairo_rectangle(cairo_, 0, 0, view.width, view.height);
        cairo_clip(cairo_);
    } else if (const auto* clipping = dynamic_cast<const ClippingLayer*>(node); clipping && clipping->isClipping()) {
        // The scissor rectangle lies in the picture's space, whatever the layer's transform.
        cairo_matrix_t current;
        cairo_get_matrix(cairo_, &current);
        const cairo_matrix_t picture = pictureMatrix(height_);
        cairo_set_matrix(cairo_, &picture);
        const Rect shown = clipping->getShownRect();
        cairo_rectangle(cairo_, shown.origin.x, shown.origin.y, shown.size.width, shown.size.height);
        // Cairo stores path points in device space as they are added, so the old matrix can come
        // back before the clip is made.
        cairo_set_matrix(cairo_, &current);
        cairo_clip(cairo_);
    }
    const std::vector<Node*>& children = node->getChildren();
    for (std::size_t i = from; i < to && i < children.size(); ++i) drawTree(children[i], inherited, drawn);
    cairo_restore(cairo_);
}

void Renderer::drawContent(const Node* node, const Inherited& inherited, const Inherited& shown,
                           std::vector<const Node*>* drawn) {
    Canvas canvas(cairo_, node->getContentSize(), shown.colour, shown.opacity);
    // The first match wins, so a derived type must be tested before its base: a TextFieldTTF is
    // also a LabelTTF and would otherwise lose its placeholder colour. A node of no listed type
    // draws nothing itself, only its children.
    if (const auto* gradient = dynamic_cast<const LayerGradient*>(node)) {
        drawGradient(cairo_, gradient, shown.colour, gradient->getEndColor(), shown.opacity);
    } else if (dynamic_cast<const LayerColor*>(node)) {
        canvas.fillRect(Rect(Vec2(), node->getContentSize()), kOpaqueWhite);
    } else if (const auto* field = dynamic_cast<const TextFieldTTF*>(node)) {
        // The placeholder shows in its own colour instead of the field's.
        Canvas fieldCanvas(cairo_, node->getContentSize(),
                           field->isShowingPlaceHolder() ? multiply(field->getColorSpaceHolder(), inherited.colour)
                                                         : shown.colour,
                           shown.opacity);
        drawLabel(field, fieldCanvas);
    } else if (const auto* label = dynamic_cast<const LabelTTF*>(node)) {
        drawLabel(label, canvas);
    } else if (const auto* atlas = dynamic_cast<const LabelAtlas*>(node)) {
        drawAtlasLabel(atlas, canvas);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        drawSprite(sprite, canvas, shown.colour, shown.opacity);
    } else if (const auto* nineSlice = dynamic_cast<const Scale9Sprite*>(node)) {
        drawScale9(nineSlice, canvas);
    } else if (const auto* button = dynamic_cast<const WidgetButton*>(node)) {
        drawNamedImage(canvas, button->getShownImage(), shown.colour, shown.opacity);
    } else if (const auto* image = dynamic_cast<const WidgetImageView*>(node)) {
        drawNamedImage(canvas, image->getImage(), shown.colour, shown.opacity);
    } else if (const auto* panel = dynamic_cast<const WidgetPanel*>(node)) {
        drawNamedImage(canvas, panel->getBackgroundImage(), shown.colour, shown.opacity);
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(node)) {
        drawParticles(particles, canvas);
    } else if (const auto* transition = dynamic_cast<const TransitionScene*>(node)) {
        // The leaving scene goes first, so the entering one is drawn over it. Both start from
        // fresh values, so the transition's own colour and opacity do not reach them.
        if (transition->getOutScene()) drawTree(transition->getOutScene(), Inherited{}, drawn);
        drawTree(transition->getInScene(), Inherited{}, drawn);
    }
}

// Returns true when the subtree has been put on the picture, false when drawTree must draw it the
// ordinary way. The first call for a key draws the kept picture; later calls that find it only
// copy it.
bool Renderer::drawKeptPicture(const Node* node, const Inherited& inherited, std::vector<const Node*>* drawn) {
    if (node->getChildren().empty()) return false;  // one frame alone is drawn as it is
    const Size size = node->getContentSize();
    // The negated form also refuses NaN.
    if (!(size.width > 0) || !(size.height > 0)) return false;
    cairo_matrix_t device;
    cairo_get_matrix(cairo_, &device);
    // The length of each matrix column is the scale in pixels, even under rotation. A width of
    // 50.2 at scale 1.5 is 75.3 and needs 76 pixels; taking off 0.001 keeps rounding noise such as
    // 100.0002 from asking for 101.
    const double pixelsWide = std::ceil(std::hypot(device.xx, device.yx) * size.width - 1e-3);
    const double pixelsHigh = std::ceil(std::hypot(device.xy, device.yy) * size.height - 1e-3);
    if (!(pixelsWide >= 1 && pixelsWide <= kMaxKeptSide && pixelsHigh >= 1 && pixelsHigh <= kMaxKeptSide))
        return false;
    const int wide = static_cast<int>(pixelsWide);
    const int high = static_cast<int>(pixelsHigh);

    std::string key;
    // The pixel size is part of the key because a subtree drawn at another scale needs other
    // pixels. Its place on the picture is not, so a node that only moves can reuse its kept
    // picture.
    appendBytes(key, wide);
    appendBytes(key, high);
    appendBytes(key, inherited.colour);
    appendBytes(key, inherited.opacity);
    if (!appendPaintedLook(node, AffineTransform(), Rect(0, 0, size.width, size.height), key)) return false;

    cairo_surface_t*& picture = keptPictures_[key];
    if (!picture) {
        const std::size_t bytes = static_cast<std::size_t>(wide) * high * 4;
        if (keptBytes_ + bytes > kKeptPictureBytes) {
            keptPictures_.erase(key);
            clearKeptPictures();
            return drawKeptPicture(node, inherited, drawn);
        }
        picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, wide, high);
        keptBytes_ += bytes;
        // Drawn as the subtree would be, in a space of `wide` x `high` pixels over the node.
        cairo_t* const screen = cairo_;
        cairo_ = cairo_create(picture);
        setFontOptions(cairo_);
        cairo_matrix_t space;
        // Node space to pixels, with y turned over: for a 50 x 20 node kept at 100 x 40, (0, 20)
        // maps to the top-left corner (0, 0) and (50, 0) to the far corner (100, 40).
        cairo_matrix_init(&space, wide / size.width, 0, 0, -high / size.height, 0, high);
        cairo_set_matrix(cairo_, &space);
        const Inherited shown{multiply(node->getColor(), inherited.colour), multiply(node->getOpacity(), inherited.opacity)};
        const Inherited passed{node->isCascadeColorEnabled() ? shown.colour : Color3B::WHITE,
                               node->isCascadeOpacityEnabled() ? shown.opacity : std::uint8_t{255}};
        const std::vector<Node*>& children = node->getChildren();
        const auto firstAbove = static_cast<std::size_t>(
            std::find_if(children.begin(), children.end(), [](const Node* child) { return child->getZOrder() >= 0; }) -
            children.begin());
        // Nothing is recorded while the picture is made; recordVisitedBelow does it at the end,
        // for a new picture and a kept one alike.
        drawChildren(node, 0, firstAbove, passed, nullptr);
        drawContent(node, inherited, shown, nullptr);
        drawChildren(node, firstAbove, children.size(), passed, nullptr);
        cairo_destroy(cairo_);
        cairo_ = screen;
        cairo_surface_flush(picture);
    }

    cairo_save(cairo_);
    cairo_translate(cairo_, 0, size.height);
    cairo_scale(cairo_, size.width / wide, -size.height / high);
    cairo_matrix_t placed;
    cairo_get_matrix(cairo_, &placed);
    // When one kept pixel covers exactly one picture pixel, the offset is rounded to a whole
    // pixel, say 10.4 to 10, and the copy has no blur. A rotated node, or one whose size was
    // rounded up from 75.3 to 76, gets smooth sampling instead.
    const bool upright = std::fabs(placed.xx - 1) < 1e-4 && std::fabs(placed.yy - 1) < 1e-4 &&
                         std::fabs(placed.xy) < 1e-6 && std::fabs(placed.yx) < 1e-6;
    if (upright) {
        placed.x0 = std::round(placed.x0);
        placed.y0 = std::round(placed.y0);
        cairo_set_matrix(cairo_, &placed);
    }
    cairo_set_source_surface(cairo_, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo_), upright ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cairo_, 0, 0, wide, high);
    cairo_fill(cairo_);
    cairo_restore(cairo_);
    if (drawn) recordVisitedBelow(node, *drawn);
    return true;
}

void Renderer::clearKeptPictures() {
    for (auto& [key, picture] : keptPictures_)
        if (picture) cairo_surface_destroy(picture);
    keptPictures_.clear();
    keptBytes_ = 0;
}

std::vector<std::uint8_t> Renderer::getPixels() const {
    // Finishes pending drawing, so that the memory read below is up to date.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x, out += 4) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t a = pixel >> 24;
            // The vector starts out zeroed, so a transparent pixel is already right, and the loop
            // header still moves `out` on.
            if (a == 0) continue;
            if (a == 255) {
                out[0] = static_cast<std::uint8_t>(pixel >> 16);
                out[1] = static_cast<std::uint8_t>(pixel >> 8);
                out[2] = static_cast<std::uint8_t>(pixel);
                out[3] = 255;
                continue;
            }
            // Undoes the multiplication by alpha, rounding to nearest: c = 100 with a = 128 gives
            // (25500 + 64) / 128 = 199. The cap at 255 covers a channel larger than its alpha.
            auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)); };
            out[0] = straight((pixel >> 16) & 0xFF);
            out[1] = straight((pixel >> 8) & 0xFF);
            out[2] = straight(pixel & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return rgba;
}

void Renderer::setFramePainter(const std::string& key, FramePainter painter) {
    painters()[key] = std::move(painter);
    // Whether a frame is painted may change with the new painter, so the remembered answers go.
    // Kept pictures belong to the renderers, which drop them at their next draw when they see the
    // new count.
    paintedFrames().clear();
    ++painterGeneration;
}

}  // namespace engine
