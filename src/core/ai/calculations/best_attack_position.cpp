// Where a unit of the side to move should stand to strike, and whom: first the target, the one it would
// leave weakest from its own tile or from any tile of its movement range; then, for that target, the tile
// that leaves it weakest, nearest the goal among equals. A land unit's rules that chose the target must take it
// from that tile too: a river or a worse exchange there may make the strike one they refuse.
#include "ai/calculations/ai_combat_calculations.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "model/unit_kinds.h"
#include "rules/engine/map_neighbours.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using unit_kinds::one_of;
using T = TypeIdConstants;
using U = UnitIdConstants;

// The unit stands on the tile as well as on its own while a tile is tried; its HQ's list follows it there
// and back.
class TrialPlacement {
public:
    TrialPlacement(AiCombatCalculations& game, const std::shared_ptr<Unit>& unit, const MapPosition& home,
                   const MapPosition& tile)
        : game_(game), unit_(unit), home_(home), tile_(tile)
    {
        game_.add_unit(unit_, tile_);
        if (on_land()) game_.update_hq_attached_unit_list_with_new_unit_position(home_, tile_, unit_->country_id);
    }
    ~TrialPlacement()
    {
        game_.remove_unit(tile_);
        if (on_land()) game_.update_hq_attached_unit_list_with_new_unit_position(tile_, home_, unit_->country_id);
    }
    TrialPlacement(const TrialPlacement&) = delete;
    TrialPlacement& operator=(const TrialPlacement&) = delete;

private:
    bool on_land() const { return unit_->type_id == T::land; }

    AiCombatCalculations& game_;
    const std::shared_ptr<Unit>& unit_;
    const MapPosition& home_;
    const MapPosition& tile_;
};

PositionValueList positions_of(const PositionList& list)
{
    PositionValueList values;
    values.items().reserve(list.items().size());
    for (const auto& position : list) values.extend(*position);
    return values;
}

} // namespace

