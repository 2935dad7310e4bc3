#pragma once

#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace engine {

// The one font every picture's text is drawn in: a font with Chinese glyphs from the system's
// font packages, found once per process through fontconfig (a family that covers simplified
// Chinese), else at the fixed paths of the Debian packages fonts-noto-cjk and fonts-wqy-zenhei.
// When none is installed it logs once what to install and text falls back to cairo's own
// sans-serif font (Latin only). Main thread only.
class CjkFont {
public:
    // The cairo face; never null.
    static cairo_font_face_t* face();
    // The font file in use; empty when the fallback is in use.
    static const std::string& file();

private:
    struct Loaded;
    static const Loaded& loaded();
};

}  // namespace engine
