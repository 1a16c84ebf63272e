// The unit view of the properties dialog: the picture block (counter, flag, picture, level marks, medals),
// the title and experience lines, the level lines and the table of combat values.
#include "dialogs/maps/properties_dialog.h"

#include <cstdio>

#include "model/campaign.h"
#include "model/country.h"
#include "model/unit.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/fog_states.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "window/dialog_host.h"
#include "window/panels/panel_texts.h"
#include "window/state/display_option_state.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/selection_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/surface_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using Row = PropertiesDialog::Row;
constexpr int32_t amphibious_warfare = ResearchConstants::amphibious_warfare;

// Transports are treated apart in three places: their title leaves out the type name, their price
// row stays blank, and no research copy is made for them.
bool transport_type(int32_t type) { return type == U::transport || type == U::amphibious_transport; }

// The research areas of a unit type's three level lines; -1 where the type has no such line.
std::array<int32_t, 3> level_areas(int32_t type)
{
    // The places line up with the unit's level_1, level_2 and level_3. Type 5 thus shows area 5
    // with level_1, area 0 with level_2 and area 9 with level_3; swapping entries would print a
    // level beside the wrong area name.
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4: return {0, 9, 10};
    case 5: return {5, 0, 9};
    case 6: return {9, 10, -1};
    case 7: return {12, 10, -1};
    case 8: return {7, 10, -1};
    case 9: return {8, 10, -1};
    case 10: return {1, 10, -1};
    case 11: return {2, 5, -1};
    case 12: return {9, 5, 4};
    case 13: return {3, 5, -1};
    case 14:
    case 15:
    case 16: return {4, 11, -1};
    case 17: return {5, 11, 2};
    case 18: return {6, -1, -1};
    case 21: return {amphibious_warfare, -1, -1};
    // Types without an entry get three times -1, which unit_level_texts skips, so their level
    // lines stay empty.
    default: return {-1, -1, -1};
    }
}

std::string general(float value) { return general_number(static_cast<double>(value)); }

// A row's value: a real or an integer of the combat values.
struct RowValue {
    // Tells which of the two numbers below counts; the other keeps its zero.
    bool real = false;
    float r = 0.0f;
    int32_t i = 0;
    // Looks at the kind of the left side alone, so both values must come from the same row. The
    // comparison of reals is exact: the smallest difference makes the table show a second value.
    bool operator!=(const RowValue& o) const { return real ? r != o.r : i != o.i; }
    std::string text() const { return real ? general(r) : std::to_string(i); }
};

// Reads one row from a set of combat values. It is called once for the country's values and once
// for the unit's, so that the two can be compared and printed alike.
RowValue row_value(const CombatTargetStruct& v, Row row)
{
    switch (row) {
    case Row::soft_attack: return {true, v.soft_attack()};
    case Row::tank_attack: return {true, v.tank_attack()};
    case Row::air_attack: return {true, v.air_attack()};
    case Row::bomber_attack: return {true, v.bomber_attack()};
    case Row::naval_attack: return {true, v.naval_attack()};
    case Row::carrier_attack: return {true, v.carrier_attack()};
    case Row::submarine_attack: return {true, v.submarine_attack()};
    case Row::strategic_attack: return {true, v.strategic_attack()};
    case Row::soft_defence: return {true, v.soft_defence()};
    case Row::tank_defence: return {true, v.tank_defence()};
    case Row::air_defence: return {true, v.air_defence()};
    case Row::bomber_defence: return {true, v.bomber_defence()};
    case Row::naval_defence: return {true, v.naval_defence()};
    case Row::carrier_defence: return {true, v.carrier_defence()};
    case Row::submarine_defence: return {true, v.submarine_defence()};
    case Row::land_spotting: return {false, 0, v.land_spotting_range()};
    case Row::naval_spotting: return {false, 0, v.naval_spotting_range()};
    case Row::action_points: return {false, 0, v.maximum_action_points()};
    case Row::opr: return {false, 0, v.opr};
    case Row::strike_range: return {false, 0, v.strike_range()};
    case Row::strikes: return {false, 0, v.maximum_strikes()};
    case Row::de: return {false, 0, v.de};
    case Row::dm: return {false, 0, v.dm};
    // Rows without a case end here. Target type and price are answered by unit_value_text before
    // it calls this function, so neither depends on this branch.
    default: return {false, 0, v.target_type()};
    }
}

