/*
 * Lets the player raise levels on a copy of a unit or resource and commits that copy only on OK.
 * activate_dialog makes the copy, set-up records the opening levels and cost, and painting the
 * level lines refreshes max_level, which the arrows and step_level then read. A press arms an
 * arrow; the release steps the level and redraws, with the price worked out anew against the
 * opening state. The commit goes to the selected position in the window state, so the selection
 * must still point at the same object by then.
 */
#include "dialogs/unit/upgrade_dialog.h"

#include <string>

#include "dialogs/over_game_screen.h"
#include "dialogs/production/dialog_surface_recovery.h"
#include "dialogs/unit/unit_picture_pieces.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/unit.h"
#include "model/unit_build_struct.h"
#include "model/unit_research_slots.h"
#include "platform/raster_ops.h"
#include "rules/commits/unit_improvement_commit.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "window/dialog_host.h"
#include "window/state/game_play_state.h"
#include "window/state/selection_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart upgrade_dialog_parts[] = {
    {UpgradeDialog::Part::ok_button, "ok_button", Across::client_middle, Down::client_middle_plus_half, {-105, -58, -5, -22}},
    {UpgradeDialog::Part::cancel_button, "cancel_button", Across::client_middle, Down::client_middle_plus_half, {5, -58, 105, -22}},
    {UpgradeDialog::Part::upgrade_object_box, "upgrade_object_box", Across::picture_left, Down::picture_top, {24, 61, 343, 142}},
    {UpgradeDialog::Part::resource_level_number, "resource_level_number", Across::picture_left, Down::picture_top, {100, 120, 114, 132}, "upgrade_object_box"},
    {UpgradeDialog::Part::upgrade_resource_name, "upgrade_resource_name",
     Across::picture_left,
     Down::picture_top,
     {162, 69, 402, 86},
     "upgrade_object_box",
     "resource"},
    {UpgradeDialog::Part::upgrade_resource_country, "upgrade_resource_country",
     Across::picture_left,
     Down::picture_top,
     {162, 86, 462, 103},
     "upgrade_object_box",
     "resource"},
    {UpgradeDialog::Part::upgrade_resource_status, "upgrade_resource_status",
     Across::picture_left,
     Down::picture_top,
     {162, 111, 462, 128},
     "upgrade_object_box",
     "resource"},
    // A unit's properties, or a resource's lines: one or the other shows.
    {UpgradeDialog::Part::upgrade_properties_box, "upgrade_properties_box", Across::client_middle, Down::picture_top, {-30, 65, 412, 344}, {}, "unit"},
    {UpgradeDialog::Part::first_level_arrows, "first_level_arrows", Across::picture_left, Down::picture_top, {29, 159, 45, 189}},
};
// clang-format on
static_assert(parts_in_order<UpgradeDialog::Part>(upgrade_dialog_parts));

} // namespace

const DialogLayout UpgradeDialog::layout{.look = {"upgrade_dialog.bmp", "small_menu_buttons.bmp", {100, 36}},
                                         .parts = upgrade_dialog_parts};

// A level without a research slot gives no area. set_max_levels and the level lines skip it, which
// leaves its maximum at the 0 set on opening.
std::optional<int32_t> upgrade_level_area(int32_t unit_kind, int32_t level)
{
    if (const ResearchSlot* slot = unit_research_slot(unit_kind, level)) return slot->area;
    return std::nullopt;
}

// The pair is static and outlives a dialog. draw_cost_to_screen writes the OK entry whenever the
// price is painted, and button_disabled reads it.
std::array<int32_t, 2>& UpgradeDialog::upgrade_button_states()
{
    static std::array<int32_t, 2> states{0, 0};
    return states;
}

