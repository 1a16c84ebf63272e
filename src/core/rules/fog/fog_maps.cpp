// The fog-of-war maps: what the side to move sees of the other side, and what the other side sees of it.
#include "model/map_access.h"
#include "rules/fog/spotting_floods.h"
#include "support/constants.h"
#include "support/failure.h"

namespace qvk {
namespace {

constexpr int32_t unseen = 1;
constexpr int32_t seen_from_afar = 2;
constexpr int32_t seen = 3;

// A cell only rises within one rebuild: 3 over anything, 2 over what is not 3, 1 only over 0.
void mark(Map<int32_t>& map, const MapPosition& p, int32_t value)
{
    int32_t& cell = map.item(p.x, p.y);
    if (value == seen || (value == seen_from_afar && cell != seen) || (value == unseen && cell == 0)) cell = value;
}

} // namespace

bool FogOfWarCalculations::next_to_unit(const MapPosition& position, bool enemy) const
{
    using Surface = TypeIdConstants;
    constexpr int pairs[4][2] = {{Surface::land, Surface::land},
                                 {Surface::water, Surface::water},
                                 {Surface::land, Surface::water},
                                 {Surface::water, Surface::land}};
    for (const auto& pair : pairs)
        if (adjacent_units(1, position, pair[0], pair[1], enemy, false)) return true;
    return false;
}

bool FogOfWarCalculations::unit_hidden_by_fog_of_war(const MapPosition& position) const
{
    return guarded_engine("unit_hidden_by_fog_of_war", [&] {
        const Unit* unit = campaign->unit_map.item(position.x, position.y).get();
        return unit && options->fog_of_war && enemy_unit(*unit) &&
               campaign->fog_of_war_map.item(position.x, position.y) == unseen;
    });
}

void FogOfWarCalculations::calculate_fog_of_war(bool reset)
{
    guarded_engine("calculate_fog_of_war", [&] {
        if (reset) {
            campaign->fog_of_war_map = make_map<int32_t>(map_height, map_width);
            campaign->resource_fog_of_war_map = make_map<int32_t>(map_height, map_width);
        }
        Map<int32_t>& fog = campaign->fog_of_war_map;
        Map<int32_t>& resource_fog = campaign->resource_fog_of_war_map;
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                const MapPosition p(x, y);
                const Unit* unit = campaign->unit_map.item(x, y).get();
                const Resource* resource = campaign->resource_map.item(x, y).get();
                const bool own_resource = resource && friendly_resource(*resource, p);
                const bool spotter =
                    unit ? friendly_unit(*unit)
                         : own_resource && alignment_of(tile_at(p).country_id) != PoliticalAlignmentConstants::neutral;
                if (unit) mark(fog, p, friendly_unit(*unit) ? seen : unseen);
                if (resource) mark(fog, p, own_resource ? seen : unseen);
                if (!spotter) continue;
                for_each_spotted_unit(p, true, [&](const MapPosition& q) {
                    mark(fog, q, next_to_unit(q, false) ? seen : seen_from_afar);
                });
                // Strategic bombers see the enemy's industry whole; others only what they stand beside.
                const bool bomber = unit && unit->id == UnitIdConstants::strategic_bombers;
                for_each_spotted_resource(p, true, [&](const MapPosition& q) {
                    if (!bomber && !next_to_unit(q, false)) return;
                    mark(fog, q, seen);
                    mark(resource_fog, q, seen);
                });
            }
        }
    });
}

void FogOfWarCalculations::calculate_ai_fog_of_war(bool reset)
{
    guarded_engine("calculate_ai_fog_of_war", [&] {
        if (reset) campaign->ai_fog_of_war_map = make_map<int32_t>(map_height, map_width);
        Map<int32_t>& fog = campaign->ai_fog_of_war_map;
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                const MapPosition p(x, y);
                const Unit* unit = campaign->unit_map.item(x, y).get();
                const Resource* resource = campaign->resource_map.item(x, y).get();
                const bool own_resource = resource && enemy_resource(*resource, p);
                const bool spotter =
                    unit ? enemy_unit(*unit)
                         : own_resource && alignment_of(tile_at(p).country_id) != PoliticalAlignmentConstants::neutral;
                if (unit) mark(fog, p, enemy_unit(*unit) ? seen : unseen);
                if (resource) mark(fog, p, own_resource ? seen : unseen);
                if (spotter) {
                    for_each_spotted_unit(p, false, [&](const MapPosition& q) {
                        mark(fog, q, next_to_unit(q, true) ? seen : seen_from_afar);
                    });
                    for_each_spotted_resource(p, false, [&](const MapPosition& q) {
                        if (next_to_unit(q, true)) mark(fog, q, seen);
                    });
                    for (const int32_t surface : {TypeIdConstants::land, TypeIdConstants::water}) {
                        for_each_cell_in_range(p, surface, [&](const MapPosition& q) {
                            if (next_to_unit(q, true)) {
                                mark(fog, q, seen);
                            } else {
                                const Unit* there = campaign->unit_map.item(q.x, q.y).get();
                                if (!there || !enemy_unit(*there)) mark(fog, q, seen_from_afar);
                            }
                        });
                    }
                }
                if (fog.item(x, y) == 0) fog.put(unseen, x, y);
            }
        }
    });
}

} // namespace qvk