std::shared_ptr<MapEdge> AiCombatCalculations::calculate_best_attack_position(const MapPosition& position,
                                                                              const MapPosition& goal,
                                                                              const EdgeList& movement_list)
{
    return guarded_engine("calculate_best_attack_position", [&]() -> std::shared_ptr<MapEdge> {
        const Campaign& c = *campaign;
        const std::shared_ptr<Unit> unit = c.unit_map.item(position.x, position.y);
        const bool naval = unit->type_id == T::water;
        const bool land = unit->type_id == T::land;
        const int32_t strike_range = unit->combat_target_info->sr;

        // With fewer enemy positions on the map than cells within the strike range, testing each of them is
        // cheaper than flooding the range. The lists are made only where they may be that short.
        const bool with_resources =
            one_of(unit->id, {U::artillery, U::rockets, U::tactical_bombers, U::strategic_bombers, U::battleship,
                              U::cruiser, U::destroyer, U::carrier});
        const bool long_reach = one_of(unit->id, {U::artillery, U::rockets}) ||
                                (unit->id >= U::air_fleet && unit->id <= U::carrier) || strike_range > 1;
        PositionList enemy_units;
        PositionList enemy_resources;
        bool short_list = false;
        if (long_reach && enemy_unit_count() < tile_strike_range_multiple(strike_range)) {
            enemy_units = enemy_unit_position_list();
            if (with_resources) enemy_resources = enemy_resource_position_list();
            short_list = enemy_units.count() + enemy_resources.count() < tile_strike_range_multiple(strike_range);
        }

        auto strike_list = [&](const MapPosition& tile) {
            if (!short_list) return calculate_unit_strike_range_list(tile);
            return positions_of(calculate_best_attack_unit_strike_range_list(
                tile, &enemy_units, with_resources ? &enemy_resources : nullptr, false));
        };
        // A tile of the movement range is tried with the unit set down there only where its strike reaches
        // a unit or a resource (or the target): the range is the unit's own wherever it stands, and setting
        // it down changes no cell the strike reaches. The list from such a tile is then the one asked here,
        // kept by the tile's place in the movement range for the second walk over the tiles.
        std::vector<std::optional<PositionValueList>> reached_lists(short_list ? 0 : size_t(movement_list.count()));
        auto reached_from = [&](size_t index, const MapPosition& tile) -> const PositionValueList* {
            if (short_list) return nullptr;
            std::optional<PositionValueList>& kept = reached_lists.at(index);
            if (!kept) kept = unit_strike_range_list_from(*unit, tile);
            return &*kept;
        };
        // A strike reaches, whatever the weather, at most its range in steps, and a step moves at most two
        // columns and one row: of a strike of one step only the tile's neighbours, of a short one the cells
        // within twice the range in columns and the range in rows. A tile with nothing there reaches nothing.
        const bool one_step = strike_range <= 1;
        const bool short_strike = strike_range <= 3;
        auto within_reach = [&](const MapPosition& tile, const MapPosition& cell) {
            if (one_step) return direction_of_step(tile.x, tile.y, cell.x, cell.y) >= 0;
            return std::abs(cell.x - tile.x) <= 2 * strike_range && std::abs(cell.y - tile.y) <= strike_range;
        };
        auto nothing_within_reach = [&](const MapPosition& tile) {
            bool any = false;
            if (one_step) {
                walk_neighbours(tile.x, tile.y, map_width, map_height, NeighbourBounds::whole_map, adjacency_walk,
                                [&](int x, int y, int) {
                                    any = c.unit_map.item(x, y) || c.resource_map.item(x, y);
                                    return !any;
                                });
                return !any;
            }
            for (int32_t y = std::max(0, tile.y - strike_range); y <= std::min(map_height - 1, tile.y + strike_range);
                 ++y)
                for (int32_t x = std::max(0, tile.x - 2 * strike_range);
                     x <= std::min(map_width - 1, tile.x + 2 * strike_range); ++x)
                    if (c.unit_map.item(x, y) || c.resource_map.item(x, y)) return false;
            return true;
        };
        auto holds_something = [&](const PositionValueList& cells) {
            for (const MapPosition& p : cells)
                if (c.unit_map.item(p.x, p.y) || c.resource_map.item(p.x, p.y)) return true;
            return false;
        };
        // A ship is sent against something on land only from open water, or, with a strike range of 1, from
        // a tile beside one stretch of coast or out of reach of the side's landing craft.
        auto coast_allows = [&](const MapPosition& tile) {
            if (!adjacent_tile_type(tile, T::water, T::land, false)) return true;
            return strike_range == 1 &&
                   (adjacent_tile_type_list(tile, T::water, T::land, false).count() <= 1 ||
                    !friendly_units_within_range_of_position(1, tile, U::amphibious_transport, 1.0f, true, false));
        };
        auto remaining = [&](const MapPosition& target, const MapPosition& tile, bool moved) {
            const Unit* defender = c.unit_map.item(target.x, target.y).get();
            const int32_t strength =
                defender ? defender->strength : c.resource_map.item(target.x, target.y)->resource_strength();
            return strength_less_loss(strength, calculate_estimated_defender_losses(tile, target, false, moved, false));
        };
        auto distance_to_goal = [&](const MapPosition& tile, const Unit* defender) {
            if (defender && land && defender->type_id == T::land)
                return calculate_distance_between_land_positions(tile, goal, true, false);
            if (defender && naval && defender->type_id == T::water)
                return calculate_distance_between_naval_positions(tile, goal);
            return calculate_distance_between_positions(tile, goal);
        };
        auto admissible = [&](const MapPosition& tile, const Unit* defender) {
            return land || (naval && defender && defender->type_id == T::water) || coast_allows(tile);
        };
        // An enemy land unit a sea step away: a ship keeps out of such ports.
        auto enemy_land_unit_beside = [&](const MapPosition& tile) {
            return adjacent_units(1, tile, T::water, T::land, true, true);
        };
        std::shared_ptr<MapPosition> target;
        // The target rules of a land unit standing on the tile choose the target there as well.
        auto chosen_from = [&](const MapPosition& tile) {
            if (!land) return true;
            PositionValueList only;
            only.extend(*target);
            const std::shared_ptr<MapPosition> again = calculate_weakest_attackable_enemy_position(tile, only, true);
            return again && *again == *target;
        };
        auto edge = [](const MapPosition& from, const MapPosition& target, int32_t mode) {
            return std::make_shared<MapEdge>(std::make_shared<MapPosition>(from), std::make_shared<MapPosition>(target),
                                             float(mode));
        };

        int32_t best = 1000; // the strength the best target keeps; 0 for one destroyed or on the goal
        float best_distance = 1000.0f;
        int32_t mode = 0;
        std::shared_ptr<MapEdge> answer;
        bool naval_target_seen = false;
        bool land_best = false;

        // From where it stands.
        if (auto x = calculate_weakest_attackable_enemy_position(position, strike_list(position), false)) {
            mode = combat_mode;
            const Resource* resource = c.resource_map.item(x->x, x->y).get();
            const Unit* defender = c.unit_map.item(x->x, x->y).get();
            int32_t value = remaining(*x, position, false);
            if (*x == goal || value < 1) value = 0;
            bool taken = false;
            float distance = 0.0f;
            if (naval) {
                if (defender && defender->type_id == T::water) {
                    naval_target_seen = taken = true;
                } else if (defender && defender->type_id == T::land && coast_allows(position)) {
                    land_best = taken = true;
                } else if (resource && (!defender || defender->type_id != T::land) && coast_allows(position)) {
                    taken = true;
                }
                if (taken) distance = calculate_distance_between_naval_positions(position, goal);
            } else if (land) {
                taken = defender || resource;
                if (taken) distance = calculate_distance_between_land_positions(position, goal, true, false);
            }
            if (taken) {
                best = value;
                target = x;
                best_distance = distance;
                answer = edge(position, *x, mode);
            }
        }

        // The target, from the movement range, unless one it destroys from where it stands is found.
        if (!target || best != 0) {
            size_t index = 0;
            for (const auto& entry : movement_list) {
                const MapPosition& tile = *entry->node2;
                const size_t at = index++;
                if (has_unit(tile)) continue;
                const Resource* tile_resource = c.resource_map.item(tile.x, tile.y).get();
                if (tile_resource && !friendly_resource(*tile_resource, tile) &&
                    !(enemy_resource(*tile_resource, tile) && tile_resource->id != ResourceIdConstants::port))
                    continue;
                if (!short_list && short_strike && nothing_within_reach(tile)) {
                    combat_mode = 0; // as the choice among nothing leaves it
                    continue;
                }
                const PositionValueList* reached = reached_from(at, tile);
                if (reached && !holds_something(*reached)) {
                    combat_mode = 0; // as the choice among nothing leaves it
                    continue;
                }
                TrialPlacement placed(*this, unit, position, tile);
                auto x = calculate_weakest_attackable_enemy_position(
                    tile, reached ? PositionValueList(*reached) : strike_list(tile), true);
                if (!x) continue;
                const int32_t rule = combat_mode;
                const Resource* resource = c.resource_map.item(x->x, x->y).get();
                const Unit* defender = c.unit_map.item(x->x, x->y).get();
                int32_t value = remaining(*x, tile, true);
                // Once a destroyed target is known, a heavier overkill still counts as better.
                if (best != 0 && (*x == goal || value < 1)) value = 0;
                bool accepted = false;
                if (naval && defender && defender->type_id == T::water) {
                    naval_target_seen = true;
                    if (land_best) {
                        best = 1000;
                        land_best = false;
                    }
                    accepted = value == 0 || (value < best && (!resource || !enemy_land_unit_beside(tile)));
                } else if (naval && defender && defender->type_id == T::land && !naval_target_seen &&
                           coast_allows(tile)) {
                    accepted = value == 0 || value < best;
                    if (accepted) land_best = true;
                } else if (naval) {
                    accepted = resource && coast_allows(tile) &&
                               (value == 0 || (value < best && !enemy_land_unit_beside(tile)));
                } else if (land) {
                    accepted = (defender || resource) && (value == 0 || value < best);
                }
                if (!accepted) continue;
                best = value;
                best_distance = 1000.0f;
                target = x;
                mode = rule;
            }
        }

        // The tiles compete anew for the chosen target, its own first.
        if (target && best == 0) best = 1000;
        if (target && !movement_list.is_empty()) {
            const MapPosition& first = *movement_list.first()->node2;
            if (strike_list(first).has(*target)) {
                const Unit* defender = c.unit_map.item(target->x, target->y).get();
                const float distance = distance_to_goal(first, defender);
                int32_t value = remaining(*target, first, true);
                if (value < 1) value = 0;
                if (admissible(first, defender) && (value == 0 || value < best) &&
                    (!(first == position) || chosen_from(first))) {
                    best = value;
                    best_distance = distance;
                    answer = edge(first, *target, mode);
                }
            }
        }

        // The tile that leaves the target weakest, nearest the goal among equals; of tiles that destroy it
        // the last.
        if (target && best != 0) {
            size_t index = 0;
            for (const auto& entry : movement_list) {
                const MapPosition& tile = *entry->node2;
                const size_t at = index++;
                if (has_unit(tile)) continue;
                const Resource* tile_resource = c.resource_map.item(tile.x, tile.y).get();
                if (tile_resource) {
                    const bool own =
                        friendly_resource(*tile_resource, tile) && !(naval && enemy_land_unit_beside(tile));
                    const bool enemy =
                        enemy_resource(*tile_resource, tile) && tile_resource->id != ResourceIdConstants::port;
                    if (!own && !enemy) continue;
                }
                if (!short_list && short_strike && !within_reach(tile, *target)) continue;
                const PositionValueList* reached = reached_from(at, tile);
                if (reached && !reached->has(*target)) continue;
                TrialPlacement placed(*this, unit, position, tile);
                if (!reached && !strike_list(tile).has(*target)) continue;
                const Unit* defender = c.unit_map.item(target->x, target->y).get();
                const float distance = distance_to_goal(tile, defender);
                int32_t value = remaining(*target, tile, true);
                if (value < 1) value = 0;
                if (!admissible(tile, defender)) continue;
                if (((distance < best_distance && value <= best) || value == 0 || value < best) && chosen_from(tile)) {
                    best = value;
                    best_distance = distance;
                    answer = edge(tile, *target, mode);
                }
            }
        }
        return answer;
    });
}

} // namespace qvk
