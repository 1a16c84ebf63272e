/*
 * Shows one terrain, resource or unit and ends with 1 for OK or 2 for the close command.
 * activate_dialog sorts the object by its dynamic type into one of three pointers, and the
 * picture, buttons, labels and drawing then branch on which pointer is set, so these must be
 * settled before the dialog runs. setup_own_parts works out whether honours may be opened.
 * Everything is drawn to the client buffer, at rectangles taken from constant tables, with the
 * level box's top as the common vertical anchor of the table, column, level and sides texts.
 */
#include "dialogs/maps/properties_dialog.h"

#include "dialogs/over_game_screen.h"
#include "dialogs/reports/honours_dialog.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "model/terrain.h"
#include "model/tile.h"
#include "model/unit.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "window/dialog_host.h"
#include "window/state/display_option_state.h"
#include "window/state/display_state.h"
#include "window/state/game_play_state.h"
#include "window/state/selection_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart properties_dialog_parts[] = {
    // A unit's picture has OK and honours, a terrain's or a resource's OK alone.
    {PropertiesDialog::Part::unit_ok_button, "unit_ok_button", Across::client_middle, Down::client_middle_plus_half, {-110, -58, -10, -22}, {}, "unit"},
    {PropertiesDialog::Part::properties_honours_button, "properties_honours_button",
     Across::client_middle,
     Down::client_middle_plus_half,
     {10, -58, 110, -22},
     {},
     "unit"},
    {PropertiesDialog::Part::terrain_ok_button, "terrain_ok_button",
     Across::client_middle,
     Down::client_middle_plus_half,
     {-50, -58, 50, -22},
     {},
     "terrain or resource"},
    {PropertiesDialog::Part::properties_level_box, "properties_level_box", Across::picture_left, Down::picture_top, {29, 183, 60, 212}},
    {PropertiesDialog::Part::properties_unit_text, "properties_unit_text", Across::picture_left, Down::picture_top, {99, 66, 362, 83}, {}, "unit"},
    {PropertiesDialog::Part::properties_experience_text, "properties_experience_text", Across::picture_left, Down::picture_top, {99, 83, 399, 100}, {}, "unit"},
    {PropertiesDialog::Part::properties_name_text, "properties_name_text", Across::picture_left, Down::picture_top, {162, 69, 402, 83}, {}, "terrain or resource"},
    {PropertiesDialog::Part::properties_owner_text, "properties_owner_text", Across::picture_left, Down::picture_top, {162, 83, 462, 100}, {}, "terrain or resource"},
    {PropertiesDialog::Part::properties_status_text, "properties_status_text",
     Across::picture_left,
     Down::picture_top,
     {162, 108, 462, 125},
     {},
     "terrain or resource"},
};
// clang-format on
static_assert(parts_in_order<PropertiesDialog::Part>(properties_dialog_parts));

} // namespace

const DialogLayout PropertiesDialog::layout{.look = {"", "small_menu_buttons.bmp", {100, 36}},
                                            .parts = properties_dialog_parts};

namespace {

// The one fog state in which the honours button stays usable while fog of war is on; with any
// other state at the unit's position setup_own_parts disables it.
constexpr Fog in_plain_view = Fog::full_view;

} // namespace

PropertiesDialog::PropertiesDialog() : GameScreenDialog("properties_dialog", layout) {}
PropertiesDialog::~PropertiesDialog() = default;

// The object itself does not say where it lies, so the position comes from the window's selection
// state: the caller must have selected the terrain or resource there before opening. A null object
// leaves all three pointers null, and the dialog still runs.
int32_t PropertiesDialog::activate_dialog(MainWindow& window, std::shared_ptr<const Stored> object)
{
    main_window = &window;
    resource = std::dynamic_pointer_cast<const Resource>(object);
    // Resource is tried first and wins, so terrain and resource are not both set, and later code
    // may test them in either order.
    terrain = resource ? nullptr : std::dynamic_pointer_cast<const Terrain>(object);
    unit = std::dynamic_pointer_cast<const Unit>(object);
    // The same dialog object can be opened again. The tile is looked up only for a terrain or
    // resource, so without this reset a unit would keep the tile of the previous opening.
    updated_unit.reset();
    tile.reset();
    if (!unit && (terrain || resource)) {
        const MapPosition& at = terrain ? selection_state(window).last_terrain_position_selected
                                        : selection_state(window).last_resource_position_selected;
        const Campaign& campaign = *game_play_state(window).game->campaign;
        // A position outside the map leaves the tile null, so code that reads the tile has to
        // allow for that even with a terrain or resource shown.
        if (campaign.tile_map.valid_position(at.x, at.y)) tile = campaign.tile_map.item(at.x, at.y);
    }
    return run_dialog(window_of(window));
}

