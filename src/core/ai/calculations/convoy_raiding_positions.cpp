// Convoy raiding for the computer's naval reorganisation: which of its submarines are surplus where they
// lie in wait, the enemy convoy path a submarine should head for, and the enemy raider a destroyer should
// hunt beside its own side's convoy paths.
#include <algorithm>
#include <array>

#include "ai/calculations/ai_position_calculations.h"
#include "ai/calculations/assessment_support.h"
#include "events/convoy_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/raider_edge.h"
#include "model/sub.h"
#include "rules/resources/convoy_raids.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/rounding.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using U = UnitIdConstants;
using TileKind = TypeIdConstants;

} // namespace

// ---------------------------------------------------------------------------------------------- shared

bool AiPositionCalculations::convoy_of_side(const ConvoyEvent& convoy, Alignment alignment) const
{
    const Country& source = country(convoy.country_id);
    // The receiver decides the side, and the source must share it unless it has surrendered. A
    // surrendered country of the other alignment that ships to this side therefore counts as this
    // side's convoy.
    return alignment_of(convoy.transfer_id) == alignment && (source.alignment == alignment || source.surrendered);
}

bool AiPositionCalculations::map_border_tile(const MapPosition& p) const
{
    // In the top row only even columns count as border: (4, 0) is border, while (5, 0) is not
    // unless it lies in the first or last column or the map is one row high.
    return p.x == 0 || p.x == map_width - 1 || p.y == map_height - 1 || (p.x % 2 == 0 && p.y == 0);
}

bool AiPositionCalculations::within_one_sea_step(const MapPosition& a, const MapPosition& b)
{
    return position_within_range_of_other_position(a, b, 1, TileKind::water);
}

bool AiPositionCalculations::enemy_warship_beside(const MapPosition& p) const
{
    // Both users of this test hold it against a submarine: the surplus count passes over it, and
    // the target search does not let it stay where it is.
    return adjacent_units(1, p, TileKind::water, TileKind::water, true, true);
}

const PositionValueList& AiPositionCalculations::convoy_path(int32_t index) const
{
    // Convoys and paths are parallel lists joined by a 1-based index, so unequal counts would pair
    // a convoy with another's path.
    if (active_convoy_event_path_list.count() != active_convoy_event_list.count())
        throw Failure("the convoys and their paths do not match");
    return active_convoy_event_path_list.i_th(index);
}

// ---------------------------------------------------------------------------------------------- surplus subs

