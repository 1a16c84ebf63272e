// Resource strength: what links a resource to its side's capitals and industrial centres decides whether it
// recovers, falls back or is held down by occupation.
#include <cmath>

#include "events/convoy_event.h"
#include "events/event_conditions.h"
#include "events/resource_event.h"
#include "model/campaign.h"
#include "rules/resources/resource_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/rounding.h"
#include "support/surface_type_ids.h"

namespace qvk {

namespace {

// The same number is the strength from which a resource lets a rail flood pass, so changing it
// also changes how far supply reaches.
constexpr int32_t cut_off_strength = 5; // what a resource without a link to its side falls back to

bool is_water(const Tile& tile) { return tile.type_id == TypeIdConstants::water; }

} // namespace

void ResourceCalculations::calculate_axis_resource_strength()
{
    guarded_engine("calculate_axis_resource_strength",
                   [&] { calculate_side_resource_strength(PoliticalAlignmentConstants::axis); });
}

void ResourceCalculations::calculate_allied_resource_strength()
{
    guarded_engine("calculate_allied_resource_strength",
                   [&] { calculate_side_resource_strength(PoliticalAlignmentConstants::allied); });
}

// The order matters: clear the marks, flood from the capitals, flood from the industrial centres,
// then treat what is left. The phases share connected_resource_map, which lets a resource reached
// by several floods change just once in the pass.
void ResourceCalculations::calculate_side_resource_strength(Alignment alignment)
{
    clear_map(connected_resource_map, map_width, map_height);
    const PositionValueList held = held_resource_positions();
    auto side_majors = [&](auto&& each) {
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id)
            if (country(id).alignment == alignment) each(id, country(id));
    };
    // Only the seat of government starts a flood; the other capitals count when a flood reaches them.
    side_majors([&](int32_t id, const Country& major) {
        if (major.capitals_list.is_empty()) return;
        const MapPosition& capital = *major.capitals_list.first();
        // An occupied seat of government starts no flood, so its country then depends on its
        // industrial centres or on floods from others of its side.
        if (!occupied_tile(tile_at(capital))) calculate_resource_strength(capital, id, held);
    });
    side_majors([&](int32_t id, const Country& major) {
        for (const auto& centre : major.industrial_centers_list)
            if (!occupied_tile(tile_at(*centre))) calculate_resource_strength(*centre, id, held);
    });
    // Must come after every flood of the side. Run earlier, it would take linked resources for
    // cut-off ones and pull them down to 5.
    side_majors([&](int32_t id, const Country&) { calculate_non_connected_resource_strength(id, held); });
}

// Items are read from 1, so an id up to the capital's uses id + 1. Higher ids all use the
// fortification's item.
int32_t ResourceCalculations::maximum_resource_strength(const Resource& resource) const
{
    const int32_t item =
        resource.id <= ResourceIdConstants::capital ? resource.id + 1 : ResourceIdConstants::fortification + 1;
    return campaign->resource_list.i_th(item)->max_strength;
}

// Recovery is slow and loss immediate: below the cap the strength rises by one, above it the
// strength drops straight to the cap. With a cap of 6, strength 4 becomes 5 and strength 9 becomes
// 6. A negative strength is left alone.
void ResourceCalculations::update_connected_resource(Resource& resource, const Tile& tile,
                                                     const MapPosition& position) const
{
    const int32_t strength = resource.strength;
    const int32_t maximum = maximum_resource_strength(resource);
    const Country& owner = country(tile.country_id);
    int32_t cap = maximum;
    if (owner.alignment != alignment_of(tile.control_id)) {
        // Occupied: the owner's occupational efficiency of the maximum.
        if (maximum < cut_off_strength) return;
        const double share = double(owner.max_occupational_efficiency * maximum) * 0.01;
        // A maximum of 10 at 60 percent efficiency gives a cap of 6. A maximum of exactly 5 is
        // rounded down and raised by one: at 50 percent, 2.5 becomes 3.
        cap = maximum == cut_off_strength ? int32_t(std::floor(share)) + 1 : rounded(share);
    }
    if (strength >= 0 && strength < cap) {
        // Growth also needs friendly_resource to agree; the drop to the cap does not.
        if (friendly_resource(resource, position)) resource.set_resource_strength(strength + 1);
    } else if (strength > cap) {
        resource.set_resource_strength(cap);
    }
}

