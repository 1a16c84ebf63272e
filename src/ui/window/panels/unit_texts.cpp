// The unit box: the selected unit's picture and its lines (name, strength, supply, action points,
// readiness, morale, entrenchment, strikes, experience), and the same lines in the resource box for the unit
// under attack. An enemy's values under the fog of war read " -".
#include "model/campaign.h"
#include "model/hq.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "model/terrain_struct.h"
#include "rules/movement/movement_costs.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/fitted_text.h"
#include "support/fog_states.h"
#include "window/game_draw_window.h"
#include "window/panels/panel_texts.h"

#include <algorithm>
#include <cmath>

namespace qvk {

namespace {

// These are values of Unit::id, which gives the unit's type; the picture is chosen by Unit::index
// instead.
constexpr int32_t hq = 0, transport = 20, amphibious_transport = 21;

// Both the hidden and the open branch of unit_lines ask this, so a unit type without strikes shows
// no such line in either case.
bool has_strikes_line(const Unit& u)
{
    return u.id != hq && u.id != transport && u.id != amphibious_transport && !prepared_paratroops(u) &&
           !fortifying_engineers(u);
}

} // namespace

// Fills the lines by name and leaves the rest empty. The caller, draw_unit_with_lines, skips an
// empty line, except that an empty experience line makes it draw the medals. With defender set,
// the strength maximum is left out, the pending move is ignored and no line is white.
GameDrawWindow::UnitLines GameDrawWindow::unit_lines(const Unit& unit, const MapPosition& p, bool defender) const
{
    const Campaign& c = *game->campaign;
    const Options& options = *game->options;
    const Fog fog = c.fog_of_war_map.valid_position(p.x, p.y) ? c.fog_of_war_map.item(p.x, p.y) : Fog::unmarked;
    const bool friendly = game->friendly_unit(unit);
    // White is kept for a friendly unit in the unit box; a friendly unit under attack gets gold
    // like an enemy.
    const ColorRef side = !defender && friendly ? white_color : gold_font_color;
    const auto* land = dynamic_cast<const LandUnit*>(&unit);
    const bool is_hq = land && unit.id == hq;
    auto L = [&](const char* key) { return localized_text(key); };
    using Line = UnitBoxLine;
    UnitLines lines;
    // The colour is set on every line first because the name and strength lines below assign only
    // their text.
    for (PanelLine& line : lines.lines) line.color = side;

    // The name: a unit's own name only in full view.
    const std::string type = name_of(unit_type_text(*this), unit.id);
    const std::string of_country = " (" + name_of(country_text(*this), unit.country_id) + ")";
    // Under fog, any state but full view drops the own name, for friendly units too. A transport's
    // own name stands without its type, as "Name (Country)"; other named units read "Name Type
    // (Country)".
    if (unit.name.empty() || (options.fog_of_war && fog != FogConstants::full_view))
        lines[Line::name].text = type + of_country;
    else if (unit.id == transport || unit.id == amphibious_transport)
        lines[Line::name].text = unit.name + of_country;
    else
        lines[Line::name].text = unit.name + " " + type + of_country;

    // A defender counts as hidden on a spotted position even when it is friendly; a friendly unit
    // in the unit box never does.
    const bool hidden = (defender || !friendly) && options.fog_of_war && fog == FogConstants::spotted;
    if (hidden) {
        auto hide = [&](Line line, const char* key) { lines[line] = {L(key) + " -", gold_font_color}; };
        hide(Line::left_first, "#STRENGTH=");
        hide(Line::left_second, "#SUPPLY=");
        hide(Line::left_third, "#ACTION_POINTS=");
        // The slots must match those filled at the end of the method: land units have strikes in
        // right_first and readiness in right_second, others have strikes in right_second and the
        // two percentages one slot lower. An HQ takes the land lines here, so its rating does not
        // appear.
        if (land) {
            hide(Line::right_second, "#READINESS=");
            hide(Line::right_third, "#MORALE=");
            hide(Line::right_fourth, "#FULL_ENTRENCHMENT=");
            if (has_strikes_line(unit)) hide(Line::right_first, "#STRIKES=");
        } else {
            if (has_strikes_line(unit)) hide(Line::right_second, "#STRIKES=");
            hide(Line::right_third, "#READINESS=");
            hide(Line::right_fourth, "#MORALE=");
        }
        // This text also keeps the medals from being drawn, since they appear only when the
        // experience line is empty.
        hide(Line::experience, "#EXPERIENCE=");
        return lines;
    }

    // Stands in for a unit without target values, so the reference below is valid; it must live as
    // long as that reference.
    const CombatTargetStruct none;
    const CombatTargetStruct& target = unit.combat_target_info ? *unit.combat_target_info : none;
    Game& rules = *game;
    // Tenths become a whole percentage: 7.26 gives 73. The grey threshold below tests the rounded
    // number, so 5.04 shows as 50% in grey while 5.06 shows as 51% in the side's colour.
    const int32_t readiness = int32_t(std::lround(10 * rules.calculate_unit_readiness(unit, p)));
    const int32_t morale = int32_t(std::lround(10 * unit.morale));

    std::string strength = L("#STRENGTH=") + " " + std::to_string(unit.strength);
    if (!defender) {
        // The two maxima are added: with 10 and 2, a strength of 8 reads "8 (12)", and a strength
        // of 12 has no bracket.
        const int32_t top =
            rules.calculate_max_reinforcement_value() + rules.calculate_max_elite_reinforcement_points(p);
        if (unit.strength != top) strength += " (" + std::to_string(top) + ")";
    }
    lines[Line::left_first].text = strength;
    lines[Line::left_second] = {L("#SUPPLY=") + " " + std::to_string(unit.supply),
                                unit.supply <= 5 ? medium_grey_font_color : side};

    // A move not yet made final has used the unit's action points and left its entrenchment behind: the box
    // shows what the unit keeps once the move stands, not what it held before it moved, and its strikes only
    // while an enemy it sees stands in its reach. Transports, which may keep a point in port, show theirs.
    const bool moved_here = !defender && unit_moved && unit_moved_to_position && p == *unit_moved_to_position &&
                            unit.id != transport && unit.id != amphibious_transport;
    const int32_t strikes = moved_here && !enemy_in_strike_range() ? 0 : unit.strikes;
    const int32_t ap = moved_here ? 0 : unit.action_points, max_ap = target.ap, op = target.opr;
    std::string action_points = L("#ACTION_POINTS=") + " " + std::to_string(ap);
    // The bracket gives the maximum when it differs: 3 of 5 reads "3 (5)". An amphibious transport
    // above its maximum gets none, while a unit with a maximum of 1 and supply under 5 gets it
    // even at "1 (1)". Prepared paratroops are measured against op instead, and fortifying
    // engineers read 0 whatever points they hold.
    if ((unit.id != amphibious_transport || ap <= max_ap) && !prepared_paratroops(unit) &&
        !fortifying_engineers(unit) && (ap != max_ap || (unit.supply < 5 && max_ap == 1)))
        action_points += " (" + std::to_string(max_ap) + ")";
    else if (prepared_paratroops(unit) && ap != op)
        action_points += " (" + std::to_string(op) + ")";
    else if (fortifying_engineers(unit))
        action_points = L("#ACTION_POINTS=") + " 0";
    lines[Line::left_third].text = action_points;

    const PanelLine readiness_line{L("#READINESS=") + " " + std::to_string(readiness) + "%",
                                   readiness <= 50 ? medium_grey_font_color : side};
    const PanelLine morale_line{L("#MORALE=") + " " + std::to_string(morale) + "%",
                                morale <= 50 ? medium_grey_font_color : side};
    // Stays empty for a unit without strikes, so assigning it to a slot below draws nothing there.
    PanelLine strikes_line;
    if (has_strikes_line(unit)) {
        strikes_line = {L("#STRIKES=") + " " + std::to_string(strikes), side};
        // A moved unit with no enemy in reach and a maximum of 2 reads "0 (2)"; a count at or
        // above the maximum has no bracket.
        if (strikes < target.srk) strikes_line.text += " (" + std::to_string(target.srk) + ")";
    }
    if (land) {
        // The entrenchment the ground allows: a resource's, else a terrain's, else open ground's.
        const TerrainStruct* ground = nullptr;
        // An index outside the list gives null, and the entrenchment is then shown without a
        // maximum. The list keeps ownership of the item.
        auto defence = [&](int32_t item) {
            return c.terrain_defence_list.valid_index(item) ? c.terrain_defence_list.i_th(item).get() : nullptr;
        };
        // One list serves all three cases by offset: resource id 3 reads item 15, terrain id 3
        // reads item 5, open ground item 1. A resource wins over the terrain beneath it, with no
        // fallback if its item is not in the list.
        if (const auto& r = c.resource_map.item(p.x, p.y))
            ground = defence(r->id + 12);
        else if (const auto& t = c.terrain_map.item(p.x, p.y))
            ground = defence(t->id + 2);
        else
            ground = defence(1);
        const int32_t dug_in = moved_here ? 0 : land->entrenchment;
        PanelLine entrenchment{L("#FULL_ENTRENCHMENT=") + " " + std::to_string(dug_in), side};
        if (ground && dug_in < ground->me) entrenchment.text += " (" + std::to_string(ground->me) + ")";
        // An HQ shows its rating in place of readiness and has no morale or strikes, so
        // entrenchment moves up to the third slot and right_first and right_fourth stay empty.
        if (is_hq) {
            lines[Line::right_second] = {L("#RATING=") + " " + std::to_string(land->hq_rating), side};
            lines[Line::right_third] = entrenchment;
        } else {
            lines[Line::right_second] = readiness_line;
            lines[Line::right_third] = morale_line;
            lines[Line::right_fourth] = entrenchment;
            lines[Line::right_first] = strikes_line;
        }
    } else {
        lines[Line::right_second] = strikes_line;
        lines[Line::right_third] = readiness_line;
        lines[Line::right_fourth] = morale_line;
    }
    return lines;
}

// Takes no unit: the answer rests on what unit_strike_range_list holds at the call, and an empty
// list gives false. Under fog only hidden positions are passed over, so an enemy on a merely
// spotted one counts.
bool GameDrawWindow::enemy_in_strike_range() const
{
    const Campaign& c = *game->campaign;
    for (const std::shared_ptr<MapPosition>& at : unit_strike_range_list) {
        const std::shared_ptr<Unit>& there = c.unit_map.item(at->x, at->y);
        const bool seen = !game->options->fog_of_war || c.fog_of_war_map.item(at->x, at->y) != Fog::hidden;
        if (there && seen && game->enemy_unit(*there)) return true;
    }
    return false;
}

// Draws over whatever the box holds, so both callers paint the box first. The defender flag moves
// the pictures and the lines together to the resource box.
void GameDrawWindow::draw_unit_with_lines(const Unit& unit, const MapPosition& p, bool defender)
{
    const ScreenLayout layout = screen_layout();
    const int32_t x = defender ? layout.rx() : layout.px(), y = game_rect.bottom;
    const std::string label = defender ? "draw_defender_text_to_screen" : "draw_unit_text_to_screen";

    // A minor country's HQ shows its flag: behind the picture in three dimensions, on it as a counter.
    const bool minor_hq = is_minor_country_id(unit.country_id) && unit.id == hq;
    if (three_d_units && minor_hq)
        draw_box_sprite_to_screen(three_d_flag_surface, three_d_flag_sprite_array, unit.country_id, {x + 14, y + 10},
                                  label);
    // The order matters: the three-dimensional flag is drawn before this picture so that the unit
    // covers it, the counter's flag after it so that it stays on top.
    draw_box_sprite_to_screen(unit_surface, unit_sprite_array, unit.index, {x + 8, y + 10}, label + "*");
    if (!three_d_units && minor_hq)
        draw_box_sprite_to_screen(military_flag_surface, military_flag_sprite_array, unit.country_id, {x + 32, y + 20},
                                  label + "**");

    const UnitLines lines = unit_lines(unit, p, defender);
    for (size_t i = 0; i < unit_box_line_count; ++i) {
        const auto line = static_cast<UnitBoxLine>(i);
        const Rect place = defender ? layout.defender_box_line(line) : layout.unit_box_line(line);
        if (!lines[line].text.empty())
            draw_box_line(lines[line], place, defender);
        else if (line == UnitBoxLine::experience)
            draw_unit_experience_medals_to_screen(place, unit); // the medals, unless the values are hidden
    }
}

void GameDrawWindow::draw_box_line(const PanelLine& line, const Rect& place, bool in_resource_box)
{
    // The box's frame is left free on the right.
    constexpr int32_t frame = 3;
    const BitmapPtr& box = in_resource_box ? resource_box_bitmap : unit_box_bitmap;
    const int32_t box_left = in_resource_box ? resource_box_place().x : unit_box_place().x;
    Rect inside = place;
    // With the box at 0 and 200 wide, text ends at 197 at most. Without a box picture only the
    // window's width limits it.
    if (box) inside.right = std::min(inside.right, box_left + box->width() - frame);
    inside.right = std::min(inside.right, main_window_width);
    // In a narrow window the clipping can leave no width at all; the line is then skipped.
    if (inside.right <= inside.left) return;
    // The text is fitted to the same clipped rectangle it is drawn in, and the fitted text and
    // font belong together.
    const FittedText fitted =
        fitted_text(" " + line.text, inside, text_left, arial_14_semibold_font(), arial_12_semibold_font());
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, fitted.text, inside, text_left, fitted.font, line.color,
                           black_color, true, false, false);
}

void GameDrawWindow::draw_unit_text_to_screen(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_unit_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc || !game || !game->campaign) return;
        // The box is painted even when no unit stands here, which clears the lines of the unit
        // shown before.
        draw_unit_box_to_screen();
        if (const Unit* unit = unit_at(x, y)) draw_unit_with_lines(*unit, MapPosition(x, y), false);
    });
}

void GameDrawWindow::draw_defender_text_to_screen(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_defender_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc || !game || !game->campaign) return;
        draw_resource_box_to_screen();
        const MapPosition p(x, y);
        const Campaign& c = *game->campaign;
        // A unit under hidden fog is treated as absent, so the box shows the position's resource,
        // if there is one, and does not give the unit away.
        const bool visible =
            game->has_unit(p) && !(game->options->fog_of_war && c.fog_of_war_map.item(x, y) == FogConstants::hidden);
        if (visible)
            draw_unit_with_lines(*unit_at(x, y), p, true);
        else if (c.resource_map.item(x, y))
            draw_resource_with_lines(*c.resource_map.item(x, y), p, true);
    });
}

} // namespace qvk
