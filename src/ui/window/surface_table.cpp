/*
 * Builds two constant tables of pointers to members, so one loop can handle the surfaces of any
 * window object. Small helpers each fill in part of a SheetSurface, and make_sheet_surfaces nests
 * them into one row per sheet. The sheet table is built on first use; the table of all surfaces
 * takes its rows from it, placing them after four surfaces that have no sheet. The tables hold no
 * surfaces themselves: a row must be applied to a window to reach one.
 */
#include "window/surface_table.h"

#include <stdexcept>

#include "window/game_initialization_window.h"

namespace qvk {

namespace {

using W = GameInitializationWindow;

// The cell size shared by the sheets drawn on the map's tile grid; sheets with other cells give
// their size in their own row.
constexpr Size tile_cell{128, 64};

// A plain sheet cut into cells.
constexpr SheetSurface sheet(std::string_view routine, SurfacePtr W::*surface, std::string_view file,
                             SpriteArray W::*sprite_array, Size cell)
{
    // The three leading members are set by position, so their order in SheetSurface matters here;
    // the rest keep their defaults until assigned by name.
    SheetSurface s{routine, surface, file};
    s.sprite_array = sprite_array;
    s.cell = cell;
    return s;
}

// A light sheet: the plain sheet's layout, drawn with its cells.
constexpr SheetSurface light(std::string_view routine, SurfacePtr W::*surface, std::string_view file,
                             bool asked_by_loss_test = true)
{
    // The sprite array stays null and the cell empty, which marks the row as having no cells of
    // its own to cut.
    SheetSurface s{routine, surface, file};
    s.asked_by_loss_test = asked_by_loss_test;
    return s;
}

// A sheet whose mirrored partner follows it while 3-D units are shown.
constexpr SheetSurface with_mirror(SheetSurface s, SurfacePtr W::*mirrored)
{
    // Names only the partner's surface. The partner still needs its own row, made by mirrored(),
    // directly after this one, because that row carries its routine and file.
    s.mirrored = mirrored;
    return s;
}

// The partner's row: made_by_partner marks it as not to be created on its own, and the loss test
// skips it. The link from the plain sheet to it is set separately, by with_mirror.
constexpr SheetSurface mirrored(std::string_view routine, SurfacePtr W::*surface, std::string_view file)
{
    SheetSurface s{routine, surface, file};
    s.made_by_partner = true;
    s.asked_by_loss_test = false;
    return s;
}

// Takes the row by value and returns the changed copy, so it can be wrapped around sheet() and
// inside with_mirror(). The row keeps a view, not a copy, of the name, so the text must outlive
// the table; string literals do.
SheetSurface with_military_file(SheetSurface s, std::string_view military_file)
{
    s.military_file = military_file;
    return s;
}

// Takes a finished row out of the loss test and leaves its cells and file as they were. Light rows
// do the same through their last argument, as the light weather sheet does.
SheetSurface not_asked(SheetSurface s)
{
    s.asked_by_loss_test = false;
    return s;
}

// The order of the rows is the order of creation, and game_surfaces repeats it, so moving a row
// moves it in both tables. The number of rows must match sheet_surface_count: one too many does
// not compile, but one too few compiles and leaves a last row with a null surface and no file.
std::array<SheetSurface, sheet_surface_count> make_sheet_surfaces()
{
    // The outline is the one row with a whole sprite in place of an array and cell, so it is
    // filled in by hand rather than through sheet().
    SheetSurface outline{"initialize_tile_outline_surface", &W::tile_outline_surface, "tile_outline.bmp"};
    outline.whole_sprite = &W::tile_outline_sprite;
    return {{
        outline,
        sheet("initialize_tile_surface", &W::tile_surface, "tile_sprites.bmp", &W::tile_sprite_array, tile_cell),
        sheet("initialize_national_tile_surface", &W::national_tile_surface, "national_tile_sprites.bmp",
              &W::national_tile_sprite_array, tile_cell),
        with_mirror(with_military_file(sheet("initialize_unit_surface", &W::unit_surface, "unit_sprites_3d.bmp",
                                             &W::unit_sprite_array, {77, 71}),
                                       "unit_sprites_military.bmp"),
                    &W::unit_mirrored_surface),
        mirrored("initialize_unit_mirrored_surface", &W::unit_mirrored_surface, "unit_sprites_3d_mirrored.bmp"),
        sheet("initialize_river_surface", &W::river_surface, "river_sprites.bmp", &W::river_sprite_array, tile_cell),
        sheet("initialize_terrain_surface", &W::terrain_surface, "terrain_sprites.bmp", &W::terrain_sprite_array,
              tile_cell),
        sheet("initialize_road_surface", &W::road_surface, "road_sprites.bmp", &W::road_sprite_array, tile_cell),
        sheet("initialize_rail_surface", &W::rail_surface, "rail_sprites.bmp", &W::rail_sprite_array, tile_cell),
        sheet("initialize_resource_surface", &W::resource_surface, "resource_sprites.bmp", &W::resource_sprite_array,
              {128, 77}),
        not_asked(sheet("initialize_arrow_surface", &W::arrow_surface, "arrow_sprites.bmp", &W::arrow_sprite_array,
                        tile_cell)),
        light("initialize_light_tile_surface", &W::light_tile_surface, "light_tile_sprites.bmp"),
        light("initialize_light_river_surface", &W::light_river_surface, "light_river_sprites.bmp"),
        light("initialize_light_terrain_surface", &W::light_terrain_surface, "light_terrain_sprites.bmp"),
        light("initialize_light_resource_surface", &W::light_resource_surface, "light_resource_sprites.bmp"),
        sheet("initialize_weather_border_surface", &W::weather_border_surface, "weather_border_sprites.bmp",
              &W::weather_border_sprite_array, tile_cell),
        light("initialize_light_weather_border_surface", &W::light_weather_border_surface,
              "light_weather_border_sprites.bmp"),
        not_asked(sheet("initialize_weather_surface", &W::weather_surface, "weather_sprites.bmp",
                        &W::weather_sprite_array, tile_cell)),
        light("initialize_light_weather_surface", &W::light_weather_surface, "light_weather_sprites.bmp", false),
        sheet("initialize_storm_surface", &W::storm_surface, "storm_sprites.bmp", &W::storm_sprite_array, tile_cell),
        sheet("initialize_border_surface", &W::border_surface, "border_sprites.bmp", &W::border_sprite_array,
              tile_cell),
        sheet("initialize_resource_flag_surface", &W::resource_flag_surface, "flag_sprites.bmp",
              &W::resource_flag_sprite_array, {37, 36}),
        with_mirror(sheet("initialize_three_d_flag_surface", &W::three_d_flag_surface, "flag_sprites.bmp",
                          &W::three_d_flag_sprite_array, {37, 36}),
                    &W::three_d_flag_mirrored_surface),
        mirrored("initialize_three_d_flag_mirrored_surface", &W::three_d_flag_mirrored_surface,
                 "flag_sprites_mirrored.bmp"),
        sheet("initialize_military_flag_surface", &W::military_flag_surface, "military_flag_sprites.bmp",
              &W::military_flag_sprite_array, {34, 22}),
        sheet("initialize_resource_strength_surface", &W::resource_strength_surface, "resource_strength_sprites.bmp",
              &W::resource_strength_sprite_array, {22, 23}),
        sheet("initialize_strength_surface", &W::strength_surface, "strength_sprites.bmp", &W::strength_sprite_array,
              {18, 17}),
        sheet("initialize_resource_level_surface", &W::resource_level_surface, "resource_level_sprites.bmp",
              &W::resource_level_sprite_array, {14, 12}),
        sheet("initialize_unit_level_surface", &W::unit_level_surface, "unit_level_sprites.bmp",
              &W::unit_level_sprite_array, {10, 9}),
        sheet("initialize_mode_surface", &W::mode_surface, "mode_sprites.bmp", &W::mode_sprite_array, {14, 12}),
        sheet("initialize_activation_surface", &W::activation_surface, "activation_sprites.bmp",
              &W::activation_sprite_array, {18, 21}),
        sheet("initialize_resource_silhouettes_surface", &W::resource_silhouettes_surface,
              "resource_silhouettes_sprites.bmp", &W::resource_silhouettes_sprite_array, {128, 77}),
        with_mirror(
            with_military_file(sheet("initialize_unit_silhouettes_surface", &W::unit_silhouettes_surface,
                                     "unit_silhouettes_sprites_3d.bmp", &W::unit_silhouettes_sprite_array, {77, 71}),
                               "unit_silhouettes_sprites_military.bmp"),
            &W::unit_silhouettes_mirrored_surface),
        mirrored("initialize_unit_silhouettes_mirrored_surface", &W::unit_silhouettes_mirrored_surface,
                 "unit_silhouettes_sprites_3d_mirrored.bmp"),
        sheet("initialize_counter_surface", &W::counter_surface, "counter_sprites.bmp", &W::counter_sprite_array,
              tile_cell),
        sheet("initialize_selection_surface", &W::selection_surface, "selection_sprites.bmp",
              &W::selection_sprite_array, tile_cell),
        sheet("initialize_explosion_surface", &W::explosion_surface, "explosion_sprites.bmp",
              &W::explosion_sprite_array, tile_cell),
    }};
}

} // namespace

// The table is built on the first call and shared by later ones, so references to its rows stay
// valid until the program ends.
const std::array<SheetSurface, sheet_surface_count>& sheet_surfaces()
{
    static const std::array<SheetSurface, sheet_surface_count> table = make_sheet_surfaces();
    return table;
}

// Compares pointers to members, so no window is needed for the lookup. The file name would not do
// as a key: the resource flags and the 3-D flags both use flag_sprites.bmp. A mirrored surface
// finds its own row, not that of its plain sheet.
const SheetSurface& sheet_surface(SurfacePtr W::*surface)
{
    for (const SheetSurface& s : sheet_surfaces())
        if (s.surface == surface) return s;
    // Reached for the primary, map and two buffer surfaces, which have no row, and for a null
    // pointer to member.
    throw std::out_of_range("not a sprite sheet surface");
}

const std::array<SurfacePtr W::*, game_surface_count>& game_surfaces()
{
    // The lambda runs once, on the first call, and builds the sheet table too if nothing has asked
    // for it yet.
    static const std::array<SurfacePtr W::*, game_surface_count> table = [] {
        std::array<SurfacePtr W::*, game_surface_count> all{&W::primary_surface, &W::map_surface,
                                                            &W::map_buffer_surface, &W::war_map_buffer_surface};
        // The 4 is the number of surfaces listed just above, so it must change with that list.
        // Sheet 0, the tile outline, lands at index 4 and sheet 36, the explosions, at index 40,
        // the last of the 41. game_surface_count must therefore stay sheet_surface_count plus 4: a
        // smaller value would write past the end, a larger one would leave null entries.
        for (size_t i = 0; i < sheet_surface_count; ++i) all[4 + i] = sheet_surfaces()[i].surface;
        return all;
    }();
    return table;
}

} // namespace qvk
