#include "platform/bmp_io.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvk {

namespace {

BitmapPtr bitmap_from_surface(SDL_Surface* loaded, std::string_view name)
{
    if (!loaded) throw std::runtime_error("Picture \"" + std::string(name) + "\" cannot be read: " + SDL_GetError());
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XBGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!pixels)
        throw std::runtime_error("Picture \"" + std::string(name) + "\" cannot be converted: " + SDL_GetError());
    BitmapPtr bitmap = make_bitmap(pixels->w, pixels->h);
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch);
        ColorRef* out = bitmap->row(y);
        for (int x = 0; x < pixels->w; ++x) out[x] = row[x] & color_bits;
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    return bitmap;
}

uint32_t bmp_field(const uint8_t* bytes, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) value |= uint32_t(bytes[i]) << (8 * i);
    return value;
}

// What the header of an uncompressed BMP of 8, 24 or 32 bits per pixel tells, whose pixel rows (and palette)
// all lie within the file's `file_size` bytes.
struct UncompressedBmp {
    int32_t width = 0;
    int32_t height = 0;
    bool top_down = false;
    int bits = 0;
    uint64_t stride = 0;       // bytes per row, padded to four
    uint32_t pixel_offset = 0; // of the first row in the file
    uint32_t palette_offset = 0;
    uint32_t palette_size = 0; // entries, for 8 bits
};

constexpr size_t bmp_header_size = 54;

std::optional<UncompressedBmp> uncompressed_bmp(const uint8_t* header, uint64_t file_size)
{
    if (file_size < bmp_header_size || header[0] != 'B' || header[1] != 'M') return std::nullopt;
    UncompressedBmp bmp;
    bmp.pixel_offset = bmp_field(header + 10, 4);
    const uint32_t info_size = bmp_field(header + 14, 4);
    const auto width = int32_t(bmp_field(header + 18, 4));
    const auto height = int32_t(bmp_field(header + 22, 4));
    const uint32_t planes = bmp_field(header + 26, 2);
    bmp.bits = int(bmp_field(header + 28, 2));
    const uint32_t compression = bmp_field(header + 30, 4);
    const uint32_t colours_used = bmp_field(header + 46, 4);
    if (info_size < 40 || info_size > 1024 || planes != 1 || compression != 0) return std::nullopt;
    if (bmp.bits != 8 && bmp.bits != 24 && bmp.bits != 32) return std::nullopt;
    if (width <= 0 || width > 65536 || height == 0 || height < -65536 || height > 65536) return std::nullopt;
    bmp.width = width;
    bmp.height = height < 0 ? -height : height;
    bmp.top_down = height < 0;
    bmp.stride = (uint64_t(width) * uint64_t(bmp.bits) + 31) / 32 * 4;
    if (uint64_t(bmp.pixel_offset) + bmp.stride * uint64_t(bmp.height) > file_size) return std::nullopt;
    if (bmp.bits == 8) {
        bmp.palette_offset = 14 + info_size;
        bmp.palette_size = colours_used == 0 ? 256 : colours_used;
        if (bmp.palette_size > 256 || uint64_t(bmp.palette_offset) + 4 * uint64_t(bmp.palette_size) > bmp.pixel_offset)
            return std::nullopt;
    }
    return bmp;
}

using Palette = std::array<ColorRef, 256>;

// `count` pixels of a row of an uncompressed picture from their bytes in the file; answers the OR of what an
// 8-bit row looked up, so that a caller may test the row for pixels beyond the palette at once.
ColorRef decode_row(const UncompressedBmp& bmp, const Palette& palette, const uint8_t* in, ColorRef* out, int32_t count)
{
    ColorRef any = 0;
    if (bmp.bits == 8) {
        for (int32_t x = 0; x < count; ++x) any |= out[x] = palette[in[x]];
    } else {
        const int step = bmp.bits / 8;
        for (int32_t x = 0; x < count; ++x, in += step) out[x] = rgb(in[2], in[1], in[0]);
    }
    return any;
}

// The pixels of an uncompressed BMP read from its file, mapped, as a bitmap asks for them: a box of the
// picture touches the bytes of its own columns only.
class BmpPixels final : public PictureReader {
public:
    explicit BmpPixels(int descriptor) : descriptor_(descriptor) {}
    ~BmpPixels() override
    {
        if (bytes_ != MAP_FAILED) munmap(bytes_, size_);
        if (descriptor_ >= 0) close(descriptor_);
    }
    BmpPixels(const BmpPixels&) = delete;
    BmpPixels& operator=(const BmpPixels&) = delete;

