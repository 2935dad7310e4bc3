/*
 * Finds a font file that covers Chinese and turns it into one cairo face shared by the whole
 * process. The first call to face() or file() runs the search: fontconfig's match, then fixed
 * paths, then cairo's own sans-serif. Later calls return the stored result.
 */
#include "engine/CjkFont.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr FcChar32 kChineseProbe = 0x4E2D;  // 中

// An empty path means nothing was found. The index picks one face from a collection file such as a
// .ttc.
struct FontFile {
    std::string path;
    int index = 0;
};

// The best match for sans-serif simplified Chinese, when it really has Chinese glyphs. Fontconfig
// is shut down again afterwards: only the file name is kept.
FontFile matchThroughFontconfig() {
    FontFile found;
    if (!FcInit()) return found;
    // Declared before the patterns are made, so that FcFini runs on every return below, after they
    // have been destroyed.
    struct Shutdown {
        ~Shutdown() { FcFini(); }
    } shutdown;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return found;
    FcChar8* file = nullptr;
    FcCharSet* charset = nullptr;
    int index = 0;
    // FcFontMatch returns the nearest font even when it does not cover the language, so the
    // character set decides.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
        FcCharSetHasChar(charset, kChineseProbe)) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // Copied here because the string belongs to the match, which is destroyed below.
        found.path = reinterpret_cast<const char*>(file);
        found.index = index;
    }
    FcPatternDestroy(match);
    return found;
}

FontFile findFontFile() {
    FontFile found = matchThroughFontconfig();
    if (!found.path.empty()) return found;
    for (const char* path : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                             "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"}) {
        // With an error code a missing or unreadable path counts as no file and does not throw.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return {path, 0};
    }
    return {};
}

}  // namespace

struct CjkFont::Loaded {
    std::string file;
    cairo_font_face_t* face = nullptr;
};

const CjkFont::Loaded& CjkFont::loaded() {
    // Kept for the life of the process.
    static const Loaded font = [] {
        Loaded result;
        const FontFile found = findFontFile();
        // The file itself through FreeType: the machine's font settings (hinting and the like) must
        // not change the pictures.
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        // The order matters: no FreeType call without a path, and no face without a library.
        if (found.path.empty() || FT_Init_FreeType(&library) != 0 ||
            FT_New_Face(library, found.path.c_str(), found.index, &face) != 0) {
            log("renderer: no font with Chinese glyphs found; install fonts-noto-cjk (scripts/setup does); "
                "text is drawn in a Latin-only fallback font");
            // The file name stays empty on this path, which is how file() reports the fallback.
            result.face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            return result;
        }
        // Cairo does not take over the FT_Face, which must live as long as the cairo face does.
        // Neither is released here, in keeping with the static result.
        result.face = cairo_ft_font_face_create_for_ft_face(face, 0);
        result.file = found.path;
        return result;
    }();
    return font;
}

cairo_font_face_t* CjkFont::face() { return loaded().face; }

const std::string& CjkFont::file() { return loaded().file; }

}  // namespace engine
