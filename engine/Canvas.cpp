/*
 * Draws filled and outlined shapes and single lines of text through cairo, in a space with y up.
 * Each drawing call rejects empty or negative sizes, sets the tinted colour, builds a path or
 * glyph run and paints it at once. Text is first made valid UTF-8 and then drawn in the face from
 * CjkFont, inside a saved cairo state because it flips the y axis. The static advance() measures
 * with the same face without needing a canvas.
 */
#include "engine/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/CjkFont.h"

namespace engine {

namespace {

// Ideographs fill the em box from 0.12 em below the baseline to 0.88 em above it.
constexpr double kEmBoxCentreAboveBaseline = 0.38;

// Writes one code point in one to four bytes: U+FFFD becomes EF BF BD. Nothing is checked here, so
// the caller must pass a value no greater than U+10FFFF.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Strict UTF-8 (no overlong forms, surrogates or values past U+10FFFF, no NUL); each byte that
// starts no valid sequence becomes U+FFFD. Cairo refuses the whole text otherwise.
std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length. Continuation bytes (80 to BF)
        // and bytes from F8 up get 0, which makes them invalid.
        int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Smallest value allowed for each length, indexed by length. It rejects overlong forms: C0
        // AF decodes to 2F, which is below 80 and belongs in one byte.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && c != 0 && c >= kSmallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (valid) {
            out.append(text.substr(i, static_cast<std::size_t>(length)));
            i += static_cast<std::size_t>(length);
        } else {
            appendUtf8(out, 0xFFFD);
            // Skips only the bad byte, so a valid sequence right after it is still found. A lone
            // E4 B8 at the end therefore gives two U+FFFD.
            ++i;
        }
    }
    return out;
}

}  // namespace

Canvas::Canvas(cairo_t* cairo, Size size, Color3B tint, std::uint8_t opacity)
    : cairo_(cairo), size_(size), tint_(tint), opacity_(opacity) {}

// Maps a step of one device pixel along x back into points and takes its length, which keeps the
// result right under rotation. At two pixels per point it is 0.5.
float Canvas::pixel() const {
    double dx = 1, dy = 0;
    cairo_device_to_user_distance(cairo_, &dx, &dy);
    return static_cast<float>(std::hypot(dx, dy));
}

void Canvas::setSource(Color4B colour) {
    // Two channels of 0 to 255 are multiplied and divided by 255 twice, giving cairo's 0 to 1.
    // Alpha 128 under opacity 128 becomes about 0.25.
    cairo_set_source_rgba(cairo_, colour.r * tint_.r / (255.0 * 255.0), colour.g * tint_.g / (255.0 * 255.0),
                          colour.b * tint_.b / (255.0 * 255.0), colour.a * opacity_ / (255.0 * 255.0));
}