    // Maps the file and reads the header and the palette; false for a picture that is not read so: one of
    // other bits, a compressed one, or an 8-bit one whose palette has fewer than 256 colours (a pixel beyond
    // it makes the whole picture SDL's, which only a reading of every pixel can tell).
    bool open()
    {
        struct stat status {};
        if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode) || size_t(status.st_size) < bmp_header_size)
            return false;
        size_ = size_t(status.st_size);
        bytes_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor_, 0);
        if (bytes_ == MAP_FAILED) return false;
        const std::optional<UncompressedBmp> bmp = uncompressed_bmp(file(), size_);
        if (!bmp) return false;
        bmp_ = *bmp;
        if (bmp_.bits != 8) return true;
        if (bmp_.palette_size != 256) return false;
        for (size_t i = 0; i < 256; ++i) {
            const uint8_t* entry = file() + bmp_.palette_offset + 4 * i;
            palette_[i] = rgb(entry[2], entry[1], entry[0]);
        }
        return true;
    }
    int32_t width() const { return bmp_.width; }
    int32_t height() const { return bmp_.height; }

    bool read(const Rect& box, ColorRef* into, size_t stride) override
    {
        // Bottom-up files hold the picture's rows last first.
        const auto file_row = [&](int32_t y) { return uint64_t(bmp_.top_down ? y : bmp_.height - 1 - y); };
        const uint64_t step = uint64_t(bmp_.bits / 8);
        // The file may have been cut short since it was mapped: bytes past its end are not to be touched.
        const uint64_t end = bmp_.pixel_offset + std::max(file_row(box.top), file_row(box.bottom - 1)) * bmp_.stride +
                             uint64_t(box.right) * step;
        struct stat status {};
        if (fstat(descriptor_, &status) != 0 || uint64_t(status.st_size) < end) return false;
        const auto bytes_of = [&](int32_t y) {
            return file() + bmp_.pixel_offset + file_row(y) * bmp_.stride + uint64_t(box.left) * step;
        };
        // A cell's rows lie a file's row apart, which the processor does not foresee: each row's bytes are
        // asked for a few rows ahead.
        constexpr int32_t ahead = 8;
        const uint64_t row_bytes = uint64_t(box.width()) * step;
        for (int32_t y = box.top; y < box.bottom; ++y, into += stride) {
            if (y + ahead < box.bottom)
                for (uint64_t b = 0; b < row_bytes; b += 64) __builtin_prefetch(bytes_of(y + ahead) + b);
            decode_row(bmp_, palette_, bytes_of(y), into, box.width());
        }
        return true;
    }

private:
    const uint8_t* file() const { return static_cast<const uint8_t*>(bytes_); }

    int descriptor_;
    void* bytes_ = MAP_FAILED;
    size_t size_ = 0;
    UncompressedBmp bmp_;
    Palette palette_{};
};

// The picture of an uncompressed BMP read straight from its bytes, each pixel once; none when a pixel of an
// 8-bit picture lies beyond its palette (such a file is left to SDL's reading).
BitmapPtr decoded_uncompressed_bmp(const UncompressedBmp& bmp, const uint8_t* bytes)
{
    // The entries beyond the palette hold a value no colour has, which every row's pixels are tested for at once.
    constexpr ColorRef beyond_palette = ~color_bits;
    Palette palette;
    palette.fill(beyond_palette);
    for (uint32_t i = 0; i < bmp.palette_size; ++i) {
        const uint8_t* entry = bytes + bmp.palette_offset + 4 * i;
        palette[i] = rgb(entry[2], entry[1], entry[0]);
    }
    BitmapPtr bitmap = make_bitmap(bmp.width, bmp.height);
    for (int32_t y = 0; y < bmp.height; ++y) {
        const uint8_t* in = bytes + bmp.pixel_offset + bmp.stride * uint64_t(bmp.top_down ? y : bmp.height - 1 - y);
        if ((decode_row(bmp, palette, in, bitmap->row(y), bmp.width) & beyond_palette) != 0) return nullptr;
    }
    return bitmap;
}

