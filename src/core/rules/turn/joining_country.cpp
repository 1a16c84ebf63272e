// The map of a country that joins the war: its tiles pass to its controlling major and its starting units
// take the field.
#include "rules/turn/joining_country.h"

#include "model/campaign.h"
#include "model/data_map_entry.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "rules/turn/joining_country_events.h"
#include "rules/turn/turn_view.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

namespace {

constexpr int32_t joining_resource_strength = 5;
constexpr int32_t start_search_range = 5;
// The picture rows of the Allied and the Axis minors (45 pictures a row).
constexpr int32_t allied_minor_row_first = 271, allied_minor_row_last = 315;
constexpr int32_t axis_minor_row_first = 316, axis_minor_row_last = 360;

} // namespace

void animate_and_update_control_id_for_a_joining_country(Game& game, TurnView& view, int32_t country_id)
{
    guarded_engine("animate_and_update_control_id_for_a_joining_country", [&] {
        Campaign& campaign = *game.campaign;
        const int32_t parent = campaign.country_array.item(country_id)->parent_id;
        for (int32_t x = 0; x < game.map_width; ++x) {
            for (int32_t y = 0; y < game.map_height; ++y) {
                if (game.tile_at(x, y).country_id != country_id) continue;
                const MapPosition position(x, y);
                // A minor's economy starts over; a major's keeps its strength.
                if (const auto& resource = campaign.resource_map.item(x, y);
                    resource && is_minor_country_id(country_id))
                    resource->set_resource_strength(joining_resource_strength);
                game.set_new_tile_control(position, parent);
                view.turn_mini_map(position);
            }
        }
    });
}

void animate_and_update_unit_map_for_a_country_when_adding_units(Game& game, TurnView& view, int32_t country_id)
{
    guarded_engine("animate_and_update_unit_map_for_a_country_when_adding_units", [&] {
        Campaign& campaign = *game.campaign;
        const Country& joining = *campaign.country_array.item(country_id);
        for (const auto& entry : joining.initial_units_list) {
            // The list keeps its own units as they are: what goes on the map is a copy, so a country that
            // joins twice never puts one unit on two tiles.
            const auto original = std::dynamic_pointer_cast<Unit>(entry->object);
            if (!original) continue;
            const std::shared_ptr<Unit> unit = deep_copy(original);
            unit->set_morale(float(campaign.morale->initial_morale) * 0.1f);
            const Country& owner = *campaign.country_array.item(unit->country_id);
            if (is_minor_country_id(unit->country_id)) {
                // The picture row follows the minor's side.
                if (owner.alignment == PoliticalAlignmentConstants::axis && unit->index >= allied_minor_row_first &&
                    unit->index <= allied_minor_row_last)
                    unit->index += unit_pictures_per_row;
                else if (owner.alignment == PoliticalAlignmentConstants::allied &&
                         unit->index >= axis_minor_row_first && unit->index <= axis_minor_row_last)
                    unit->index -= unit_pictures_per_row;
            }
            unit->set_control_id(owner.parent_id);
            const std::shared_ptr<MapPosition> position =
                starting_unit_position(game, *unit, MapPosition(entry->x, entry->y), country_id);
            // With no free tile near its start the unit stays off the map.
            if (!position) continue;
            place_unit_and_update_fog(game, unit, *position);
            record_unit_placed(game, view, *position, unit);
        }
        handle_unit_events_of_joining_country(game, view, country_id);
    });
}

std::shared_ptr<MapPosition> starting_unit_position(Game& game, const Unit& unit, const MapPosition& start,
                                                    int32_t country_id)
{
    const Campaign& campaign = *game.campaign;
    // A land unit stands only on its own country's land; a ship anywhere its flood reaches.
    auto may_stand = [&](const MapPosition& p) {
        return !game.has_unit(p) && (unit.type_id != TypeIdConstants::land || game.tile_at(p).country_id == country_id);
    };
    if (game.has_unit(start)) {
        for (const MapPosition& p :
             game.calculate_range_list_from_position(start, start_search_range, unit.type_id, true))
            if (may_stand(p)) return std::make_shared<MapPosition>(p);
        return nullptr;
    }
    const auto* land = dynamic_cast<const LandUnit*>(&unit);
    if (campaign.unit_placement_variation && !game.has_resource(start) && (!land || land->entrenchment == 0)) {
        // A random neighbour from a random place of the list on, never wrapping round; a resource tile other
        // than a port, an oil field or a mine is no place for it.
        const PositionValueList near = game.calculate_range_list_from_position(start, 1, unit.type_id, true);
        if (!near.is_empty())
            for (int32_t i = game.random_integer(1, near.count()); i <= near.count(); ++i) {
                const MapPosition& p = near.i_th(i);
                const auto& resource = campaign.resource_map.item(p.x, p.y);
                if (may_stand(p) && (!resource || resource->id < ResourceIdConstants::village))
                    return std::make_shared<MapPosition>(p);
            }
    }
    return std::make_shared<MapPosition>(start);
}

} // namespace qvk