std::string label_key(Row row)
{
    if (row == Row::target_type) return "#GAME_PROPERTIES_TEXT_3=";
    // Text numbers run with the enumerator from 12, so a row with value 3 uses text 15. Price
    // steps back by one because target type has a key of its own and takes no number. Inserting a
    // row shifts the labels of those after it.
    return "#PROPERTIES_TEXT_" + std::to_string(12 + static_cast<int>(row) - (row == Row::cost ? 1 : 0)) + "=";
}

} // namespace

bool PropertiesDialog::unit_in_view() const
{
    const Game& g = game();
    const MapPosition& at = selection_state(*main_window).last_unit_position_selected;
    // Without fog any unit is in view and the map is not read. With fog the selected map position
    // decides, not the unit itself, so the selection must still be the one the dialog was opened
    // for.
    return !g.options->fog_of_war || g.campaign->fog_of_war_map.item(at.x, at.y) == FogConstants::full_view;
}

bool PropertiesDialog::computer_unit() const { return DialogHost(*main_window).computer_side_unit(*unit); }

// Gives the column in the counter and level sheets. A unit of a major country uses its control_id;
// other units share column 8 for the axis alignment and 7 for the rest. The sheets have eight
// columns, hence the steps of 8 in the callers.
int32_t PropertiesDialog::unit_colour_column() const
{
    if (is_major_country_id(unit->country_id)) return unit->control_id;
    return country(unit->country_id).alignment == PoliticalAlignmentConstants::axis ? 8 : 7;
}

// ---- the picture block ----

void PropertiesDialog::draw_unit_to_buffer()
{
    guarded("draw_unit_to_buffer", [&] {
        MainWindow& w = *main_window;
        const Rect a = properties_level_box_rectangle();
        // A headquarters of a minor country carries its national flag, since the shared minor
        // columns do not tell one small country from another.
        const bool minor_hq = unit->id == U::hq && is_minor_country_id(unit->country_id);
        draw_unit_counter_to_buffer();
        // With three-dimensional units the flag is drawn before the unit, which then covers part
        // of it. In the other style the flag comes after the unit and lies on top, so the two
        // branches cannot be merged into one place.
        if (display_option_state(w).three_d_units && minor_hq)
            draw_surface_sprite(surface_state(w).three_d_flag_surface, sprite_sheet_state(w).three_d_flag_sprite_array,
                                unit->country_id, a.left + 2, a.top - 117, true);
        draw_surface_sprite(surface_state(w).unit_surface, sprite_sheet_state(w).unit_sprite_array, unit->index,
                            a.left - 4, a.top - 117, true);
        if (!display_option_state(w).three_d_units && minor_hq)
            draw_surface_sprite(surface_state(w).military_flag_surface,
                                sprite_sheet_state(w).military_flag_sprite_array, unit->country_id, a.left + 20,
                                a.top - 107, false);
        // The level marks and medals follow the picture so that they end up above it. Each of
        // these methods decides for itself whether it has anything to show.
        draw_unit_level_to_buffer();
        draw_unit_secondary_level_to_buffer();
        draw_unit_tertiary_level_to_buffer();
        draw_unit_experience_medals_to_buffer();
    });
}

void PropertiesDialog::draw_unit_counter_to_buffer()
{
    guarded("draw_unit_counter_to_buffer", [&] {
        MainWindow& w = *main_window;
        // Land and naval units follow their own display option. Units of other types get 2, which
        // the range test below turns into no counter at all.
        const int32_t style = unit->type_id == TypeIdConstants::land    ? display_option_state(w).land_counter_style
                              : unit->type_id == TypeIdConstants::water ? display_option_state(w).naval_counter_style
                                                                        : 2;
        if (style < 0 || style > 1) return;
        const Rect a = properties_level_box_rectangle();
        // Style 0 uses the first row of eight sprites and style 1 the second: column 3 in style 1
        // is sprite 3 + 8 = 11.
        draw_surface_sprite(surface_state(w).counter_surface, sprite_sheet_state(w).counter_sprite_array,
                            unit_colour_column() + 8 * style, a.left - 28, a.top - 105, true);
    });
}