// The picture of a BMP file's bytes: an uncompressed one of 8, 24 or 32 bits read here, any other through SDL.
BitmapPtr picture_of_bytes(std::string_view bytes, std::string_view name)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (const std::optional<UncompressedBmp> bmp = uncompressed_bmp(data, bytes.size()))
        if (BitmapPtr bitmap = decoded_uncompressed_bmp(*bmp, data)) return bitmap;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return bitmap_from_surface(stream ? SDL_LoadBMP_RW(stream, 1) : nullptr, name);
}

} // namespace

std::optional<BmpLayout> read_bmp_layout(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const uint64_t file_size = uint64_t(in.tellg());
    in.seekg(0);
    uint8_t header[bmp_header_size];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    const std::optional<UncompressedBmp> bmp = uncompressed_bmp(header, file_size);
    if (!bmp) return std::nullopt;
    // Rows run bottom-up unless the height is negative: the top row is the last one or the first.
    const uint64_t top_row = bmp->top_down ? 0 : uint64_t(bmp->height) - 1;
    uint8_t pixel[4] = {};
    in.seekg(std::streamoff(uint64_t(bmp->pixel_offset) + top_row * bmp->stride));
    if (!in.read(reinterpret_cast<char*>(pixel), bmp->bits / 8)) return std::nullopt;
    uint8_t blue = pixel[0], green = pixel[1], red = pixel[2];
    if (bmp->bits == 8) {
        if (pixel[0] >= bmp->palette_size) return std::nullopt;
        uint8_t entry[4];
        in.seekg(std::streamoff(bmp->palette_offset + 4 * uint64_t(pixel[0])));
        if (!in.read(reinterpret_cast<char*>(entry), 4)) return std::nullopt;
        blue = entry[0];
        green = entry[1];
        red = entry[2];
    }
    return BmpLayout{bmp->width, bmp->height, rgb(red, green, blue)};
}

BitmapPtr load_bmp(const std::filesystem::path& file)
{
    // The file's bytes mapped, not copied: the picture is read from them once.
    struct Mapped {
        int descriptor = -1;
        void* bytes = MAP_FAILED;
        size_t size = 0;
        ~Mapped()
        {
            if (bytes != MAP_FAILED) munmap(bytes, size);
            if (descriptor >= 0) close(descriptor);
        }
    } mapped;
    mapped.descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (mapped.descriptor < 0 || fstat(mapped.descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        throw std::runtime_error("Picture \"" + file.string() + "\" cannot be read: the file cannot be opened");
    mapped.size = size_t(status.st_size);
    if (mapped.size > 0) mapped.bytes = mmap(nullptr, mapped.size, PROT_READ, MAP_PRIVATE, mapped.descriptor, 0);
    if (mapped.bytes == MAP_FAILED)
        throw std::runtime_error("Picture \"" + file.string() + "\" cannot be read: the file cannot be mapped");
    madvise(mapped.bytes, mapped.size, MADV_SEQUENTIAL);
    return picture_of_bytes({static_cast<const char*>(mapped.bytes), mapped.size}, file.string());
}

BitmapPtr open_bmp(const std::filesystem::path& file)
{
    auto pixels = std::make_unique<BmpPixels>(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!pixels->open()) return load_bmp(file);
    const int32_t width = pixels->width(), height = pixels->height();
    return std::make_shared<Bitmap>(width, height, std::move(pixels));
}

BitmapPtr decode_bmp(std::string_view bytes, std::string_view name) { return picture_of_bytes(bytes, name); }

void save_bmp(const Bitmap& bitmap, const std::filesystem::path& file)
{
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 24, SDL_PIXELFORMAT_BGR24);
    if (!rgb) throw std::runtime_error("Picture \"" + file.string() + "\" cannot be made: " + SDL_GetError());
    SDL_ConvertPixels(bitmap.width(), bitmap.height(), SDL_PIXELFORMAT_XBGR8888, bitmap.data(), bitmap.width() * 4,
                      SDL_PIXELFORMAT_BGR24, rgb->pixels, rgb->pitch);
    const int result = SDL_SaveBMP(rgb, file.c_str());
    SDL_FreeSurface(rgb);
    if (result != 0) throw std::runtime_error("Picture \"" + file.string() + "\" cannot be written: " + SDL_GetError());
}

} // namespace qvk