int32_t UpgradeDialog::activate_dialog(Window& window, const std::shared_ptr<Stored>& object)
{
    // The unit cast is tried only when the copy is no Resource, which keeps the two pointers
    // exclusive. An object of neither type leaves both null, and take_initial_values then throws.
    resource = std::dynamic_pointer_cast<Resource>(deep_copy(object));
    unit = resource ? nullptr : std::dynamic_pointer_cast<Unit>(deep_copy(object));
    tile = nullptr;
    // A resource finds its controller and owner through its tile; without a main window the tile
    // stays null and set-up fails. For a unit the tile is null by design, so code on the unit path
    // must not touch it.
    if (auto* w = main_window_of(window); w && resource) {
        const MapPosition& at = selection_state(*w).last_resource_position_selected;
        tile = game_play_state(*w).game->campaign->tile_map.item(at.x, at.y);
    }
    return run_dialog(window);
}

// ---- levels and price -----------------------------------------------------------------------------------

void UpgradeDialog::take_initial_values()
{
    if (!unit && !(resource && tile)) throw Failure("No unit or resource to upgrade");
    initial_level = {level(1), level(2), level(3)};
    original_cost = 0;
    if (unit) {
        game_play_state(*main_window).game->set_updated_unit_research_values(*unit, false, false, base_cost());
        // Stored only after the recomputation above, so that price() starts at 0 and later counts
        // nothing but the raise.
        original_cost = unit->cost;
    }
    // With maxima of 0 step_level allows no raise; painting the level lines fills them through
    // set_max_levels.
    max_level = {};
}

int32_t UpgradeDialog::level(int32_t k) const
{
    if (unit) return unit->level(k);
    return k == 1 ? resource->resource_level() : 0;
}

// Reads the build costs of the unit's own country, whereas paying_country charges its controller.
// Only for a unit: the pointer is dereferenced without a check.
int32_t UpgradeDialog::base_cost() const
{
    return DialogHost(*main_window).country_record(unit->country_id).unit_build_info->cost_array.item(unit->id);
}

void UpgradeDialog::set_max_levels()
{
    const Game& game = *game_play_state(*main_window).game;
    if (unit) {
        // The limit comes from the country that upgrade_research_country names, which need not be
        // the one that pays.
        const Research& research =
            *DialogHost(*main_window).country_record(game.upgrade_research_country(*unit)).research;
        for (int32_t k = 1; k <= 3; ++k)
            if (const std::optional<int32_t> area = upgrade_level_area(unit->id, k))
                max_level[k - 1] = research.level_array.item(*area);
        return;
    }
    const Country& controller = DialogHost(*main_window).country_record(tile->control_id);
    const Country& owner = DialogHost(*main_window).country_record(tile->country_id);
    const int32_t radar = controller.research->level_array.item(ResearchConstants::anti_aircraft_radar);
    // A fortification is never raisable. For other resources the controller needs some radar
    // research, and the tile must belong to a major, be occupied, or have an owner whose research
    // allows upgradeable minors. With radar 2 on an unoccupied minor's tile the maximum is 2 if
    // that flag is set, else 0.
    const bool raisable =
        resource->id != ResourceIdConstants::fortification && radar > 0 &&
        (is_major_country_id(tile->country_id) || game.occupied_tile(*tile) || owner.research->upgradeable_minors);
    max_level[0] = raisable ? radar : 0;
}

bool UpgradeDialog::step_level(int32_t k, bool up)
{
    const int32_t now = level(k);
    const int32_t next = up ? now + 1 : now - 1;
    // Levels count from 1 and the arrays from 0. With an opening level of 1 and a maximum of 3, up
    // works at 1 and 2, down at 3 and 2. A maximum below the opening level blocks both directions.
    if (up ? now >= max_level[k - 1] : now <= initial_level[k - 1]) return false;
    if (!unit) {
        step_upgrade_level(*resource, next);
        return true;
    }
    // price() compares unit->cost with the opening cost, so a unit's step has to keep the cost in
    // line with the level.
    step_upgrade_level(*game_play_state(*main_window).game, *unit, k, next, up, base_cost());
    return true;
}

Country& UpgradeDialog::paying_country() const
{
    return DialogHost(*main_window).country_record(unit ? unit->control_id : tile->control_id);
}

