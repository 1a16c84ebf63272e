// The display object: cooperative level, display mode, the lost-surface test and the making of surfaces.
//
// It keeps what the game set and answers as the original would; the SDL window itself (its size, full
// screen or not) belongs to the window, which reads `display_mode()` and `full_screen()` from here.
// The primary surface draws into the window's screen pixels once the window has attached them
// (`attach_screen`); before that it has pixels of its own, of the display mode's size.
#pragma once

#include "platform/bitmap.h"
#include "platform/display_modes.h"
#include "platform/surface.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace qvk {

inline constexpr uint32_t DDSCL_FULLSCREEN = 0x1;
inline constexpr uint32_t DDSCL_ALLOWREBOOT = 0x2;
inline constexpr uint32_t DDSCL_NORMAL = 0x8;
inline constexpr uint32_t DDSCL_EXCLUSIVE = 0x10;

class DirectDraw {
public:
    DirectDraw();

    DisplayResult set_cooperative_level(uint32_t flags);
    uint32_t cooperative_level() const { return cooperative_level_; }
    bool full_screen() const { return (cooperative_level_ & DDSCL_FULLSCREEN) != 0; }

    // Sets a mode of the list; any other answers DDERR_INVALIDMODE and changes nothing.
    DisplayResult set_display_mode(int32_t width, int32_t height, int32_t bits_per_pixel, int32_t refresh_rate = 0,
                                   uint32_t flags = 0);
    DisplayResult restore_display_mode();
    const DisplayMode& display_mode() const { return mode_; }
    const std::vector<DisplayMode>& display_modes() const { return modes_; }

    // DD_OK while the game may draw; a test can make it answer otherwise.
    DisplayResult test_cooperative_level() const { return cooperative_result_; }

    // Surfaces. A failing creation throws PlatformError with the result code, as the original's calls
    // raised. A description without DDSD_WIDTH and DDSD_HEIGHT fails unless it asks for the primary
    // surface, which has the screen's size; only one primary surface may live at a time.
    SurfacePtr create_surface(const SurfaceDescription& description);
    // An off-screen surface holding a BMP file's picture; the description's width and height become the
    // picture's.
    SurfacePtr create_surface_from_file(const std::filesystem::path& file, SurfaceDescription& description);

    // The window's screen pixels, which the primary surface draws into.
    void attach_screen(BitmapPtr screen) { screen_ = std::move(screen); }
    const BitmapPtr& screen() const { return screen_; }

    // Test hooks: every live surface made here counts as lost (until its restore); the cooperative-level
    // test answers the given result.
    void simulate_surface_loss();
    void set_test_cooperative_level_result(DisplayResult result) { cooperative_result_ = result; }

private:
    SurfacePtr remember(SurfacePtr surface);

    uint32_t cooperative_level_ = DDSCL_NORMAL;
    DisplayMode mode_;
    DisplayMode desktop_;
    std::vector<DisplayMode> modes_;
    DisplayResult cooperative_result_ = DD_OK;
    BitmapPtr screen_;
    std::weak_ptr<Surface> primary_;
    std::vector<std::weak_ptr<Surface>> surfaces_;
};

} // namespace qvk