void AiPositionCalculations::calculate_sub_to_be_moved_lists()
{
    // The first two lists are parallel: entry n of the second is the convoy at which submarine n
    // is surplus. Convoys are stored as 1-based indexes into active_convoy_event_list, so the
    // results hold only while that list keeps its order.
    sub_to_be_moved_list.wipe_out();
    sub_to_be_moved_convoy_list.clear();
    maxed_out_convoy_list.clear();
    calculate_naval_connection_map(false);

    // The side's submarines of countries at war that lie in wait.
    std::vector<MapPosition> subs;
    for (int32_t x = 0; x < map_width; ++x)
        for (int32_t y = 0; y < map_height; ++y) {
            const auto* sub = dynamic_cast<const Sub*>(campaign->unit_map.item(x, y).get());
            if (!sub || country(sub->country_id).activation != Country::at_war) continue;
            if ((campaign->axis_turn ? axis_unit(*sub) : allied_unit(*sub)) && sub->mode == SubModeConstants::hunt)
                subs.emplace_back(x, y);
        }

    // Running total of what reaches each receiving country, handed to planned_amount, so the order
    // of the convoys matters. The at() calls below throw for a transfer_id above last_major.
    std::array<int32_t, CountryIdConstants::last_major + 1> received{};
    std::array<int32_t, CountryIdConstants::highest_id + 1> raided{};
    auto sub_at = [&](const MapPosition& p) -> const Sub& {
        // The unchecked cast rests on subs holding only tiles where the scan above found a Sub.
        return static_cast<const Sub&>(*campaign->unit_map.item(p.x, p.y));
    };
    auto hostile = [&](const Sub& sub, const ConvoyEvent& convoy) {
        const Country& source = country(convoy.country_id);
        const bool same_side = alignment_of(sub.country_id) == source.alignment;
        // A surrendered source turns the test round: its convoy is raided by submarines of the
        // source's own alignment.
        return source.surrendered ? same_side : !same_side;
    };
    auto mark_surplus = [&](const MapPosition& p, int32_t index, bool once) {
        // The second pass can meet the same submarine at several path tiles, so it asks for a
        // single entry; the convoy is still noted as full below.
        if (!once || !sub_to_be_moved_list.has(p)) {
            sub_to_be_moved_list.extend(p);
            sub_to_be_moved_convoy_list.push_back(index);
        }
        if (std::find(maxed_out_convoy_list.begin(), maxed_out_convoy_list.end(), index) == maxed_out_convoy_list.end())
            maxed_out_convoy_list.push_back(index);
    };
    // Each submarine placed to raid the convoy sinks its estimate until the convoy is sunk in full; those
    // left over are surplus there. A raider raids no other convoy.
    auto weigh = [&](int32_t index, const ConvoyEvent& convoy, int32_t value, int32_t& sunk, bool second_pass,
                     auto&& placed) {
        const int32_t share = convoy_raids::season_share(*this, convoy);
        for (auto it = subs.begin(); it != subs.end();) {
            const Sub& sub = sub_at(*it);
            if (!hostile(sub, convoy) || !placed(*it) || enemy_warship_beside(*it) || share == 0) {
                ++it;
            } else if (sunk < value) {
                // With a value of 10 and strikes of 6 and 4, two submarines are used up and a
                // third is surplus. With a value of 0 the first one already is.
                sunk += rounded(convoy_raids::strike_loss(*this, sub, convoy, sunk, value));
                it = subs.erase(it);
            } else {
                // A surplus submarine stays in subs, so a later convoy or the second pass can
                // still count it.
                mark_surplus(*it, index, second_pass);
                ++it;
            }
        }
    };

    const auto& convoys = active_convoy_event_list;
    for (int32_t i = 1; i <= convoys.count(); ++i) {
        const ConvoyEvent& convoy = *convoys.i_th(i);
        const PositionValueList& path = convoy_path(i);
        const int32_t value = convoy_raids::planned_amount(*this, convoy, received);
        int32_t sunk = 0;
        // First pass: submarines lying on the path itself.
        weigh(i, convoy, value, sunk, false, [&](const MapPosition& p) { return path.has(p); });
        // Only what gets through is credited: 10 planned and 4 sunk adds 6.
        received.at(size_t(convoy.transfer_id)) += value - sunk;
        raided.at(size_t(convoy.country_id)) = sunk;
    }
    for (int32_t i = 1; i <= convoys.count(); ++i) {
        const ConvoyEvent& convoy = *convoys.i_th(i);
        // Second pass, for submarines next to a path. What the first pass sank is taken off, so 10
        // planned with 4 sunk leaves 6 to sink.
        const int32_t value =
            convoy_raids::planned_amount(*this, convoy, received) - raided.at(size_t(convoy.country_id));
        int32_t sunk = 0;
        // The sunk total carries over from tile to tile, so the whole path shares one estimate.
        for (const MapPosition& q : convoy_path(i))
            weigh(i, convoy, value, sunk, true, [&](const MapPosition& p) { return within_one_sea_step(p, q); });
        // The first pass credited this amount as arriving, so the further losses are taken back.
        received.at(size_t(convoy.transfer_id)) -= sunk;
    }
}

// ---------------------------------------------------------------------------------------------- targets

bool AiPositionCalculations::convoy_tile_safe(const MapPosition& p)
{
    // One enemy ship of these four kinds in range is enough to reject the tile; the air checks
    // follow only if there is none.
    for (int32_t kind : {U::battleship, U::cruiser, U::destroyer, U::carrier})
        if (enemy_units_within_range_of_position(1, p, kind, 1.0f, false, false)) return false;
    return !enemy_air_fleet_within_range_of_position(p, {.within_spotting_range = true}) &&
           !enemy_bomber_within_range_of_position(p, true, false, false);
}