// Only a unit gets the first picture; a terrain, a resource and a null object share the second.
// The choice has to agree with the text rectangles, which differ between the two cases.
std::string PropertiesDialog::dialog_bitmap_name() const
{
    return unit ? "properties_dialog_1.bmp" : "properties_dialog_2.bmp";
}

// ---- layout ----

Rect PropertiesDialog::properties_ok_button_rectangle() const
{
    // With a unit, OK spans 110 to 10 pixels left of the middle to leave room for honours on the
    // right; alone it is centred, from -50 to 50.
    return part_rectangle(unit ? Part::unit_ok_button : Part::terrain_ok_button);
}

// The position in this list is the button's index: 0 is OK and 1 is honours, the same index that
// properties_button_states uses. Keep the order in step with button_labels.
std::vector<Rect> PropertiesDialog::button_rectangles() const
{
    if (unit) return {properties_ok_button_rectangle(), properties_honours_button_rectangle()};
    return {properties_ok_button_rectangle()};
}

// One label for each rectangle of button_rectangles, in the same order and under the same test of
// unit.
std::vector<std::string> PropertiesDialog::button_labels() const
{
    if (unit) return {localized_text("#OK="), localized_text("#HONOURS_BUTTON=")};
    return {localized_text("#OK=")};
}

namespace {

// A rectangle of the unit table: left and right from the client's middle, top and bottom from the level
// box's top.
struct TableCell {
    // Offsets, not screen coordinates: a left of -45 in a client 1000 wide is x 455, and a top of
    // -117 with the level box at 300 is y 183.
    int32_t left, top, right, bottom;
};
struct TableRow {
    TableCell label, value;
};

// In the order of PropertiesDialog::Row.
constexpr TableRow table_rows[] = {
    {{-45, -117, 112, -100}, {120, -117, 155, -100}}, {{-45, -100, 112, -83}, {120, -100, 155, -83}},
    {{-45, -83, 112, -66}, {120, -83, 155, -66}},     {{-45, -66, 112, -49}, {120, -66, 155, -49}},
    {{-45, -48, 112, -31}, {120, -48, 155, -31}},     {{-45, -31, 112, -14}, {120, -31, 155, -14}},
    {{-45, -14, 112, 3}, {120, -14, 155, 3}},         {{-45, 3, 112, 20}, {120, 3, 155, 20}},
    {{162, -117, 319, -100}, {327, -117, 362, -100}}, {{162, -100, 319, -83}, {327, -100, 362, -83}},
    {{162, -83, 319, -66}, {327, -83, 362, -66}},     {{162, -66, 319, -49}, {327, -66, 362, -49}},
    {{162, -48, 319, -31}, {327, -49, 362, -32}},     {{162, -31, 319, -14}, {327, -32, 362, -15}},
    {{162, -14, 319, 3}, {327, -15, 362, 2}},         {{-45, 36, 112, 53}, {120, 36, 165, 53}},
    {{-45, 54, 112, 71}, {120, 54, 165, 71}},         {{-45, 72, 112, 89}, {120, 72, 165, 89}},
    {{-45, 90, 112, 107}, {120, 90, 165, 107}},       {{162, 36, 319, 53}, {327, 36, 392, 53}},
    {{162, 54, 319, 71}, {327, 54, 372, 71}},         {{162, 72, 319, 89}, {327, 72, 397, 89}},
    {{162, 90, 319, 107}, {327, 90, 397, 107}},       {{162, 126, 319, 143}, {327, 126, 397, 143}},
    {{162, 145, 319, 162}, {327, 145, 397, 162}},
};

// The tops of rows 1 to 8 of the terrain and resource columns, from the level box's top: each row starts
// at the bottom of the one above, row 5 one pixel lower.
constexpr int32_t column_row_tops[] = {-117, -100, -83, -66, -48, -31, -14, 3};

// A first_top of -117 also marks a column of several rows, whose tops come from column_row_tops;
// any other value is the fixed top of a single line. Giving a single-line column the top -117
// would make it follow its row argument.
struct ColumnPlace {
    int32_t left, right, first_top;
};
// In the order of PropertiesDialog::Column, left and right from the client's middle.
constexpr ColumnPlace column_places[] = {
    {115, 315, -117}, {323, 368, -117}, {115, 315, 38}, {323, 388, 38}, {-45, 155, -117}, {163, 178, -117},
    {195, 352, -117}, {360, 405, -117}, {-45, 155, 37}, {163, 178, 37}, {195, 352, 37},   {360, 425, 37},
};

} // namespace

