// The game screen's surfaces, sprite sheets, device contexts and panel pictures: each made by one routine
// that first lets go of what its attribute held, so any of them may run again at any time.
#include <algorithm>
#include <string>

#include "platform/bmp_io.h"
#include "platform/file_system.h"
#include "support/failure.h"
#include "window/game_draw_window.h"
#include "window/map_geometry.h"
#include "window/surface_table.h"

namespace qvk {

namespace {

// The two placements tried for an off-screen surface: video memory first, then system memory when
// that attempt throws.
constexpr uint32_t off_screen_in_video_memory = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY;
constexpr uint32_t off_screen_in_system_memory = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;

// Runs `make` with the first attempt's capabilities and, when it fails, once more with the retry's.
template <class Make>
SurfacePtr make_with_one_retry(uint32_t first_caps, uint32_t retry_caps, Make&& make)
{
    // Only exceptions derived from std::exception lead to the second attempt. The cause is not
    // looked at, so a missing file is tried twice as well and fails the same way both times.
    try {
        return make(first_caps);
    } catch (const std::exception&) {
        // Outside the reach of the catch: when the retry throws too, its exception goes to the
        // caller and the first one is dropped.
        return make(retry_caps);
    }
}

// The side-dependent pictures come from Interface\B while the Axis moves, else from Interface\A.
bool axis_to_move(const GameInitializationWindow& w)
{
    // Without a game or a campaign the answer is false, so the pictures of Interface\A serve until
    // a campaign is there to ask.
    return w.game && w.game->campaign && w.game->campaign->axis_turn;
}

// The panel picture of the window's size: below 1280 (or 1024 high) the smallest, below 1600 (1200) the
// middle one, else the largest.
std::string by_size(std::string_view stem, int32_t size, int32_t middle, int32_t largest)
{
    // Both limits belong to the larger picture. With limits 1280 and 1600, a size of 1279 gives
    // "_1024x768.bmp", 1280 gives "_1280x1024.bmp" and 1600 gives "_1600x1200.bmp".
    const char* suffix = size < middle ? "_1024x768.bmp" : size < largest ? "_1280x1024.bmp" : "_1600x1200.bmp";
    return std::string(stem) + suffix;
}

} // namespace

std::optional<std::string> GameInitializationWindow::bitmap_file_path(std::string_view file_name) const
{
    return path_with_file_name(bitmap_path_list, file_name);
}

// The caller has already looked the entry up; file_name serves only the error text, so that a
// failed lookup still names the file that was wanted.
BitmapPtr GameInitializationWindow::load_support_picture(const std::optional<std::string>& entry,
                                                         std::string_view file_name) const
{
    if (!entry) throw Failure("The support file " + std::string(file_name) + " is missing");
    // Folder and entry are joined without a separator, which is why the program folder has to end
    // with a backslash.
    return load_bmp(file_system::native_path(program_folder() + *entry));
}

// ---- surfaces ----

void GameInitializationWindow::initialize_sheet_surface(const SheetSurface& sheet)
{
    guarded_window(*this, sheet.routine, [&] {
        SurfacePtr& surface = this->*sheet.surface;
        // Emptied before the new surface is asked for: the old one gives up its memory first if
        // nothing else holds it, and a failed attempt leaves null, which lost_surfaces counts as
        // lost.
        surface.reset();
        // With 3-D units off the mirrored partner is not made, so one left from an earlier setting
        // is dropped here instead of staying beside a sheet it no longer matches.
        if (sheet.mirrored && !three_d_units) (this->*sheet.mirrored).reset();
        // The military file is taken only when the row names one and 3-D units are off; a row
        // without one uses the same file under both settings.
        const std::string_view file = sheet.military_file.empty() || three_d_units ? sheet.file : sheet.military_file;
        const std::optional<std::string> entry = bitmap_file_path(file);
        surface = make_with_one_retry(off_screen_in_video_memory, off_screen_in_system_memory, [&](uint32_t caps) {
            if (!entry) throw Failure("The support file " + std::string(file) + " is missing");
            SurfaceDescription description{DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH, 0, 0, caps};
            return dd->create_surface_from_file(file_system::native_path(program_folder() + *entry), description);
        });
        // The sheet's top-left pixel is its transparent colour.
        const ColorRef key = surface->top_left_pixel();
        // Low and high end of the key are equal, so exactly one colour is left out when the sheet
        // is the source of a keyed copy.
        check_result(surface->set_color_key(DDCKEY_SRCBLT, {key, key}), "SetColorKey");
        // The grid is computed from the size of the picture just loaded, so it has to follow the
        // load and is renewed with it; a row without a grid leaves the pointer null.
        if (sheet.sprite_array)
            this->*sheet.sprite_array =
                SpriteArray(surface->width(), surface->height(), sheet.cell.width, sheet.cell.height);
        if (sheet.whole_sprite) this->*sheet.whole_sprite = Sprite{surface->width(), surface->height(), 0, 0};
    });
    // The partner is made by a second call, after this sheet's guarded block and under the
    // partner's own routine name. Partners in the table must not lead back to this sheet, or the
    // calls would not end.
    if (sheet.mirrored && three_d_units) initialize_sheet_surface(sheet_surface(sheet.mirrored));
}

void GameInitializationWindow::initialize_unit_surface()
{
    // The member pointer is the key to the row in the surface table; file names, cell size and
    // partner all come from that row.
    initialize_sheet_surface(sheet_surface(&GameInitializationWindow::unit_surface));
}

void GameInitializationWindow::initialize_unit_silhouettes_surface()
{
    initialize_sheet_surface(sheet_surface(&GameInitializationWindow::unit_silhouettes_surface));
}

void GameInitializationWindow::initialize_three_d_flag_surface()
{
    initialize_sheet_surface(sheet_surface(&GameInitializationWindow::three_d_flag_surface));
}

void GameInitializationWindow::initialize_primary_surface()
{
    guarded_window(*this, "initialize_primary_surface", [&] {
        primary_surface.reset();
        // The retry drops the wish for video memory but still asks for the primary surface, since
        // system memory is no substitute for the one on display.
        primary_surface = make_with_one_retry(DDSCAPS_PRIMARYSURFACE | DDSCAPS_VIDEOMEMORY, DDSCAPS_PRIMARYSURFACE,
                                              [&](uint32_t caps) {
                                                  // DDSD_CAPS alone marks the capabilities as the only
                                                  // valid field, so the zero sizes are not a request:
                                                  // a primary surface takes its size from the display
                                                  // mode.
                                                  return dd->create_surface({DDSD_CAPS, 0, 0, caps});
                                              });
    });
}

SurfacePtr GameInitializationWindow::make_map_sized_surface(bool keyed)
{
    SurfacePtr surface =
        make_with_one_retry(off_screen_in_video_memory, off_screen_in_system_memory, [&](uint32_t caps) {
            // Larger than game_rect by 128 pixels across and 64 down: a rectangle of 1000 by 700
            // gives a surface of 1128 by 764. game_rect must be set before, and a later change of
            // it reaches the surface only when it is made again.
            return dd->create_surface(
                {DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH, game_rect.width() + 128, game_rect.height() + 64, caps});
        });
    // These surfaces have no picture yet whose corner could give the key, so a fixed value is set
    // in place of the top-left pixel used for the sheets.
    if (keyed) check_result(surface->set_color_key(DDCKEY_SRCBLT, {0xFFFFFFFF, 0xFFFFFFFF}), "SetColorKey");
    return surface;
}

void GameInitializationWindow::initialize_map_sized_surface(std::string_view routine,
                                                            SurfacePtr GameInitializationWindow::*surface, bool keyed)
{
    guarded_window(*this, routine, [&] {
        (this->*surface).reset();
        this->*surface = make_map_sized_surface(keyed);
    });
}

void GameInitializationWindow::initialize_map_surface()
{
    // Made without a colour key, unlike the two buffers below. The test that follows covers the
    // case that no surface came out of the guarded block.
    initialize_map_sized_surface("initialize_map_surface", &GameInitializationWindow::map_surface, false);
    // A scroll moves the whole surface by a tile: it slides, its pixels stay where they lie.
    if (map_surface) map_surface->bitmap()->make_room_to_slide();
}

void GameInitializationWindow::initialize_map_buffer_surface()
{
    initialize_map_sized_surface("initialize_map_buffer_surface", &GameInitializationWindow::map_buffer_surface, true);
}

void GameInitializationWindow::initialize_war_map_buffer_surface()
{
    initialize_map_sized_surface("initialize_war_map_buffer_surface", &GameInitializationWindow::war_map_buffer_surface,
                                 true);
}

void GameInitializationWindow::refresh_surfaces()
{
    guarded_window(*this, "refresh_surfaces", [&] {
        // A sheet marked made_by_partner is made within its partner's call. Making it here too
        // would load it twice, and with 3-D units off would bring back the sheet that call has
        // just dropped.
        for (const SheetSurface& sheet : sheet_surfaces())
            if (!sheet.made_by_partner) initialize_sheet_surface(sheet);
    });
}

void GameInitializationWindow::release_surfaces()
{
    // Resetting an empty pointer does nothing, so this may run before the surfaces are made or
    // twice in a row.
    const auto& sheets = sheet_surfaces();
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) (this->*sheet->surface).reset();
    war_map_buffer_surface.reset();
    map_surface.reset();
    map_buffer_surface.reset();
    primary_surface.reset();
}

