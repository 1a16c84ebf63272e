// Which way each unit's picture faces. A unit faces the enemy it is most concerned with; without one near
// it faces the way its country's pictures face by default; among friends it turns with the majority.
// The facing is kept in two bits of the unit's edge_id: bit 3 faces east, bit 5 is mirrored and faces west.
#include "rules/turn/unit_facing.h"

#include <array>

#include "model/campaign.h"
#include "rules/game.h"
#include "support/edge_sets.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/surface_type_ids.h"

namespace qvk {

namespace {

constexpr int32_t east_direction = 2;
constexpr int32_t west_direction = 6;
constexpr TypeId facing_land_kind = TypeId::land;
constexpr TypeId naval_kind = TypeId::water;

bool faces_east(const Unit& unit) { return has(unit.edge_id, EdgeSet::faces_east); }
bool faces_west(const Unit& unit) { return has(unit.edge_id, EdgeSet::faces_west); }
void turn_east(Unit& unit) { unit.set_edge_id(without(unit.edge_id | EdgeSet::faces_east, EdgeSet::faces_west)); }
void turn_west(Unit& unit) { unit.set_edge_id(without(unit.edge_id | EdgeSet::faces_west, EdgeSet::faces_east)); }

struct NearestEnemySearch {
    bool land;
    bool at_war;
    int32_t maximum_distance;
};

} // namespace

void verify_mirror_status_of_unit_map(Game& rules, bool three_d_units, bool playing_replay)
{
    guarded_engine("verify_mirror_status_of_unit_map", [&] {
        const Campaign& campaign = *rules.campaign;
        // Column by column from the west: the nearest-unit searches look only at the columns near each unit.
        const PositionList units = rules.unit_position_list();
        auto country = [&](int32_t id) -> const Country& { return *campaign.country_array.item(id); };

        // An enemy found by the nearest-unit searches is ignored while the player cannot see its tile.
        auto hidden = [&](const MapPosition& position) {
            const Map<Fog>& fog = playing_replay ? campaign.ai_fog_of_war_map : campaign.fog_of_war_map;
            return rules.options->fog_of_war && fog.item(position.x, position.y) == Fog::hidden;
        };
        // The units the searches can find, by their surface and by the side they are enemies of: the searches
        // pass over every other unit without a look at its distance, and facing moves no unit and changes no
        // side, so these lists (still in column order) find what the list of every unit finds.
        constexpr int32_t sides = 3;
        std::array<std::array<PositionList, sides>, 2> enemies_of; // [naval][the searcher's alignment index]
        for (const auto& p : units) {
            const Unit& u = *campaign.unit_map.item(p->x, p->y);
            if (u.type_id != facing_land_kind && u.type_id != naval_kind) continue;
            const int32_t own_side = alignment_index(country(u.country_id).alignment);
            for (int32_t side = 0; side < sides; ++side)
                if (own_side != side) enemies_of[u.type_id == naval_kind ? 1 : 0][size_t(side)].extend(p);
        }
        auto nearest_enemy = [&](const MapPosition& p, int32_t c, bool same_area,
                                 const NearestEnemySearch& search) -> std::shared_ptr<MapPosition> {
            const int32_t side = alignment_index(country(c).alignment);
            const PositionList& candidates =
                side >= 0 && side < sides ? enemies_of[search.land ? 0 : 1][size_t(side)] : units;
            auto found = search.land ? rules.calculate_nearest_land_unit_position(p, c, candidates,
                                                                                  {.connected = same_area,
                                                                                   .enemy = true,
                                                                                   .at_war = search.at_war,
                                                                                   .straight_distance = true,
                                                                                   .in_columns = true},
                                                                                  search.maximum_distance)
                                     : rules.calculate_nearest_naval_unit_position(p, c, candidates,
                                                                                   {.connected = same_area,
                                                                                    .enemy = true,
                                                                                    .at_war = search.at_war,
                                                                                    .straight_distance = true,
                                                                                    .in_columns = true},
                                                                                   search.maximum_distance);
            return found;
        };
        auto visible = [&](std::shared_ptr<MapPosition> found) { return found && hidden(*found) ? nullptr : found; };

        // The enemy next to the unit on a diagonal neighbour, on the side where more enemies stand close.
        auto diagonal_target = [&](const MapPosition& p, int32_t c, TypeId kind) -> std::shared_ptr<MapPosition> {
            const int32_t direction = rules.weighted_enemy_unit_direction(p, c, units, 1.4142135f);
            for (const auto& e : rules.adjacent_diagonal_unit_position_list(p, kind, c, true))
                if ((direction == west_direction && e->x < p.x) || (direction == east_direction && e->x > p.x))
                    return e;
            return nullptr;
        };
        auto target_of = [&](const MapPosition& p, int32_t c, TypeId kind) -> std::shared_ptr<MapPosition> {
            const bool land = kind == facing_land_kind;
            const bool diagonal = rules.adjacent_diagonal_unit(1, p, kind, c, true);
            const bool straight = rules.adjacent_true_unit(1, p, kind, c, true);
            // Land units look at their diagonal neighbours first, ships at their straight ones.
            if (land && diagonal) return diagonal_target(p, c, kind);
            if (straight) return rules.adjacent_true_unit_position_list(p, kind, c, true).first();
            if (!land && diagonal) return diagonal_target(p, c, kind);
            const NearestEnemySearch search =
                land ? NearestEnemySearch{true, false, 5} : NearestEnemySearch{false, true, 8};
            // The search within the unit's area looks at fewer candidates by the same straight distance, so
            // without an enemy in reach anywhere it finds none either.
            auto anywhere = nearest_enemy(p, c, false, search);
            if (!anywhere) return nullptr;
            auto found = visible(nearest_enemy(p, c, true, search));
            return found ? found : visible(anywhere);
        };

        for (const auto& p : units) {
            Unit& u = *campaign.unit_map.item(p->x, p->y);
            const int32_t c = u.country_id;
            if (!three_d_units) {
                turn_east(u);
                continue;
            }
            std::shared_ptr<MapPosition> target;
            if (u.type_id == facing_land_kind || u.type_id == naval_kind) target = target_of(*p, c, u.type_id);

            const Tile& tile = rules.tile_at(*p);
            const Country& owner = country(c);
            const bool mirrored = owner.mirrored_units ||
                                  (tile.type_id == TypeIdConstants::land && country(tile.country_id).mirrored_units &&
                                   country(tile.country_id).alignment == owner.alignment);
            mirrored ? turn_west(u) : turn_east(u);
            if (!target) continue;

            // A target in the unit's own column turns it away from its capital, towards the front, only when
            // the enemy presses from that side: an enemy on a straight neighbour, or the weight within 5.
            auto pressed_from = [&](int32_t direction) {
                return rules.adjacent_true_unit(1, *p, facing_land_kind, c, true) ||
                       rules.weighted_enemy_unit_direction(*p, c, units, 5.0f) == direction;
            };
            const bool has_capital = !owner.capitals_list.is_empty();
            if (faces_east(u)) {
                if (target->x < p->x || (target->x == p->x && has_capital && p->x < owner.capitals_list.first()->x &&
                                         pressed_from(west_direction)))
                    turn_west(u);
            } else if (faces_west(u)) {
                if (target->x > p->x || (target->x == p->x && has_capital && owner.capitals_list.first()->x < p->x &&
                                         pressed_from(east_direction)))
                    turn_east(u);
            }
        }
        if (!three_d_units) return;

        // Among at least two friends of its kind a unit turns with the majority; each turn is seen by the
        // units after it.
        for (const auto& p : units) {
            Unit& u = *campaign.unit_map.item(p->x, p->y);
            const TypeId kind = u.type_id;
            if (kind != facing_land_kind && kind != naval_kind) continue;
            const PositionList diagonal = rules.adjacent_diagonal_unit_position_list(*p, kind, u.country_id, false);
            const PositionList straight = rules.adjacent_true_unit_position_list(*p, kind, u.country_id, false);
            if (diagonal.count() + straight.count() < 2) continue;
            int32_t east = 0, west = 0;
            for (const PositionList* friends : {&diagonal, &straight}) {
                for (const auto& f : *friends) {
                    const Unit& other = *campaign.unit_map.item(f->x, f->y);
                    if (faces_east(other)) ++east;
                    if (faces_west(other)) ++west;
                }
            }
            if (east > west && faces_west(u))
                turn_east(u);
            else if (west > east && faces_east(u))
                turn_west(u);
        }
    });
}

} // namespace qvk
