// Sea transports at the end of their route sail into a friendly port near their plan's goal and put their
// troops ashore beside it, making room on the quay and beside it when their own units are in the way.
#include "ai/passes/landing_unit_kinds.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/transport.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/transport.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/plan_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using Plan = PlanIdConstants;
using TileKind = TypeIdConstants;

// The unit that makes room beside the port strikes after a contact whatever its kind; without one the
// fighting kinds attack, with the artillery's support.
bool any_kind(int32_t) { return true; }
constexpr RoomMakersFight unloading_quay_fight{any_kind, landing_kinds::attacks_after_move};

std::shared_ptr<PlanEvent> unloading_sea_transport_plan(Game& game, const MapPosition& at)
{
    const Campaign& campaign = *game.campaign;
    const auto* transport = dynamic_cast<const Transport*>(campaign.unit_map.item(at.x, at.y).get());
    if (!transport || !game.friendly_unit(*transport) || transport->type_id != TileKind::water ||
        transport->id != U::transport || transport->action_points == 0 || transport->moved)
        return nullptr;
    const std::shared_ptr<PlanEvent>& plan = campaign.plan_map.item(at.x, at.y);
    if (!plan || (plan->id != Plan::transport && plan->id != Plan::transport_minor)) return nullptr;
    // With waypoints still ahead the transport is under way, not unloading.
    const auto& route = campaign.waypoint_map.item(at.x, at.y);
    if (route && route->count() > 1) return nullptr;
    return plan;
}

void unload_sea_transport(Game& game, PassContext& context, PassView& view, const MapPosition& at,
                          const std::shared_ptr<PlanEvent>& plan)
{
    const Unit& transport = *game.campaign->unit_map.item(at.x, at.y);
    if (plan->goal_position_list.is_empty()) return;
    const MapPosition goal = *plan->goal_position_list.first();
    std::shared_ptr<MapPosition> disembark;
    const int32_t list_kind = search_landing_range(game, context, transport, at, [&] {
        disembark = game.calculate_best_transport_disembark_position(at, goal, context.unit_movement_list);
        return disembark != nullptr;
    });
    if (!disembark) return;
    const MapPosition port_tile = *disembark;
    clear_stop_tile(game, context, view, port_tile);

    MapPosition port = at;
    if (!(port_tile == at)) {
        PassStepChoices choices;
        choices.key = "#TRANSPORT=";
        choices.tag = "(5): ";
        choices.unit_kind_only_under_fog = true;
        choices.movement_list_kind = list_kind;
        PassProgress progress;
        draw_pass_thinking_line(game, view, transport, at, port_tile, goal, choices, progress);
        const std::optional<MapPosition> end = move_pass_unit(game, context, view, at, port_tile, choices);
        if (!end) return; // sunk on the way
        port = *end;
    }
    make_room_for_unloading(game, context, view, port, unloading_quay_fight);
    const std::shared_ptr<MapPosition> unload = game.calculate_best_transport_unload_position(port);
    land_troops(game, context, view, port_landing, port, unload ? std::optional(*unload) : std::nullopt, goal);
}

} // namespace

void animate_sea_transport_move_and_unload(Game& game, PassContext& context, PassView& view)
{
    draw_pass_opening_line(view);
    std::string dots = ".";
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            const MapPosition at(x, y);
            const std::shared_ptr<PlanEvent> plan = unloading_sea_transport_plan(game, at);
            if (!plan) continue;
            draw_searching_text(view, dots);
            unload_sea_transport(game, context, view, at, plan);
        }
}

} // namespace qvk