void GameInitializationWindow::forget_learnt_runs()
{
    // The table holds the sheets as well as the primary surface, the map surface and the buffers;
    // entries not made yet are passed over.
    for (SurfacePtr GameInitializationWindow::*surface : game_surfaces())
        if (this->*surface) (this->*surface)->forget_learnt_runs();
}

// Relies on game_surfaces() listing the other surfaces ahead of the sheets: the first loop stops
// after game_surface_count - sheet_surface_count entries. The first lost or empty surface settles
// the answer.
bool GameDrawWindow::lost_surfaces()
{
    return guarded_window(*this, "lost_surfaces", [&] {
        // A surface not made yet counts as lost: there is nothing to draw on or from.
        auto lost = [](const SurfacePtr& s) { return !s || s->is_lost() == DDERR_SURFACELOST; };
        // The primary surface, the map surface and the two buffers first, then the sheets the test asks.
        for (size_t i = 0; i < game_surface_count - sheet_surface_count; ++i)
            if (lost(this->*game_surfaces()[i])) return true;
        // A sheet without the asked_by_loss_test flag can be lost or empty without changing the
        // answer. An empty sheet with the flag makes it true on each call until the sheet is made.
        for (const SheetSurface& sheet : sheet_surfaces())
            if (sheet.asked_by_loss_test && lost(this->*sheet.surface)) return true;
        return false;
    });
}

