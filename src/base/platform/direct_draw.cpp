/*
 * Keeps the cooperative level and display mode as plain state, checking each request before
 * storing it, and makes the surfaces. Each new surface passes through one list of weak pointers,
 * which leaves ownership with the caller and lets a simulated loss reach those still alive. Mode
 * changes only record values here; a primary surface created without an attached screen takes its
 * size from them.
 */
#include "platform/direct_draw.h"

#include "platform/bmp_io.h"

#include <algorithm>
#include <string>

namespace qvk {

// desktop_ copies mode_, which works because mode_ is declared first and so is initialised first.
DirectDraw::DirectDraw() : mode_(desktop_display_mode()), desktop_(mode_), modes_(qvk::display_modes()) {}

DisplayResult DirectDraw::set_cooperative_level(uint32_t flags)
{
    const bool full = flags & DDSCL_FULLSCREEN;
    // Full screen and exclusive must come together, and never with normal: 0x11 passes, 0x1 alone
    // or 0x19 fails. A refused call leaves the old level in place.
    if (full != bool(flags & DDSCL_EXCLUSIVE) || (full && (flags & DDSCL_NORMAL))) return DDERR_INVALIDPARAMS;
    cooperative_level_ = flags;
    return DD_OK;
}

DisplayResult DirectDraw::set_display_mode(int32_t width, int32_t height, int32_t bits_per_pixel, int32_t refresh_rate,
                                           uint32_t flags)
{
    const bool known = std::any_of(modes_.begin(), modes_.end(), [&](const DisplayMode& m) {
        return m.width == width && m.height == height && m.bits_per_pixel == bits_per_pixel;
    });
    // The refresh rate is not looked up in the list; any rate from 0 up is stored as given.
    if (!known || flags != 0 || refresh_rate < 0) return DDERR_INVALIDMODE;
    mode_ = {width, height, bits_per_pixel, refresh_rate};
    return DD_OK;
}

DisplayResult DirectDraw::restore_display_mode()
{
    mode_ = desktop_;
    return DD_OK;
}

SurfacePtr DirectDraw::remember(SurfacePtr surface)
{
    // Entries of destroyed surfaces are dropped at each creation, so the list does not grow
    // without end.
    std::erase_if(surfaces_, [](const std::weak_ptr<Surface>& s) { return s.expired(); });
    surfaces_.push_back(surface);
    return surface;
}

SurfacePtr DirectDraw::create_surface(const SurfaceDescription& description)
{
    if (!(description.flags & DDSD_CAPS) && !(description.flags & (DDSD_WIDTH | DDSD_HEIGHT)))
        throw PlatformError("CreateSurface: the description sets neither capabilities nor size", DDERR_INVALIDPARAMS);
    if ((description.flags & DDSD_CAPS) && (description.caps & DDSCAPS_PRIMARYSURFACE)) {
        // The weak pointer expires with the last owner, after which a new primary surface may be
        // made.
        if (!primary_.expired())
            throw PlatformError("CreateSurface: a primary surface exists already", DDERR_PRIMARYSURFACEALREADYEXISTS);
        BitmapPtr pixels = screen_ ? screen_ : make_bitmap(mode_.width, mode_.height);
        SurfacePtr primary = std::make_shared<Surface>(std::move(pixels), description.caps);
        primary_ = primary;
        return remember(primary);
    }
    // One dimension alone is enough to pass the first check, but here both flags and positive
    // sizes are required.
    const bool sized = (description.flags & DDSD_WIDTH) && (description.flags & DDSD_HEIGHT);
    if (!sized || description.width <= 0 || description.height <= 0)
        throw PlatformError("CreateSurface: an off-screen surface needs a width and a height", DDERR_INVALIDPARAMS);
    return remember(
        std::make_shared<Surface>(description.width, description.height,
                                  (description.flags & DDSD_CAPS) ? description.caps : DDSCAPS_OFFSCREENPLAIN));
}

SurfacePtr DirectDraw::create_surface_from_file(const std::filesystem::path& file, SurfaceDescription& description)
{
    const uint32_t caps = (description.flags & DDSD_CAPS) ? description.caps : DDSCAPS_OFFSCREENPLAIN;
    // A picture whose size and top-left pixel its header tells is read when it is first drawn, and then only
    // the rows drawn from: sheets of sprites that a game never shows, and the rows of a sheet it never
    // shows, never take memory.
    if (const std::optional<BmpLayout> layout = read_bmp_layout(file)) {
        description.flags |= DDSD_WIDTH | DDSD_HEIGHT;
        description.width = layout->width;
        description.height = layout->height;
        // The path is captured by value because the file is opened later, when the caller's path
        // may be gone.
        return remember(std::make_shared<Surface>(
            layout->width, layout->height, caps, [file] { return open_bmp(file); }, layout->top_left));
    }
    BitmapPtr picture;
    // Without a usable header the whole picture is loaded now, and any failure reaches the caller
    // as a PlatformError before the description is changed.
    try {
        picture = load_bmp(file);
    } catch (const std::exception& e) {
        throw PlatformError(std::string("CreateSurfaceFromFile: ") + e.what(), DDERR_INVALIDPARAMS);
    }
    description.flags |= DDSD_WIDTH | DDSD_HEIGHT;
    // The size must be read before the picture is moved into the surface.
    description.width = picture->width();
    description.height = picture->height();
    return remember(std::make_shared<Surface>(std::move(picture), caps));
}

void DirectDraw::simulate_surface_loss()
{
    // Locking skips surfaces already destroyed and keeps each live one in existence during its
    // call.
    for (const std::weak_ptr<Surface>& weak : surfaces_)
        if (SurfacePtr surface = weak.lock()) surface->simulate_loss();
}

} // namespace qvk