// Not a row of the table: the line runs past the right edge of the sample picture.
Rect PropertiesDialog::properties_sides_text_rectangle() const
{
    // Spans 750 pixels from the level box's left edge and is 17 high, starting 105 below the box's
    // top.
    const Rect a = properties_level_box_rectangle();
    return Rect{a.left, a.top + 105, a.left + 750, a.top + 122};
}

// The row's enum value is the index into table_rows with no range check, so a new Row needs its
// table entry at the same place.
Rect PropertiesDialog::label_rectangle(Row row) const
{
    const TableCell& c = table_rows[static_cast<int>(row)].label;
    const int32_t cx = client_width() / 2, t = properties_level_box_rectangle().top;
    return Rect{cx + c.left, t + c.top, cx + c.right, t + c.bottom};
}

// The value cell has its own top rather than the label's, because the two do not always line up:
// naval_defence has its label at -48 and its value at -49.
Rect PropertiesDialog::value_rectangle(Row row) const
{
    const TableCell& c = table_rows[static_cast<int>(row)].value;
    const int32_t cx = client_width() / 2, t = properties_level_box_rectangle().top;
    return Rect{cx + c.left, t + c.top, cx + c.right, t + c.bottom};
}

Rect PropertiesDialog::level_text_rectangle(int32_t line) const
{
    const Rect a = properties_level_box_rectangle();
    const int32_t top = a.top - 26 + 27 * (line - 1);
    return Rect{a.left, top, a.left + 300, top + 17};
}

// Row counts from 1 and must stay within 1 to 8 for the columns of several rows, since it indexes
// the table unchecked; the single-line columns ignore it. For example, resource_bonus_value in row
// 5 takes the top -48 and ends 17 lower at -31, while terrain_movement_value stays at 38 whatever
// the row.
Rect PropertiesDialog::column_rectangle(Column column, int32_t row) const
{
    const ColumnPlace& c = column_places[static_cast<int>(column)];
    const int32_t cx = client_width() / 2, t = properties_level_box_rectangle().top;
    const int32_t top = c.first_top == column_row_tops[0] ? column_row_tops[row - 1] : c.first_top;
    return Rect{cx + c.left, t + top, cx + c.right, t + top + 17};
}

// Indexed from 0 for north to 7 for north-west. A diagonal puts north or south first, so index 3
// reads as the south name, a blank and the east name.
Array<std::string> PropertiesDialog::direction_text() const
{
    const std::string north = localized_text("#NORTH="), east = localized_text("#EAST=");
    const std::string south = localized_text("#SOUTH="), west = localized_text("#WEST=");
    return Array<std::string>(
        0, {north, north + " " + east, east, south + " " + east, south, south + " " + west, west, north + " " + west});
}

// Indexed from 0 to 7 in the order of the keys below, so moving a key changes the name that a
// target type's number gives.
Array<std::string> PropertiesDialog::target_type_text() const
{
    Array<std::string> names(0, 7);
    const char* const keys[] = {
        "#SOFT=", "#TANK=", "#AIR=", "#BOMBER=", "#NAVAL=", "#NAVAL_CARRIER=", "#SUBMARINE=", "#STRATEGIC="};
    for (int32_t i = 0; i < 8; ++i) names.put(localized_text(keys[i]), i);
    return names;
}