void PropertiesDialog::draw_unit_level_to_buffer()
{
    guarded("draw_unit_level_to_buffer", [&] {
        if (!unit_in_view()) return;
        int32_t level = unit->level_1;
        // An amphibious transport may carry no level of its own; it then shows its country's
        // research level in amphibious warfare. Other units without a level get no mark.
        if (level <= 0 && unit->id == U::amphibious_transport)
            level = country(unit->country_id).research->level_array.item(amphibious_warfare);
        if (level <= 0) return;
        const Rect a = properties_level_box_rectangle();
        MainWindow& w = *main_window;
        // First levels start at row 0 of the sheet, so level 2 in column 3 is sprite 3 + 8 * 1 =
        // 11. Rows from 5 on belong to the second level, which leaves five rows for this one.
        draw_surface_sprite(surface_state(w).unit_level_surface, sprite_sheet_state(w).unit_level_sprite_array,
                            unit_colour_column() + 8 * (level - 1), a.left + 16, a.top - 65, true);
    });
}

void PropertiesDialog::draw_unit_secondary_level_to_buffer()
{
    guarded("draw_unit_secondary_level_to_buffer", [&] {
        if (!unit_in_view() || unit->level_2 <= 0) return;
        const Rect a = properties_level_box_rectangle();
        MainWindow& w = *main_window;
        // Second levels start at row 5: level 1 in column 3 is sprite 3 + 8 * 5 = 43.
        draw_surface_sprite(surface_state(w).unit_level_surface, sprite_sheet_state(w).unit_level_sprite_array,
                            unit_colour_column() + 8 * (unit->level_2 + 4), a.left + 7, a.top - 68, true);
    });
}

void PropertiesDialog::draw_unit_tertiary_level_to_buffer()
{
    guarded("draw_unit_tertiary_level_to_buffer", [&] {
        if (!unit_in_view() || unit->level_3 <= 0) return;
        const Rect a = properties_level_box_rectangle();
        MainWindow& w = *main_window;
        // Third levels start at row 10: level 1 in column 3 is sprite 3 + 8 * 10 = 83. The first
        // two marks are drawn before this one, so it lies on top where they overlap.
        draw_surface_sprite(surface_state(w).unit_level_surface, sprite_sheet_state(w).unit_level_sprite_array,
                            unit_colour_column() + 8 * (unit->level_3 + 9), a.left + 1, a.top - 74, true);
    });
}

std::array<int32_t, 5> PropertiesDialog::experience_medal_states() const
{
    return experience_medal_levels(unit->experience);
}

// Turns the computer's experience bonus into the states of two medals, which fill from left to
// right: 0.5 gives 2 and 1, while 1.5 gives 4 and 2.
std::array<int32_t, 2> PropertiesDialog::bonus_medal_states() const
{
    const float b = game().options->computer_experience_bonus;
    // Exact comparison works here because multiples of a half have an exact binary form. A step
    // such as 0.1 could not be matched in this way.
    if (b == 0.0f) return {1, 1};
    if (b == 0.5f) return {2, 1};
    if (b == 1.0f) return {4, 1};
    if (b == 1.5f) return {4, 2};
    if (b == 2.0f) return {4, 4};
    // For a bonus outside the five steps, the first two medals of the unit's own experience are
    // shown instead.
    const std::array<int32_t, 5> medals = experience_medal_states();
    return {medals[0], medals[1]};
}

std::string PropertiesDialog::unit_experience_text() const
{
    const std::string experience = localized_text("#EXPERIENCE=");
    // Out of view a dash stands for the number, so neither the experience nor the computer's bonus
    // can be read from the line.
    if (!unit_in_view()) return " " + experience + ": -";
    std::string text = experience + "=" + (unit->experience == 0.0f ? "0" : experience_number(unit->experience));
    if (computer_unit()) text += " (" + general(game().options->computer_experience_bonus) + ")";
    return " " + text;
}