void Canvas::roundedRect(const Rect& rect, float radius) {
    // The radius is held to half the shorter side so that the corners cannot overlap: a 100 by 20
    // rectangle with radius 30 gets 10 and has round ends.
    const double r = std::min({static_cast<double>(radius), rect.size.width / 2.0, rect.size.height / 2.0});
    if (r <= 0) {
        cairo_rectangle(cairo_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        return;
    }
    constexpr double quarter = std::numbers::pi / 2;
    const double left = rect.getMinX(), right = rect.getMaxX(), bottom = rect.getMinY(), top = rect.getMaxY();
    // Without a new sub-path, cairo would draw a line from any current point to the first arc. The
    // arcs run from the lower right corner counter-clockwise; cairo joins them with the straight
    // sides, and closing the path adds the bottom one.
    cairo_new_sub_path(cairo_);
    cairo_arc(cairo_, right - r, bottom + r, r, -quarter, 0);
    cairo_arc(cairo_, right - r, top - r, r, 0, quarter);
    cairo_arc(cairo_, left + r, top - r, r, quarter, 2 * quarter);
    cairo_arc(cairo_, left + r, bottom + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cairo_);
}

void Canvas::fillRect(const Rect& rect, Color4B colour, float cornerRadius) {
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    setSource(colour);
    roundedRect(rect, cornerRadius);
    cairo_fill(cairo_);
}

void Canvas::strokeRect(const Rect& rect, Color4B colour, float lineWidth, float cornerRadius) {
    if (rect.size.width <= 0 || rect.size.height <= 0 || lineWidth <= 0) return;
    // Inside the rectangle, so that the line stays within what it outlines.
    const float inset = lineWidth / 2;
    // Cairo centres a stroke on its path, so the path moves in by half the line width. A 100 by 40
    // rectangle with a line of 2 is traced as 98 by 38, and the line's outer edge lands on the
    // rectangle.
    const Rect inner(rect.origin.x + inset, rect.origin.y + inset, std::max(0.0f, rect.size.width - lineWidth),
                     std::max(0.0f, rect.size.height - lineWidth));
    setSource(colour);
    // Reduced by the same inset, so that the outer edge keeps the requested radius: 8 with a line
    // of 2 is traced at 7.
    roundedRect(inner, std::max(0.0f, cornerRadius - inset));
    cairo_set_line_width(cairo_, lineWidth);
    cairo_stroke(cairo_);
}

void Canvas::fillCircle(Vec2 centre, float radius, Color4B colour) {
    if (radius <= 0) return;
    setSource(colour);
    cairo_new_sub_path(cairo_);
    cairo_arc(cairo_, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cairo_);
}

void Canvas::strokeCircle(Vec2 centre, float radius, Color4B colour, float lineWidth) {
    if (radius <= 0 || lineWidth <= 0) return;
    setSource(colour);
    cairo_new_sub_path(cairo_);
    cairo_arc(cairo_, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    cairo_set_line_width(cairo_, lineWidth);
    cairo_stroke(cairo_);
}

float Canvas::advance(std::string_view utf8, float fontSize) {
    // Written as a negated comparison so that a NaN size is turned away too.
    if (utf8.empty() || !(fontSize >= 0.5f)) return 0;
    // The same repair as in text(), so that a broken byte is measured as the U+FFFD that will be
    // drawn.
    const std::string text = validUtf8(utf8);
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, fontSize, fontSize);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    // As the renderer draws: metrics unhinted.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* font = cairo_scaled_font_create(CjkFont::face(), &size, &identity, options);
    cairo_font_options_destroy(options);
    cairo_text_extents_t extents{};
    cairo_scaled_font_text_extents(font, text.c_str(), &extents);
    cairo_scaled_font_destroy(font);
    return static_cast<float>(extents.x_advance);
}

void Canvas::text(std::string_view utf8, const Rect& box, float fontSize, Color4B colour, TextHAlignment alignment) {
    if (utf8.empty() || !(fontSize >= 0.5f) || !(box.size.width > 0)) return;
    const std::string text = validUtf8(utf8);
    cairo_save(cairo_);
    // Puts the middle of the em box on the middle of the box. For a centre of 50 and size 20 the
    // baseline is 42.4, and the em box runs from 40 to 60.
    const double baseline = box.getMidY() - kEmBoxCentreAboveBaseline * fontSize;
    cairo_translate(cairo_, box.origin.x, baseline);
    cairo_scale(cairo_, 1, -1);  // glyphs are drawn with y down
    cairo_set_font_face(cairo_, CjkFont::face());
    cairo_set_font_size(cairo_, fontSize);
    // Must come after the face, size and flip are set, because the scaled font is made from the
    // current ones.
    cairo_scaled_font_t* font = cairo_get_scaled_font(cairo_);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // The text is shaped once, and the same glyphs are measured and then drawn. Cairo allocates
    // the array, which is why it is freed below on every path.
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text.data(), static_cast<int>(text.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count > 0) {
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font, glyphs, count, &extents);
        const double natural = extents.x_advance;
        const double width = box.size.width;
        double squeeze = 1;
        double offset = 0;
        if (natural > width) {
            // Text 120 wide in a box of 100 is drawn at 0.83 of its width. It then fills the box,
            // so alignment no longer matters and the offset stays 0.
            squeeze = width / natural;
        } else if (alignment == TextHAlignment::Center) {
            offset = (width - natural) / 2;
        } else if (alignment == TextHAlignment::Right) {
            offset = width - natural;
        }
        cairo_translate(cairo_, offset, 0);
        cairo_scale(cairo_, squeeze, 1);
        setSource(colour);
        cairo_show_glyphs(cairo_, glyphs, count);
    }
    cairo_glyph_free(glyphs);
    cairo_restore(cairo_);
}

}  // namespace engine