// The sheets get their pictures back from their files, but the map surface and the two buffers are
// created anew, so what was drawn on them has to be drawn again. Device contexts and panel
// pictures are left alone.
void GameDrawWindow::restore_lost_surfaces()
{
    guarded_window(*this, "restore_lost_surfaces", [&] {
        forget_kept_ground();
        // All surfaces go before the first new one is made, then they return in the order a game
        // start uses.
        release_surfaces();
        initialize_primary_surface();
        initialize_map_surface();
        initialize_map_buffer_surface();
        refresh_surfaces();
        initialize_war_map_buffer_surface();
    });
}

void GameInitializationWindow::erase_surface(Surface& surface, const Rect& rect)
{
    guarded_window(*this, "erase_surface", [&] {
        if (surface.is_lost() == DDERR_SURFACELOST) return;
        // The rectangle is cut to the surface first, so one reaching past the edge still blackens
        // the part inside: on a surface 200 wide, 150 to 250 becomes 150 to 200. A failing fill is
        // passed to the log, not to check_result.
        log_direct_x_error("erase_surface", surface.blt_color_fill(rect.intersect(surface.bounds()), 0));
    });
}

// ---- device contexts and panel pictures ----

namespace {

using W = GameInitializationWindow;

// Where a device context's picture comes from.
enum class PictureSource { blank_mini_map, filled_tile, bitmaps, interface_folder, side_interface };

// One row for each device context with a picture behind it: the attributes to fill, where the
// picture comes from and how it is cut into sprites.
struct BufferDc {
    std::string_view routine;
    std::optional<DeviceContext> W::*dc;
    BitmapPtr W::*bitmap;
    PictureSource source;
    // Stays empty for the two pictures made in memory, the filled tile and the blank mini map.
    std::string_view file = {};
    // Goes together with cell, which is read only when this is set; whole_sprite is for pictures
    // used in one piece.
    SpriteArray W::*sprite_array = nullptr;
    Size cell = {};
    Sprite W::*whole_sprite = nullptr;
};

// Rows are found by their dc member, not by position, so their order is free; if a member were
// listed twice, the first row would win.
const BufferDc buffer_dcs[] = {
    {"initialize_filled_tile_dc", &W::filled_tile_dc, &W::filled_tile_bitmap, PictureSource::filled_tile},
    {"initialize_mini_map_dc", &W::mini_map_dc, &W::mini_map_bitmap, PictureSource::blank_mini_map},
    {"initialize_mini_tile_dc",
     &W::mini_tile_dc,
     &W::mini_tile_bitmap,
     PictureSource::bitmaps,
     "mini_tile_sprites.bmp",
     &W::mini_tile_sprite_array,
     {4, 2}},
    {"initialize_game_menu_buttons_dc",
     &W::game_menu_buttons_dc,
     &W::game_menu_buttons_bitmap,
     PictureSource::side_interface,
     "game_menu_buttons.bmp",
     &W::game_menu_buttons_sprite_array,
     {49, 42}},
    {"initialize_medal_sprite_dc",
     &W::medal_sprite_dc,
     &W::medal_sprite_bitmap,
     PictureSource::interface_folder,
     "medal_sprites.bmp",
     &W::medal_sprite_array,
     {18, 17}},
    {"initialize_flag_sprite_dc",
     &W::flag_sprite_dc,
     &W::flag_sprite_bitmap,
     PictureSource::interface_folder,
     "flag_sprites.bmp",
     &W::flag_sprite_array,
     {35, 22}},
    {"initialize_interceptor_escort_dc",
     &W::interceptor_escort_dc,
     &W::interceptor_escort_bitmap,
     PictureSource::interface_folder,
     "interceptor_escort.bmp",
     nullptr,
     {},
     &W::interceptor_escort_sprite},
    {"initialize_industry_dc",
     &W::industry_dc,
     &W::industry_bitmap,
     PictureSource::interface_folder,
     "industry.bmp",
     nullptr,
     {},
     &W::industry_sprite},
};

const BufferDc& buffer_dc(std::optional<DeviceContext> W::*dc)
{
    // The search result is used without a test for "not found", so dc must have a row in the
    // table. A new device context needs its row before its routine calls this.
    return *std::find_if(std::begin(buffer_dcs), std::end(buffer_dcs), [&](const BufferDc& b) { return b.dc == dc; });
}

} // namespace