int32_t UpgradeDialog::price() const
{
    if (unit) return unit->cost - original_cost;
    const Research& owner = *DialogHost(*main_window).country_record(tile->country_id).research;
    // The rate is set by the tile owner's research although the controller pays. At 50 a level,
    // going from 1 to 3 costs 50 * 2 = 100, and stepping back down lowers the price again.
    return owner.resource_level_price(resource->id) * (level(1) - initial_level[0]);
}

bool UpgradeDialog::changed() const
{
    for (int32_t k = 1; k <= 3; ++k)
        if (level(k) != initial_level[k - 1]) return true;
    return false;
}

bool UpgradeDialog::upgrade()
{
    Country& payer = paying_country();
    const int32_t cost = price();
    // This check guards the payment itself: OK can also arrive as ok_command, so the button's
    // disabled look is not relied on. A payer with exactly the price passes.
    if (payer.mpp < cost) return false;
    if (!changed()) return true; // confirming the opening levels leaves the object as it stands
    MainWindow& w = *main_window;
    Game& game = *game_play_state(w).game;
    if (unit)
        commit_unit_upgrade(game, unit, selection_state(w).last_unit_position_selected, payer, cost);
    else
        commit_resource_upgrade(game, resource, selection_state(w).last_resource_position_selected, payer, cost);
    return true;
}

// ---- layout -------------------------------------------------------------------------------------------------

Rect UpgradeDialog::relative(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const Point o = dialog_origin();
    return Rect{o.x + left, o.y + top, o.x + right, o.y + bottom};
}

// Horizontal offsets count from the middle of the client area, vertical ones from the dialog's
// origin, so the properties columns stay centred whatever the client width.
Rect UpgradeDialog::from_centre(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const int32_t c = client_width() / 2, oy = dialog_origin().y;
    return Rect{c + left, oy + top, c + right, oy + bottom};
}

std::vector<Rect> UpgradeDialog::button_rectangles() const
{
    return {part_rectangle(Part::ok_button), part_rectangle(Part::cancel_button)};
}

Rect UpgradeDialog::upgrade_level_arrows_rectangle(int32_t k) const
{
    // The layout table places only the first pair; the others follow at level_spacing, so pair 3
    // starts 2 * 37 = 74 below it.
    const Point first = part_corner(Part::first_level_arrows);
    return arrows.pair_rectangle(first.x, first.y + level_spacing * (k - 1));
}

Rect UpgradeDialog::upgrade_level_text_rectangle(int32_t k) const
{
    const Rect pair = upgrade_level_arrows_rectangle(k);
    return Rect{pair.right + 5, pair.top + 7, pair.right + 305, pair.top + 24};
}

Rect UpgradeDialog::upgrade_cost_text_rectangle() const
{
    // 233 equals the top of the third arrow pair, 159 + 2 * 37. Adding the bitmap's height puts
    // the line below the arrows, so a change to level_spacing or to the first pair's place must be
    // carried over here and to the MPP line.
    const int32_t below = 233 + arrows.small_arrows_bitmap->height();
    return relative(29, below + 22, 329, below + 39);
}

Rect UpgradeDialog::available_mpp_text_rectangle() const
{
    const int32_t below = 233 + arrows.small_arrows_bitmap->height();
    return relative(29, below + 41, 329, below + 58);
}

Rect UpgradeDialog::upgrade_unit_name_rectangle() const
{
    // The left edge moves with the arrow bitmap: a width of 32 gives 29 + 16 + 58 = 103. The
    // experience rectangle hangs from this one and moves along.
    const int32_t half = arrows.small_arrows_bitmap->width() / 2;
    return relative(29 + half + 58, 66, 29 + half + 318, 83);
}

Rect UpgradeDialog::upgrade_experience_rectangle() const
{
    const Rect name = upgrade_unit_name_rectangle();
    return Rect{name.left, name.bottom, name.left + 300, name.bottom + 17};
}

