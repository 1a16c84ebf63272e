// The computer puts a defender into each empty town of its side that the enemy could take this turn: its
// capitals first, then every village, city and capital, with a corps on foot, by rail or bought on the spot,
// and failing those with a unit of the supporting kinds.
#include <array>
#include <span>

#include "ai/passes/protective_choices.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "rules/game.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// One way of finding a town its defender: the kinds tried in order, how the unit comes, how one is chosen
// among those that could, and what holds a candidate on a capital of its own.
struct CityDefenderBlock {
    const char* tag;
    std::array<int32_t, 5> kinds;
    int32_t kind_count;
    bool by_rail = false;
    bool readiest = false;        // else the first that qualifies
    bool fortify_keeps = false;   // a unit keeping a capital for a Fortify plan stays too, not only for a Garrison plan
    bool busy_left_alone = false; // engineers at work and prepared paratroops are not taken
    UnitKindSet attackers = UnitKindSet::every_kind(); // who strikes from the town it reached on foot
};

namespace {

constexpr CityDefenderBlock capital_on_foot{.tag = "(A): ", .kinds = {U::corps}, .kind_count = 1};
constexpr CityDefenderBlock capital_by_rail{.tag = "(B): ", .kinds = {U::corps}, .kind_count = 1, .by_rail = true};
constexpr CityDefenderBlock city_on_foot{.tag = "(1): ",
                                         .kinds = {U::corps, U::army, U::commando, U::engineers, U::paratroops},
                                         .kind_count = 5,
                                         .readiest = true,
                                         .fortify_keeps = true,
                                         .busy_left_alone = true};
constexpr CityDefenderBlock city_by_rail{.tag = "(2): ",
                                         .kinds = {U::corps, U::army, U::commando, U::engineers, U::paratroops},
                                         .kind_count = 5,
                                         .by_rail = true,
                                         .readiest = true,
                                         .fortify_keeps = true,
                                         .busy_left_alone = true};
// Anti-air, artillery and rockets brought in on foot hold the town without attacking from it.
constexpr CityDefenderBlock support_on_foot{
    .tag = "(4): ",
    .kinds = {U::anti_tank, U::anti_air, U::artillery, U::rockets, U::tank_group},
    .kind_count = 5,
    .readiest = true,
    .attackers = UnitKindSet::every_kind().without(support_kinds)};
constexpr CityDefenderBlock support_by_rail{
    .tag = "(5): ",
    .kinds = {U::anti_tank, U::anti_air, U::artillery, U::rockets, U::tank_group},
    .kind_count = 5,
    .by_rail = true,
    .readiest = true};

} // namespace

void ProtectiveMovement::animate_protection_of_cities_and_fortifications()
{
    draw_pass_opening_line(view);
    PassProgress progress;
    // Each sweep tries its blocks in order for a target until one sends or places a unit; none stands
    // for the purchase of a corps.
    const CityDefenderBlock* const capital_blocks[] = {&capital_on_foot, &capital_by_rail, nullptr};
    const CityDefenderBlock* const city_blocks[] = {&city_on_foot, &city_by_rail, nullptr, &support_on_foot,
                                                    &support_by_rail};
    for (const bool capitals_only : {true, false}) {
        const std::span<const CityDefenderBlock* const> blocks =
            capitals_only ? std::span<const CityDefenderBlock* const>(capital_blocks)
                          : std::span<const CityDefenderBlock* const>(city_blocks);
        for (int32_t x = 0; x < game.map_width; ++x)
            for (int32_t y = 0; y < game.map_height; ++y) {
                const MapPosition target(x, y);
                if (!city_protection_target(target, capitals_only)) continue;
                for (const CityDefenderBlock* block : blocks) {
                    if (!block) {
                        // A corps queued for production leaves the town empty for the blocks after.
                        if (game.campaign->purchases &&
                            purchase_city_defender(target, "#PROTECT_CITIES=", capitals_only ? "(C): " : "(3): ") ==
                                CityDefenderPurchase::placed)
                            break;
                        continue;
                    }
                    if (const std::shared_ptr<MapPosition> found = city_defender(target, *block)) {
                        ProtectiveMoveChoices how;
                        how.step.key = "#PROTECT_CITIES=";
                        how.step.tag = block->tag;
                        how.step.mpp_text_after_operational_move = true;
                        how.plan_rule = ProtectivePlanRule::shrunk_and_removed;
                        how.attackers = block->attackers;
                        move_straight_to(*found, target, block->by_rail, how, progress);
                        break;
                    }
                }
            }
    }
}

bool ProtectiveMovement::city_protection_target(const MapPosition& p, bool capitals_only) const
{
    const Resource* resource = game.campaign->resource_map.item(p.x, p.y).get();
    if (!resource || !game.friendly_resource(*resource, p) || land_unit_at(p)) return false;
    const bool kind_wanted =
        capitals_only ? resource->id == R::capital : resource->id >= R::village && resource->id <= R::capital;
    return kind_wanted && enemy_land_threat(p);
}

bool ProtectiveMovement::defender_may_leave(const MapPosition& p, bool fortify_keeps) const
{
    const Resource* resource = game.campaign->resource_map.item(p.x, p.y).get();
    if (!resource || resource->id <= R::mine) return true;
    const PlanEvent* plan = game.campaign->plan_map.item(p.x, p.y).get();
    const bool keeps_capital =
        plan && resource->id == R::capital &&
        (plan->id == PlanIdConstants::garrison || (fortify_keeps && plan->id == PlanIdConstants::fortify));
    return !keeps_capital && !enemy_land_threat(p);
}

std::shared_ptr<MapPosition> ProtectiveMovement::city_defender(const MapPosition& target,
                                                               const CityDefenderBlock& block)
{
    const bool at_war = tile_owner_at_war(target);
    for (int32_t k = 0; k < block.kind_count; ++k) {
        auto eligible = [&](const LandUnit& unit, const MapPosition& q) {
            return !(block.busy_left_alone && busy_unit(unit)) && defender_may_leave(q, block.fortify_keeps);
        };
        std::shared_ptr<MapPosition> first;
        protective::ReadiestUnit readiest(game);
        walk_replacements(target, block.kinds[size_t(k)], at_war, block.by_rail, eligible,
                          [&](const LandUnit& unit, const MapPosition& q) {
                              if (block.readiest) return readiest(unit, q);
                              first = std::make_shared<MapPosition>(q);
                              return true;
                          });
        if (const auto found = block.readiest ? readiest.chosen : first) return found;
    }
    return nullptr;
}

void animate_protection_of_cities_and_fortifications(Game& game, PassContext& context, PassView& view)
{
    ProtectiveMovement(game, context, view).animate_protection_of_cities_and_fortifications();
}

} // namespace qvk