void GameInitializationWindow::initialize_buffer_dc(std::optional<DeviceContext> GameInitializationWindow::*dc)
{
    const BufferDc& b = buffer_dc(dc);
    // The device context is let go before the bitmap it was made over, so no context outlives the
    // attribute's hold on its picture.
    guarded_window(*this, b.routine, [&] {
        (this->*b.dc).reset();
        (this->*b.bitmap).reset();
        // Held locally until it is complete: if loading throws, both attributes stay empty and
        // never pair a new picture with an old context.
        BitmapPtr picture;
        switch (b.source) {
        case PictureSource::blank_mini_map:
            // Sized from the map, so map_width and map_height must be known by now, and a map of
            // another size needs this made again.
            picture = make_bitmap(mini_map_pixel_width(map_width), mini_map_pixel_height(map_height));
            break;
        case PictureSource::filled_tile: picture = make_filled_tile_bitmap(); break;
        case PictureSource::bitmaps: picture = load_support_picture(bitmap_file_path(b.file), b.file); break;
        case PictureSource::interface_folder:
            picture = load_support_picture(interface_file_path(b.file), b.file);
            break;
        case PictureSource::side_interface:
            // The side is read at the moment of the call; a turn change shows only after the
            // routine runs again.
            picture = load_support_picture(
                axis_to_move(*this) ? interface_b_file_path(b.file) : interface_a_file_path(b.file), b.file);
            break;
        }
        // Attribute and device context are given the same picture, not two loads of the file.
        this->*b.bitmap = picture;
        this->*b.dc = DeviceContext(picture);
        if (b.sprite_array)
            this->*b.sprite_array = SpriteArray(picture->width(), picture->height(), b.cell.width, b.cell.height);
        if (b.whole_sprite) this->*b.whole_sprite = Sprite{picture->width(), picture->height(), 0, 0};
    });
}

// These routines differ only in the member they pass; name, source and cutting come from the row
// in buffer_dcs.
void GameInitializationWindow::initialize_filled_tile_dc() { initialize_buffer_dc(&W::filled_tile_dc); }
void GameInitializationWindow::initialize_mini_map_dc() { initialize_buffer_dc(&W::mini_map_dc); }
void GameInitializationWindow::initialize_mini_tile_dc() { initialize_buffer_dc(&W::mini_tile_dc); }
void GameInitializationWindow::initialize_game_menu_buttons_dc() { initialize_buffer_dc(&W::game_menu_buttons_dc); }
void GameInitializationWindow::initialize_medal_sprite_dc() { initialize_buffer_dc(&W::medal_sprite_dc); }
void GameInitializationWindow::initialize_flag_sprite_dc() { initialize_buffer_dc(&W::flag_sprite_dc); }
void GameInitializationWindow::initialize_interceptor_escort_dc() { initialize_buffer_dc(&W::interceptor_escort_dc); }
void GameInitializationWindow::initialize_industry_dc() { initialize_buffer_dc(&W::industry_dc); }