void PropertiesDialog::draw_unit_experience_medals_to_buffer()
{
    guarded("draw_unit_experience_medals_to_buffer", [&] {
        MainWindow& w = *main_window;
        const Rect e = properties_experience_text_rectangle();
        if (unit_in_view() && display_option_state(w).unit_experience_medals) {
            if (!gdi_buffer_state(w).medal_sprite_dc) return;
            // Medals come in sets of four states per column: state 2 in column 3 is sprite 2 + 4 *
            // 2 = 10. Here minor countries share column 7 whatever their alignment, unlike the
            // counters and level marks.
            const int32_t m = unit->country_id >= CountryIdConstants::first_minor ? 7 : unit->control_id;
            auto medal = [&](int32_t x, int32_t state) {
                // A sprite missing from the list leaves a gap in the row; the other medals keep
                // their places because positions do not depend on what was drawn.
                if (const Sprite* sprite = sprite_sheet_state(w).medal_sprite_array.find(state + 4 * (m - 1)))
                    draw_sprite_bitmap(*client_buffer_dc, x, e.top, *gdi_buffer_state(w).medal_sprite_dc, *sprite,
                                       true);
            };
            const std::array<int32_t, 5> states = experience_medal_states();
            // Five medals at steps of 17 pixels, from 2 to 70. The two bonus medals keep the same
            // step but start at 99, which leaves a gap between earned experience and bonus.
            for (int32_t k = 0; k < 5; ++k) medal(e.left + 2 + 17 * k, states[size_t(k)]);
            if (computer_unit()) {
                const std::array<int32_t, 2> bonus = bonus_medal_states();
                medal(e.left + 99, bonus[0]);
                medal(e.left + 116, bonus[1]);
            }
            // Medals and text share one rectangle, so the text must not be drawn after them.
            return;
        }
        const bool white = unit_in_view() && game().friendly_unit(*unit);
        draw_text(unit_experience_text(), e, text_left, white ? white_color : gold_font_color, true);
    });
}

std::string PropertiesDialog::unit_title_text() const
{
    // An unseen unit is described by type and country alone, in the same form as a unit without a
    // name, so the title does not reveal that a name exists.
    const bool name_hidden = unit->name.empty() || !unit_in_view();
    const std::string type = name_of(unit_type_text(application_support(*main_window)), unit->id);
    const std::string nation = " (" + name_of(country_text(application_support(*main_window)), unit->country_id) + ")";
    if (name_hidden) return " " + type + nation;
    if (transport_type(unit->id)) return " " + unit->name + nation;
    return " " + unit->name + " " + type + nation;
}

void PropertiesDialog::draw_unit_text_to_buffer()
{
    guarded("draw_unit_text_to_buffer", [&] {
        draw_text(unit_title_text(), properties_unit_text_rectangle(), text_left,
                  game().friendly_unit(*unit) ? white_color : gold_font_color, true);
    });
}

// ---- the level lines and the table ----

std::array<std::string, 3> PropertiesDialog::unit_level_texts() const
{
    std::array<std::string, 3> lines;
    const Game& g = game();
    // If the levels may not be seen, three empty strings go back and the drawing method leaves the
    // lines blank.
    if (!(g.friendly_unit(*unit) || !g.options->fog_of_war || unit_in_view())) return lines;
    const Array<int32_t>& country_levels = country(unit->country_id).research->level_array;
    const Array<std::string> areas = research_area_text(application_support(*main_window));
    const std::array<int32_t, 3> area = level_areas(unit->id);
    const int32_t own[] = {unit->level_1, unit->level_2, unit->level_3};
    for (size_t n = 0; n < 3; ++n) {
        // The sign test must come first: -1 marks a line the type does not have and is no index.
        // An area beyond the country's list is skipped as well, and the other lines keep their
        // positions.
        if (area[n] < 0 || !country_levels.valid_index(area[n])) continue;
        const int32_t country_level = country_levels.item(area[n]);
        // An amphibious transport shows the country's level on both sides of the bracket. For
        // other units the two can differ: own level 1 with research at 3 ends in "1 (3)", a sign
        // that the unit is behind its country's research.
        const int32_t level = unit->id == U::amphibious_transport ? country_level : own[n];
        lines[n] = name_of(areas, area[n]) + " " + std::to_string(level) + " (" + std::to_string(country_level) + ")";
    }
    return lines;
}