Rect UpgradeDialog::upgrade_label_rectangle(Column column, int32_t row) const
{
    static constexpr int32_t upper_tops[] = {65, 82, 99, 116, 134, 151, 168, 185};
    // Rows count from 1 and are not checked against the tables, so a caller must keep to the row
    // ranges given for Column. Lower left row 2, for example, has its top at 236.
    static constexpr int32_t lower_tops[] = {218, 236, 254, 272, 308, 327};
    const bool upper = column == Column::attack || column == Column::defence;
    const int32_t top = upper ? upper_tops[row - 1] : lower_tops[row - 1];
    const bool left = column == Column::attack || column == Column::lower_left;
    return left ? from_centre(-30, top, 127, top + 17) : from_centre(177, top, 334, top + 17);
}

Rect UpgradeDialog::upgrade_value_rectangle(Column column, int32_t row) const
{
    // Defence values have their own tops: from row 5 on they sit one pixel above their labels, 133
    // against 134. The other columns take the label's top.
    static constexpr int32_t defence_tops[] = {65, 82, 99, 116, 133, 150, 167};
    // Only the right end varies by row in this column; row 2 is the narrowest, from 342 to 387.
    static constexpr int32_t lower_right_ends[] = {407, 387, 412, 412, 412, 412};
    const Rect label = upgrade_label_rectangle(column, row);
    const int32_t c = client_width() / 2;
    switch (column) {
    case Column::attack: return Rect{c + 135, label.top, c + 170, label.bottom};
    case Column::defence: {
        const int32_t top = dialog_origin().y + defence_tops[row - 1];
        return Rect{c + 342, top, c + 377, top + 17};
    }
    case Column::lower_left: return Rect{c + 135, label.top, c + 180, label.bottom};
    case Column::lower_right: break;
    }
    return Rect{c + 342, label.top, c + lower_right_ends[row - 1], label.bottom};
}

// ---- set-up and surfaces ------------------------------------------------------------------------------------

void UpgradeDialog::setup_own_parts()
{
    open_over_game_screen(*this);
    // The arrows must be loaded before the cost, MPP and unit name rectangles are asked for, since
    // those read the bitmap's size.
    arrows.load(*this);
    const Rect properties = upgrade_properties_box_rectangle(), object = upgrade_object_box_rectangle();
    properties_box_buffer_dc.emplace(create_compatible_bitmap(*client_dc, properties.width(), properties.height()));
    object_box_buffer_dc.emplace(create_compatible_bitmap(*client_dc, object.width(), object.height()));
    up_arrow_down = {};
    down_arrow_down = {};
    // This may throw, so the timer is started only after it.
    take_initial_values();
    set_timer(surface_timer, surface_timer_period);
}

bool UpgradeDialog::paint_suppressed() const { return paint_withheld(*this); }

void UpgradeDialog::on_timer(int timer_id)
{
    guarded("on_timer", [&] {
        if (timer_id == surface_timer && dialog_tick_counts(*this)) recover_lost_surfaces_under(*this);
    });
}

void UpgradeDialog::on_set_focus()
{
    guarded("on_set_focus", [&] { recover_on_focus(*this); });
}

// ---- painting -----------------------------------------------------------------------------------------------

void UpgradeDialog::draw_own_parts_to_buffer()
{
    const Rect properties = upgrade_properties_box_rectangle(), object = upgrade_object_box_rectangle();
    // Both boxes are copied out before anything of the object is drawn over them, so the copies
    // hold the bare background. Drawing the object first would leave its picture and texts in
    // them.
    properties_box_buffer_dc->bit_blt(0, 0, properties.width(), properties.height(), *client_buffer_dc, properties.left,
                                      properties.top, SRCCOPY);
    object_box_buffer_dc->bit_blt(0, 0, object.width(), object.height(), *client_buffer_dc, object.left, object.top,
                                  SRCCOPY);
    if (unit) {
        draw_unit_to_buffer();
        draw_unit_properties_text_to_buffer();
    } else {
        draw_resource_to_buffer();
        draw_resource_properties_text_to_buffer();
    }
}

void UpgradeDialog::draw_own_parts_to_screen()
{
    // The level lines come first because they call set_max_levels. Drawn earlier, the arrows would
    // compare against the zero maxima left by take_initial_values.
    if (unit)
        draw_unit_level_text_to_screen();
    else
        draw_resource_level_text_to_screen();
    draw_cost_to_screen();
    draw_available_mpp_to_screen();
    draw_arrows_to_screen();
}