// Width and height are judged apart: a window of 1280 by 960 takes "info_bar_1280x1024.bmp" but
// "flag_mpp_box_1024x768.bmp", because 960 is below 1024.
std::string GameInitializationWindow::panel_file_name(BitmapPtr GameInitializationWindow::*panel) const
{
    if (panel == &W::background_bitmap) return "background.bmp";
    if (panel == &W::date_mini_map_box_bitmap) return "date_mini_map_box.bmp";
    if (panel == &W::info_bar_bitmap) return by_size("info_bar", main_window_width, 1280, 1600);
    if (panel == &W::unit_box_bitmap) return by_size("unit_box", main_window_width, 1280, 1600);
    if (panel == &W::resource_box_bitmap) return by_size("resource_box", main_window_width, 1280, 1600);
    // Reached by whatever panel no line above names, so a new panel needs its own test or it would
    // get this picture.
    return by_size("flag_mpp_box", main_window_height, 1024, 1200);
}

void GameInitializationWindow::initialize_panel_bitmap(std::string_view routine,
                                                       BitmapPtr GameInitializationWindow::*panel)
{
    guarded_window(*this, routine, [&] {
        (this->*panel).reset();
        // The name follows the window's present size, so the sized panels have to be made again
        // after the window changes size.
        const std::string file = panel_file_name(panel);
        this->*panel =
            load_support_picture(axis_to_move(*this) ? interface_b_file_path(file) : interface_a_file_path(file), file);
    });
}

void GameInitializationWindow::initialize_background_bitmap()
{
    initialize_panel_bitmap("initialize_background_bitmap", &W::background_bitmap);
}
void GameInitializationWindow::initialize_date_mini_map_box_bitmap()
{
    initialize_panel_bitmap("initialize_date_mini_map_box_bitmap", &W::date_mini_map_box_bitmap);
}
// Makes a bitmap and no device context, in the same way as the other panels.
void GameInitializationWindow::initialize_info_bar_dc()
{
    initialize_panel_bitmap("initialize_info_bar_dc", &W::info_bar_bitmap);
}
void GameInitializationWindow::initialize_unit_box_bitmap()
{
    initialize_panel_bitmap("initialize_unit_box_bitmap", &W::unit_box_bitmap);
}
void GameInitializationWindow::initialize_resource_box_bitmap()
{
    initialize_panel_bitmap("initialize_resource_box_bitmap", &W::resource_box_bitmap);
}
void GameInitializationWindow::initialize_flag_mpp_box_bitmap()
{
    initialize_panel_bitmap("initialize_flag_mpp_box_bitmap", &W::flag_mpp_box_bitmap);
}

// Covers what is loaded from Interface\A or Interface\B, so the campaign's axis_turn must already
// have its new value. A further picture of this kind belongs both here and in
// initialize_game_screen_resources.
void GameInitializationWindow::initialize_side_dependent_pictures()
{
    initialize_game_menu_buttons_dc();
    initialize_background_bitmap();
    initialize_info_bar_dc();
    initialize_unit_box_bitmap();
    initialize_resource_box_bitmap();
    initialize_date_mini_map_box_bitmap();
    initialize_flag_mpp_box_bitmap();
}

// Needs the DirectDraw object, the map's size, the window's size and game_rect beforehand, as the
// routines read them. The side's pictures are made one by one, not through the virtual
// initialize_side_dependent_pictures, so an override of that does not run here.
void GameInitializationWindow::initialize_game_screen_resources()
{
    initialize_filled_tile_dc();
    initialize_mini_map_dc();
    initialize_mini_tile_dc();
    initialize_game_menu_buttons_dc();
    initialize_medal_sprite_dc();
    initialize_flag_sprite_dc();
    initialize_interceptor_escort_dc();
    initialize_industry_dc();
    initialize_background_bitmap();
    initialize_info_bar_dc();
    initialize_unit_box_bitmap();
    initialize_resource_box_bitmap();
    initialize_date_mini_map_box_bitmap();
    initialize_flag_mpp_box_bitmap();
    // From here on the order matches restore_lost_surfaces. Off-screen surfaces try video memory
    // first, so when it is short the earlier ones get it and the later ones fall back to system
    // memory.
    initialize_primary_surface();
    initialize_map_surface();
    initialize_map_buffer_surface();
    refresh_surfaces();
    initialize_war_map_buffer_surface();
}

} // namespace qvk