// Run calculate_sub_to_be_moved_lists first, since its lists steer this search. The unit's own
// position as the result means it stays; null means no tile qualified.
std::shared_ptr<MapPosition> AiPositionCalculations::calculate_nearest_convoy_path_position(
    const MapPosition& unit_position, const Unit& unit)
{
    return guarded_engine("calculate_nearest_convoy_path_position", [&] {
        float best = no_candidate_distance;
        std::shared_ptr<MapPosition> result;
        // Zero stands for not surplus. Entries count from 1 while the convoy vector counts from 0,
        // hence the minus one below.
        const int32_t surplus_entry = sub_to_be_moved_list.index_of(unit_position);
        auto maxed_out = [&](int32_t index) {
            return std::find(maxed_out_convoy_list.begin(), maxed_out_convoy_list.end(), index) !=
                   maxed_out_convoy_list.end();
        };
        const auto& convoys = active_convoy_event_list;
        // Nothing can beat a distance of 0, so both loops stop there.
        for (int32_t i = 1; i <= convoys.count() && best != 0.0f; ++i) {
            const ConvoyEvent& convoy = *convoys.i_th(i);
            if (!convoy_of_side(convoy, enemy_alignment())) continue;
            // Not back to where it is surplus, nor to a convoy sunk in full already.
            if (surplus_entry != 0 && (sub_to_be_moved_convoy_list.at(size_t(surplus_entry - 1)) == i || maxed_out(i)))
                continue;
            for (const MapPosition& p : convoy_path(i)) {
                if (best == 0.0f) break;
                if (map_border_tile(p) || !same_sea_area(p, unit_position)) continue;
                const float distance = calculate_distance_between_positions(unit_position, p);
                const bool in_position = alignment_of(unit.country_id) != alignment_of(convoy.country_id) &&
                                         within_one_sea_step(unit_position, p) && !enemy_warship_beside(unit_position);
                if (in_position) {
                    if (convoy_tile_safe(p)) result = std::make_shared<MapPosition>(unit_position);
                } else if (!maxed_out(i) && distance < best && convoy_tile_safe(p)) {
                    best = distance;
                    result = std::make_shared<MapPosition>(p);
                }
            }
        }
        return result;
    });
}

// Returns the raider's position with the convoy's two end points, or null if no raider lies near a
// path of the own side.
std::shared_ptr<RaiderEdge> AiPositionCalculations::calculate_nearest_convoy_raider_position(
    const MapPosition& unit_position)
{
    return guarded_engine("calculate_nearest_convoy_raider_position", [&] {
        // The enemy's submarines that the side can see.
        std::vector<MapPosition> raiders;
        for (int32_t x = 0; x < map_width; ++x)
            for (int32_t y = 0; y < map_height; ++y) {
                const auto* sub = dynamic_cast<const Sub*>(campaign->unit_map.item(x, y).get());
                if (!sub || country(sub->country_id).activation != Country::at_war || !enemy_unit(*sub)) continue;
                // Fog of war hides only submarines in silent mode; without fog they are listed
                // too.
                if (options->fog_of_war && sub->mode == SubModeConstants::silent) continue;
                raiders.emplace_back(x, y);
            }

        float best = no_candidate_distance;
        std::shared_ptr<RaiderEdge> result;
        const auto& convoys = active_convoy_event_list;
        for (int32_t i = 1; i <= convoys.count() && best != 0.0f; ++i) {
            const ConvoyEvent& convoy = *convoys.i_th(i);
            if (!convoy_of_side(convoy, friendly_alignment())) continue;
            const Alignment convoy_side = alignment_of(convoy.country_id);
            for (const MapPosition& p : convoy_path(i)) {
                if (best == 0.0f) break;
                if (map_border_tile(p) || !same_sea_area(p, unit_position)) continue;
                // Takes the first match in scan order, column by column, not the nearest: a raider
                // at (3, 7) comes before one at (4, 1).
                auto raider = std::find_if(raiders.begin(), raiders.end(), [&](const MapPosition& r) {
                    const Unit& sub = *campaign->unit_map.item(r.x, r.y);
                    return alignment_of(sub.country_id) != convoy_side && within_one_sea_step(r, p);
                });
                if (raider == raiders.end()) continue;
                // The distance runs to the path tile, not to the raider beside it.
                const float distance = calculate_distance_between_positions(unit_position, p);
                if (distance < best) {
                    best = distance;
                    result = std::make_shared<RaiderEdge>();
                    // The raider's position is copied because the vector holding it ends with this
                    // call.
                    result->make(std::make_shared<MapPosition>(*raider), convoy.source_position,
                                 convoy.destination_position);
                }
            }
        }
        return result;
    });
}

} // namespace qvk
