// The map of a country that joins the war: its tiles pass to its controlling major and its starting units
// take the field.
#include "model/campaign.h"
#include "model/data_map_entry.h"
#include "model/land_unit.h"
#include "support/constants.h"
#include "support/failure.h"
#include "support/stored_graph.h"
#include "window/game_window.h"

namespace qvk {

namespace {

constexpr int32_t joining_resource_strength = 5;
constexpr int32_t start_search_range = 5;
// The picture rows of the Allied and the Axis minors (45 pictures a row).
constexpr int32_t allied_minor_row_first = 271, allied_minor_row_last = 315;
constexpr int32_t axis_minor_row_first = 316, axis_minor_row_last = 360;
constexpr int32_t pictures_per_row = 45;

} // namespace

void GameWindow::animate_and_update_control_id_for_a_joining_country(int32_t country_id)
{
    guarded_window(*this, "animate_and_update_control_id_for_a_joining_country", [&] {
        Campaign& campaign = *game->campaign;
        const int32_t parent = campaign.country_array.item(country_id)->parent_id;
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                if (game->tile_at(x, y).country_id != country_id) continue;
                const MapPosition position(x, y);
                // A minor's economy starts over; a major's keeps its strength.
                if (const auto& resource = campaign.resource_map.item(x, y); resource && is_minor_country_id(country_id))
                    resource->set_resource_strength(joining_resource_strength);
                game->set_new_tile_control(position, parent);
                draw_update_mini_map_dc(position);
            }
        }
    });
}

void GameWindow::animate_and_update_unit_map_for_a_country_when_adding_units(int32_t country_id)
{
    guarded_window(*this, "animate_and_update_unit_map_for_a_country_when_adding_units", [&] {
        Campaign& campaign = *game->campaign;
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
                    unit->index += pictures_per_row;
                else if (owner.alignment == PoliticalAlignmentConstants::allied &&
                         unit->index >= axis_minor_row_first && unit->index <= axis_minor_row_last)
                    unit->index -= pictures_per_row;
            }
            unit->set_control_id(owner.parent_id);
            const MapPosition start(entry->x, entry->y);
            std::shared_ptr<MapPosition> position;
            if (!game->has_unit(start))
                position = std::make_shared<MapPosition>(start);
            else
                position = free_start_position_near(start, *unit, country_id);
            // With no free tile near its start the unit stays off the map.
            if (!position) continue;
            add_unit_and_update_fog_of_war_map(unit, *position);
            if (game->options->email || game->options->network) {
                auto record = std::make_shared<ReplayStruct>();
                record->make(std::make_shared<MapPosition>(*position), nullptr, 0, 0, 13, 0, {}, deep_copy(unit), false,
                             false);
                replay_list.extend(record);
            }
        }
        handle_unit_events_of_joining_country(country_id);
    });
}

std::shared_ptr<MapPosition> GameWindow::free_start_position_near(const MapPosition& start, const Unit& unit,
                                                                   int32_t country_id)
{
    // Breadth first over the tiles the unit could stand on, nearest rings first.
    const bool naval = unit.type_id == TypeIdConstants::water;
    auto can_stand = [&](const Tile& tile) {
        return naval ? tile.type_id != TypeIdConstants::land : tile.type_id != TypeIdConstants::water;
    };
    std::vector<MapPosition> ring{start}, seen{start};
    for (int32_t step = 1; step <= start_search_range; ++step) {
        std::vector<MapPosition> next;
        for (const MapPosition& p : ring) {
            for (int direction = 0; direction < 8; ++direction) {
                const NeighbourOffset offset = neighbour_offset(p.x, direction);
                const MapPosition q(p.x + offset.dx, p.y + offset.dy);
                if (q.x < 0 || q.x >= map_width || q.y < 0 || q.y >= map_height) continue;
                if (std::find(seen.begin(), seen.end(), q) != seen.end()) continue;
                seen.push_back(q);
                const Tile& tile = game->tile_at(q);
                if (!can_stand(tile)) continue;
                if (!game->has_unit(q) && (naval || tile.country_id == country_id)) return std::make_shared<MapPosition>(q);
                next.push_back(q);
            }
        }
        ring = std::move(next);
    }
    return nullptr;
}

} // namespace qvk