// Spreads breadth first over the tiles the major may use. The visited cells are new for each
// flood, while the marks of updated resources last for the whole side pass.
void ResourceCalculations::calculate_resource_strength(const MapPosition& start, int32_t country_id,
                                                       const PositionValueList& held)
{
    guarded_engine("calculate_resource_strength", [&] {
        // The work area is a member reused by every flood, so one flood must finish before the
        // next begins.
        FloodWork& work = resource_flood_work;
        work.reset(map_width, map_height);
        work.queue.push(start);
        while (!work.queue.empty()) {
            const MapPosition p = work.queue.pop();
            work.visited_map.put(1, p);
            Resource* resource = campaign->resource_map.item(p.x, p.y).get();
            // A held resource is neither changed nor marked as connected, which is why the later
            // pass over unconnected resources has to check the held cells again.
            if (resource && resource->id != ResourceIdConstants::fortification &&
                connected_resource_map.item(p.x, p.y) == 0 && !held.has(p)) {
                // The update comes before the strength is tested for passing the flood on: a
                // resource that grows from 4 to 5 here already lets the railway supply through.
                update_connected_resource(*resource, tile_at(p), p);
                connected_resource_map.write(p.x, p.y) = 1;
            }
            // With rail supply the flood runs along the railway and into ports, and not on out of a weak
            // resource.
            const bool rail_supply = campaign->rail_resource_supply;
            const bool passes_on = !resource || resource->id == ResourceIdConstants::fortification ||
                                   resource->strength >= cut_off_strength;
            for (const int direction : control_walk) {
                // The offsets of the neighbours depend on the column, so they are worked out from
                // p.x for each cell.
                const NeighbourOffset step = neighbour_offset(p.x, direction);
                const MapPosition q(p.x + step.dx, p.y + step.dy);
                if (q.x < 0 || q.x >= map_width || q.y < 0 || q.y >= map_height) continue;
                if (rail_supply) {
                    const Resource* next = campaign->resource_map.item(q.x, q.y).get();
                    const Terrain* rail = campaign->rail_map.item(q.x, q.y).get();
                    // Each bit of edge_id is one side of the cell, and the rail must have the side
                    // that faces back to p. If that side is 3, an edge_id of 8 connects, because 8
                    // shifted by 3 leaves 1. A port needs no rail.
                    const bool on_line = (next && next->id == ResourceIdConstants::port) ||
                                         (rail && (rail->edge_id >> opposite_direction(direction) & 1));
                    if (!passes_on || !on_line) continue;
                }
                if (!queueable_resource_strength_tile(country_id, p, q, work.visited_map.map())) continue;
                // Marking the cell as it is queued, not when it is taken out, keeps two neighbours
                // from queueing it twice.
                work.visited_map.put(1, q);
                work.queue.push(q);
            }
        }
    });
}

// Every test can only refuse; a tile joins the flood when none does and the crossing from the
// neighbouring tile is open.
bool ResourceCalculations::queueable_resource_strength_tile(int32_t country_id, const MapPosition& from,
                                                            const MapPosition& to,
                                                            const Map<int32_t>& visited_map) const
{
    return guarded_engine("queueable_resource_strength_tile", [&] {
        const Tile& destination = tile_at(to);
        const Tile& origin = tile_at(from);
        // A movement cost of -1 marks terrain that supply cannot enter. A cell without a terrain
        // entry is not refused here.
        if (const Terrain* terrain = campaign->terrain_map.item(to.x, to.y).get();
            terrain && terrain->movement_cost == -1)
            return false;
        if (is_water(destination) && destination.country_id == CountryIdConstants::sea) return false;
        if (is_water(destination) && is_water(origin)) return false;
        // Together with the test above, this makes water a dead end: a water tile owned by a
        // country can be entered from land, but the flood goes on from it neither to water nor to
        // land.
        if (destination.type_id == TypeIdConstants::land && is_water(origin)) return false;
        const Country& mover = country(country_id);
        const Country& owner = country(destination.country_id);
        const Country& controller = country(destination.control_id);
        if (controller.alignment != mover.alignment) return false;
        const bool own_ground = destination.control_id == country_id;
        // Ground the major controls itself needs no more than the side test. On an ally's ground
        // both the tile's owner and the major must be at war.
        if (!own_ground && !(owner.activation == Country::at_war && mover.activation == Country::at_war)) return false;
        // Allies must also cooperate, the owner with the major. On an occupied tile it is enough
        // that the controller and the major do, as the owner there is the enemy.
        if (!own_ground && !(owner.cooperative && mover.cooperative) &&
            !(occupied_tile(destination) && controller.cooperative && mover.cooperative))
            return false;
        if (visited_map.item(to.x, to.y) != 0) return false;
        return land_crossing_open(from, destination, to);
    });
}