// ---- set-up and paint ----

void PropertiesDialog::setup_own_parts()
{
    MainWindow& window = *main_window;
    open_over_game_screen(*this);
    const Game& g = game();
    const MapPosition& at = selection_state(window).last_unit_position_selected;
    // The fog map is read only with a unit and with fog of war on, at the last selected unit
    // position, so that selection must match the unit shown. The state is set to 0 otherwise,
    // which clears a disabled state left by an earlier opening.
    properties_button_states[1] =
        unit && g.options->fog_of_war && g.campaign->fog_of_war_map.item(at.x, at.y) != in_plain_view ? disabled : 0;
    start_surface_watch();
}

bool PropertiesDialog::paint_suppressed() const { return paint_withheld(*this); }

void PropertiesDialog::draw_own_parts_to_buffer()
{
    // One branch runs, or none for a null object. Within each the pictures are drawn before the
    // texts, so that the texts end up on top.
    if (terrain) {
        draw_terrain_to_buffer();
        draw_terrain_text_to_buffer();
        draw_terrain_properties_text_to_buffer();
    } else if (resource) {
        draw_resource_to_buffer();
        draw_resource_text_to_buffer();
        draw_resource_level_text_to_buffer();
        draw_resource_properties_text_to_buffer();
    } else if (unit) {
        draw_unit_to_buffer();
        draw_unit_text_to_buffer();
        draw_unit_level_text_to_buffer();
        draw_unit_properties_text_to_buffer();
    }
}

// The buffer is passed for both device contexts. Exactly one of the two shade arguments is true,
// so heavy_shade replaces the ordinary shade rather than adding to it.
void PropertiesDialog::draw_text(const std::string& text, const Rect& r, TextFormat format, ColorRef colour,
                                 bool background_first, bool heavy_shade)
{
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, text, r, format, arial_14_semibold_font(), colour,
                           black_color, !heavy_shade, background_first, heavy_shade);
}

void PropertiesDialog::draw_surface_sprite(const SurfacePtr& sheet, const SpriteArray& sprites, int32_t number,
                                           int32_t x, int32_t y, bool transparent)
{
    const Sprite* sprite = sprites.find(number);
    if (!sheet || !sprite || DialogHost(*main_window).lost_surfaces()) return;
    // The sprite is first copied alone to the origin of a bitmap of its own size, so pixel (0, 0)
    // read below is the sprite's own corner and not that of the whole sheet.
    DeviceContext picture(make_bitmap(sprite->width, sprite->height));
    sheet->blt_to_dc(
        picture,
        Rect{sprite->source_x, sprite->source_y, sprite->source_x + sprite->width, sprite->source_y + sprite->height},
        Rect{0, 0, sprite->width, sprite->height});
    // Every pixel in the corner's colour is left out, so a sheet drawn this way needs its
    // background colour in each sprite's top-left pixel.
    if (transparent)
        draw_transparent_bitmap(*client_buffer_dc, x, y, sprite->width, sprite->height, picture, 0, 0,
                                picture.get_pixel(0, 0));
    else
        client_buffer_dc->bit_blt(x, y, sprite->width, sprite->height, picture, 0, 0, SRCCOPY);
}

// ---- timers and commands ----

void PropertiesDialog::open_honours_dialog()
{
    if (!unit) return;
    // Made once and used again at later openings; the unit is handed over each time, since it may
    // have changed in between.
    if (!honours_dialog_) honours_dialog_ = std::make_unique<HonoursDialog>();
    honours_dialog_->activate_dialog(*this, unit);
}

void PropertiesDialog::on_command(int32_t command_id)
{
    switch (command_id) {
    case ok_command:
    case ok_button_command:
    case close_command: close_dialog(command_id == close_command ? 2 : 1); break;
    case honours_command:
        // The buffer takes over what the client area shows at this moment, before the honours
        // dialog opens on top.
        client_buffer_dc->bit_blt(0, 0, client_width(), client_height(), *client_dc, 0, 0, SRCCOPY);
        open_honours_dialog();
        break;
    case cancel_command: // Escape: the loop then ends with 2
        release_on_escape();
        break;
    default: break;
    }
}

} // namespace qvk