void PropertiesDialog::draw_unit_level_text_to_buffer()
{
    guarded("draw_unit_level_text_to_buffer", [&] {
        const ColorRef colour = game().friendly_unit(*unit) ? white_color : gold_font_color;
        const std::array<std::string, 3> lines = unit_level_texts();
        for (int32_t n = 0; n < 3; ++n)
            if (!lines[size_t(n)].empty())
                draw_text(lines[size_t(n)], level_text_rectangle(n + 1), text_left, colour, true);
    });
}

void PropertiesDialog::refresh_updated_unit()
{
    // The table shows what the unit's research makes of it, worked out on a copy: the unit on the map, its
    // values, its price and its build penalty stay as they are.
    if (transport_type(unit->id)) {
        // Transports point at the real unit, so nothing may be written through updated_unit.
        // original_cost is not set on this path, which does no harm because the price row of a
        // transport is blank.
        updated_unit = unit;
        return;
    }
    const std::shared_ptr<Unit> updated = deep_copy(*unit);
    const Array<int32_t>& costs = country(unit->country_id).unit_build_info->cost_array;
    // The base price comes from the country's list for this type, or is 0 if the list has no such
    // place.
    const int32_t base = costs.valid_index(unit->id) ? costs.item(unit->id) : 0;
    game().set_updated_unit_research_values(*updated, false, false, base);
    // Must follow the research call, as the price is read from the copy that call has worked on.
    original_cost = updated->cost;
    updated_unit = updated;
}

std::string PropertiesDialog::unit_value_text(Row row) const
{
    const int32_t type = unit->id;
    // An empty string means that the row does not apply, and the table then leaves out its label
    // too. The opr row is kept for paratroops.
    if ((row == Row::opr && type != U::paratroops) || (row == Row::cost && transport_type(type))) return {};
    if (row == Row::cost) return std::to_string(original_cost);
    // Before the first refresh there is no researched copy, and the unit's present values serve
    // instead.
    const Unit& shown = updated_unit ? *updated_unit : *unit;
    const CombatTargetStruct& own = *shown.combat_target_info;
    if (row == Row::target_type) return name_of(target_type_text(), own.target_type());
    const Country& nation = country(unit->country_id);
    const RowValue base = row_value(*nation.combat_target_info.item(type), row);
    RowValue mine = row_value(own, row);
    // The research gain is added to the printed number alone; the unit's stored values do not
    // change. With an increment of 1, a level of 2 and 5 points on both sides, the row reads
    // "5[7]".
    if (row == Row::action_points && type == U::amphibious_transport)
        mine.i += nation.research->increment_array.item(amphibious_warfare) *
                  nation.research->level_array.item(amphibious_warfare);
    std::string text = base.text();
    // The country's value for the type always stands first, and the unit's own follows in brackets
    // when it differs. Out of view the bracket is dropped, which also hides that there is a
    // difference.
    if (unit_in_view() && mine != base) text += "[" + mine.text() + "]";
    return text;
}

void PropertiesDialog::draw_unit_properties_text_to_buffer()
{
    guarded("draw_unit_properties_text_to_buffer", [&] {
        // Has to come before the rows are read, since it sets both the copy they compare and the
        // price they print.
        refresh_updated_unit();
        // Walks the enumerators by number, so they must stay without gaps from 0 with price as the
        // last; a row added after price would not be drawn.
        for (int r = 0; r <= static_cast<int>(Row::cost); ++r) {
            const Row row = static_cast<Row>(r);
            const std::string value = unit_value_text(row);
            if (value.empty()) continue;
            draw_text(localized_text(label_key(row)), label_rectangle(row), text_right, gold_font_color, true);
            draw_text(value, value_rectangle(row), text_left, gold_font_color, true);
        }
    });
}

} // namespace qvk