void UpgradeDialog::draw_object_to_screen()
{
    const Rect r = upgrade_object_box_rectangle();
    client_dc->bit_blt(r.left, r.top, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
}

void UpgradeDialog::draw_properties_to_screen()
{
    const Rect r = upgrade_properties_box_rectangle();
    client_dc->bit_blt(r.left, r.top, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
}

void UpgradeDialog::draw_arrows_to_screen()
{
    guarded("draw_arrows_to_screen", [&] {
        for (int32_t k = 1; k <= 3; ++k) {
            const Rect pair = upgrade_level_arrows_rectangle(k);
            const int32_t l = level(k), i = initial_level[k - 1], m = max_level[k - 1];
            if (!unit && k > 1)
                arrows.draw_pair(*client_dc, pair, false, false);
            else if ((l == m && l == i) || (i < l && l < m))
                arrows.draw_pair(*client_dc, pair, false, false);
            else if (l == m)
                arrows.draw_pair(*client_dc, pair, true, false);
            else if (l == i)
                arrows.draw_pair(*client_dc, pair, false, true);
        }
    });
}

void UpgradeDialog::screen_line(const std::string& text, const Rect& r, ColorRef colour, bool restore)
{
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, text, r, text_left, arial_14_semibold_font(), colour,
                           black_color, true, restore, false);
}

void UpgradeDialog::draw_unit_level_text_to_screen()
{
    guarded("draw_unit_level_text_to_screen", [&] {
        // Refreshed at each painting, so the colour and the bracketed number below, and the arrows
        // drawn later, rest on the same maxima.
        set_max_levels();
        const Array<std::string> areas = research_area_text(application_support(*main_window));
        for (int32_t k = 1; k <= 3; ++k) {
            const std::optional<int32_t> area = upgrade_level_area(unit->id, k);
            if (!area) continue;
            const int32_t m = max_level[k - 1];
            // At level 1 with a maximum of 3 the line reads the area's name and "1 (3)". Grey
            // depends on the opening level, not the current one: a line raised to its maximum
            // stays white.
            screen_line(areas.item(*area) + " " + std::to_string(level(k)) + " (" + std::to_string(m) + ")",
                        upgrade_level_text_rectangle(k), initial_level[k - 1] == m ? grey_color : white_color, true);
        }
    });
}

void UpgradeDialog::draw_resource_level_text_to_screen()
{
    guarded("draw_resource_level_text_to_screen", [&] {
        set_max_levels();
        // The bracket shows the controller's research itself, not max_level, which is 0 for a
        // resource that may not be raised.
        const int32_t radar = DialogHost(*main_window)
                                  .country_record(tile->control_id)
                                  .research->level_array.item(ResearchConstants::anti_aircraft_radar);
        screen_line(research_area_text(application_support(*main_window)).item(ResearchConstants::anti_aircraft_radar) +
                        " " + std::to_string(level(1)) + " (" + std::to_string(radar) + ")",
                    upgrade_level_text_rectangle(1),
                    initial_level[0] == max_level[0] ? medium_grey_font_color : white_color, true);
    });
}

void UpgradeDialog::draw_cost_to_screen()
{
    guarded("draw_cost_to_screen", [&] {
        const int32_t cost = price();
        const bool affordable = paying_country().mpp >= cost;
        // The state is written before the button is drawn, and button_disabled follows it from
        // then on. With 120 MPP a price of 150 disables OK; stepping back to 120 or less enables
        // it again.
        upgrade_button_states()[0] = affordable ? 0 : disabled_look;
        draw_button_sprite_to_screen(0, affordable ? 1 : disabled_look);
        // Lack of MPP outranks the other colours; white then marks a pending change and grey an
        // untouched object.
        const ColorRef colour = !affordable ? pink_font_color : changed() ? white_color : medium_grey_font_color;
        screen_line(localized_text("#REINFORCE_UNIT_DIALOG_TEXT_3=") + " = " + std::to_string(cost) + " " +
                        localized_text("#MPP="),
                    upgrade_cost_text_rectangle(), colour, true);
    });
}

void UpgradeDialog::draw_available_mpp_to_screen()
{
    guarded("draw_available_mpp_to_screen", [&] {
        // Drawn without restoring the background: steps alter only the copy, the payer's MPP stay
        // the same while the dialog is open, and redraw_after_step leaves this line alone.
        screen_line(localized_text("#REINFORCE_UNIT_DIALOG_TEXT_4=") + " = " + std::to_string(paying_country().mpp) +
                        " " + localized_text("#MPP="),
                    available_mpp_text_rectangle(), white_color, false);
    });
}

// ---- the mouse and the commands -----------------------------------------------------------------------------

void UpgradeDialog::on_own_press(int x, int y)
{
    // A press only arms the arrow and shows it pressed; whether the level can move that way is
    // decided by step_level on release. Nothing is armed where the opening level equals the
    // maximum.
    for (int32_t k = 1; k <= 3; ++k)
        if (point_in_rectangle(up_arrow(k), x, y) && initial_level[k - 1] != max_level[k - 1]) {
            arrows.draw_pressed_up(*client_dc, upgrade_level_arrows_rectangle(k));
            up_arrow_down[k - 1] = true;
            play_menu_selection();
        }
    for (int32_t k = 1; k <= 3; ++k)
        if (point_in_rectangle(down_arrow(k), x, y) && initial_level[k - 1] != max_level[k - 1]) {
            arrows.draw_pressed_down(*client_dc, upgrade_level_arrows_rectangle(k));
            down_arrow_down[k - 1] = true;
            play_menu_selection();
        }
}

// Each box is drawn into the buffer first and then copied to the screen; copying before drawing
// would show the previous level. The cost comes last and also updates the OK button.
void UpgradeDialog::redraw_after_step()
{
    if (unit) {
        draw_unit_to_buffer();
        draw_object_to_screen();
        draw_unit_level_text_to_screen();
        draw_unit_properties_text_to_buffer();
    } else {
        draw_resource_to_buffer();
        draw_object_to_screen();
        draw_resource_level_text_to_screen();
        draw_resource_properties_text_to_buffer();
    }
    draw_properties_to_screen();
    draw_cost_to_screen();
}

void UpgradeDialog::on_own_release(int x, int y)
{
    for (const bool up : {true, false})
        for (int32_t k = 1; k <= 3; ++k) {
            // Taken by reference, so that clearing it below resets the stored flag. Each armed
            // arrow is disarmed wherever the button is let go, and a release off the arrow cancels
            // the step.
            bool& armed = up ? up_arrow_down[k - 1] : down_arrow_down[k - 1];
            if (!armed) continue;
            armed = false;
            // The position is tested first because step_level changes the copy. A refused step
            // needs no redraw.
            if (point_in_rectangle(up ? up_arrow(k) : down_arrow(k), x, y) && step_level(k, up)) redraw_after_step();
        }
    // Needed even when no level moved, to replace the pressed picture.
    draw_arrows_to_screen();
}

// The timer has to stop before the dialog closes, as its handler works on the dialog's surfaces.
void UpgradeDialog::close(int32_t result)
{
    kill_timer(surface_timer);
    close_dialog(result);
}

void UpgradeDialog::on_command(int32_t command_id)
{
    // Button commands follow the order of button_rectangles and button_labels: first OK, then
    // Cancel. A refused upgrade() leaves the dialog open with the chosen levels kept.
    if (command_id == ok_command || command_id == first_button_command) {
        if (upgrade()) close(1);
    } else if (command_id == first_button_command + 1) {
        close(2);
    } else if (command_id == cancel_command) {
        // This way out does not pass through close(), so it stops the timer itself.
        kill_timer(surface_timer);
        release_on_escape();
    }
}

// The arrow bitmap goes too, so rectangles that depend on its size may be asked for only between
// set-up and this call.
void UpgradeDialog::release_own_resources()
{
    properties_box_buffer_dc.reset();
    object_box_buffer_dc.reset();
    arrows.release();
}

} // namespace qvk
