/*
 * Converts between PNG or JPEG bytes and an in-memory picture of four bytes per pixel, RGBA, with
 * rows packed from first to last. Loading picks the decoder by the leading bytes, and each decoder
 * fills a local buffer and sets the members only once everything has succeeded. encode goes the
 * other way, and saveToFile writes its result. Errors inside the libraries come back by return
 * value or longjmp and end as false or an empty vector.
 */
#include "engine/Image.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <string_view>

#include "engine/FileUtils.h"

namespace engine {

namespace {

// Larger pictures are refused rather than decoded (outside data may claim any size).
constexpr long kMaxSide = 8192;

bool hasPngSignature(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size is tested first, so short input is never read past its end.
    return size >= 8 && std::memcmp(data, signature, 8) == 0;
}

bool hasJpegSignature(const std::uint8_t* data, std::size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// `manager` must stay the first member: libjpeg hands back a pointer to it, and jpegErrorExit
// casts that pointer to the whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which ends the process. It must not return, so it jumps to
// the setjmp of the running decode or encode.
void jpegErrorExit(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(error->jump, 1);
}

void jpegSilence(j_common_ptr) {}

// Screenshots are encoded while the player waits: the fastest deflate level, runs only (the
// pictures are mostly flat fills), each row filtered by its left neighbour.
constexpr int kPngCompressionLevel = 1;

void pngAppend(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void pngNoFlush(png_structp) {}

void pngErrorExit(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void pngSilence(png_structp, png_const_charp) {}

// `pixels` must hold width * height * 4 bytes, as the rows are read straight from it.
std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& pixels, int width, int height) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngErrorExit, pngSilence);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    // A failed allocation and a later libpng error, which jumps back here, share this cleanup.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // Only a starting guess to save reallocations: a 100 x 100 picture has 40000 raw bytes and
    // reserves 10000. pngAppend grows the vector if more is needed.
    out.reserve(pixels.size() / 4);
    png_set_write_fn(png, &out, pngAppend, pngNoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kPngCompressionLevel);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) png_write_row(png, pixels.data() + stride * static_cast<std::size_t>(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

// The new image has no pixels until one of the init methods succeeds; until then encode returns an
// empty vector.
Image* Image::create() {
    auto* image = new Image();
    image->autorelease();
    return image;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size) {
    // Cleared before any check, so a failed load leaves an empty image and not the previous
    // picture. initWithRawData differs: rejected arguments leave the old contents in place.
    width_ = height_ = 0;
    pixels_.clear();
    if (!data) return false;
    if (hasPngSignature(data, size)) return decodePng(data, size);
    if (hasJpegSignature(data, size)) return decodeJpeg(data, size);
    return false;
}

bool Image::initWithRawData(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    width_ = width;
    height_ = height;
    // Copies the pixels, so the caller's buffer may go away afterwards. The cast makes the whole
    // product a size_t.
    pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    return true;
}

bool Image::decodePng(const std::uint8_t* data, std::size_t size) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, so the claimed dimensions can be checked before memory is allocated
    // for them.
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return false;
    }
    // Asks libpng to convert whatever the file holds to 8-bit RGBA. It must be set before
    // PNG_IMAGE_SIZE, which depends on the format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_ = std::move(pixels);
    return true;
}

bool Image::decodeJpeg(const std::uint8_t* data, std::size_t size) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.output_message = jpegSilence;
    // Everything with a destructor lives from before setjmp, so a longjmp skips none.
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> row;
    // Returns 0 on the direct call; a libjpeg error in the steps below lands here again with 1.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide ||
        info.image_height > kMaxSide) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Must come after jpeg_read_header, which sets the default, and before jpeg_start_decompress,
    // which uses it. A colour space libjpeg cannot convert to RGB ends in jpegErrorExit.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t width = info.output_width;
    const std::size_t height = info.output_height;
    pixels.resize(width * height * 4);
    row.resize(width * 3);
    while (info.output_scanline < info.output_height) {
        // Read before jpeg_read_scanlines advances the counter, so it names the row about to be
        // filled.
        const std::size_t y = info.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (std::size_t x = 0; x < width; ++x) {
            // Widens three bytes to four: with width 10, the pixel x = 2, y = 1 reads row[6..8]
            // and writes from byte 48. JPEG has no alpha, so each pixel becomes opaque.
            std::uint8_t* out = &pixels[(y * width + x) * 4];
            out[0] = row[x * 3];
            out[1] = row[x * 3 + 1];
            out[2] = row[x * 3 + 2];
            out[3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    pixels_ = std::move(pixels);
    return true;
}

std::vector<std::uint8_t> Image::encode(Format format) const {
    if (pixels_.empty()) return {};
    if (format == Format::Png) return encodePng(pixels_, width_, height_);

    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.output_message = jpegSilence;
    // jpeg_mem_dest allocates the output with malloc and stores it here, so this function must
    // free it on success and on failure.
    unsigned char* buffer = nullptr;
    unsigned long bufferSize = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &bufferSize);
    info.image_width = static_cast<JDIMENSION>(width_);
    info.image_height = static_cast<JDIMENSION>(height_);
    // The pixel rows as they are: the encoder skips the alpha byte.
    info.input_components = 4;
    // Has to be set before jpeg_set_defaults, which chooses the file's colour space from it. The
    // alpha is dropped, not blended, so transparent pixels show their stored colour.
    info.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the rows it is given.
        JSAMPROW rows[1] = {
            const_cast<std::uint8_t*>(&pixels_[static_cast<std::size_t>(info.next_scanline) * width_ * 4])};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // bufferSize is final only after jpeg_finish_compress has flushed the last bytes, so the copy
    // is made here.
    std::vector<std::uint8_t> out(buffer, buffer + bufferSize);
    std::free(buffer);
    return out;
}

bool Image::saveToFile(const std::string& path, Format format) const {
    std::vector<std::uint8_t> bytes = encode(format);
    // Covers both an image without pixels and a failed encode; in either case no file is written.
    if (bytes.empty()) return false;
    return FileUtils::getInstance()->writeFile(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace engine