// Runs once for each major and touches just the resources that fall to it. They move towards 5, or
// towards a lower cap under occupation: one point up at a time, but down at once.
void ResourceCalculations::calculate_non_connected_resource_strength(int32_t country_id, const PositionValueList& held)
{
    guarded_engine("calculate_non_connected_resource_strength", [&] {
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                Resource* resource = campaign->resource_map.item(x, y).get();
                if (!resource || resource->id == ResourceIdConstants::fortification) continue;
                if (connected_resource_map.item(x, y) != 0) continue;
                const Tile& tile = tile_at(x, y);
                const Country& owner = country(tile.country_id);
                const bool neutral_held = tile.control_id == CountryIdConstants::neutral;
                // A neutral-held resource belongs to the major that leads its owner's side.
                const bool belongs =
                    tile.control_id == country_id ||
                    (neutral_held &&
                     ((owner.alignment == PoliticalAlignmentConstants::axis && owner.axis_parent_id == country_id) ||
                      (owner.alignment == PoliticalAlignmentConstants::allied &&
                       owner.allied_parent_id == country_id)));
                const MapPosition position(x, y);
                if (!belongs || held.has(position)) continue;
                const int32_t strength = resource->strength;
                int32_t cap = cut_off_strength;
                // A neutral-held resource recovers without asking friendly_resource; any other
                // needs its consent.
                bool grows = neutral_held || friendly_resource(*resource, position);
                if (!neutral_held && owner.alignment != alignment_of(tile.control_id)) {
                    // At 50 percent efficiency 5 gives 2.5, rounded down and raised by one to 3,
                    // so an occupied resource of strength 10 falls to 3 when it is cut off.
                    cap = int32_t(std::floor(double(owner.max_occupational_efficiency * cut_off_strength) * 0.01)) + 1;
                    grows = friendly_resource(*resource, position);
                }
                if (strength >= 0 && strength < cap) {
                    if (grows) resource->set_resource_strength(strength + 1);
                } else {
                    // Strengths at the cap, above it and below zero all end here, so a negative
                    // strength is set to the cap, unlike in a connected resource.
                    resource->set_resource_strength(cap);
                }
            }
        }
    });
}

// Research and stock are the controller's, the price the owner's, so an occupier pays by the
// owner's price. Nothing is bought here.
bool ResourceCalculations::upgradeable_resource(const Resource& resource, const Tile& tile) const
{
    return guarded_engine("upgradeable_resource", [&] {
        const Country& controller = country(tile.control_id);
        const Country& owner = country(tile.country_id);
        // The level must be strictly lower: at radar level 2 a resource of level 1 qualifies and
        // one of level 2 does not.
        const bool below =
            resource.level < controller.research->level_array.item(ResearchConstants::anti_aircraft_radar);
        // A stock that exactly equals the price is enough.
        return below && owner.research->resource_level_price(resource.id) <= controller.mpp;
    });
}

ResourceCalculations::ResourceCalculations(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options,
                                           std::string execution_path)
    : PathAndRangeCalculations(std::move(campaign), std::move(options), std::move(execution_path))
{}

ResourceCalculations::~ResourceCalculations() = default;

// Gathers the cells of all events switched on into one list. The side pass reads it once before
// the first flood, so every flood and the final pass work with the same cells.
PositionValueList ResourceCalculations::held_resource_positions() const
{
    PositionValueList held;
    for (const auto& event : campaign->resource_event_list)
        if (event->flag)
            for (const auto& item : event->list) held.extend(event_list_item<MapPosition>(item));
    return held;
}

} // namespace qvk
