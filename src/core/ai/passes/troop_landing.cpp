// Troops coming ashore from a transport, and what they do next: hold a town the enemy can reach, take a town
// or attack when they still can, and leave their plan once landed for its goal.
#include <cstdio>

#include "ai/passes/landing_unit_kinds.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/transport.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/map_edge.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "rules/combat/combat_flags.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/constant_texts.h"
#include "support/options.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using Plan = PlanIdConstants;

// The enemy land forces that keep a unit landed on a town there to hold it, asked in this order.
constexpr int32_t town_threats[] = {U::corps,      U::army,       U::commando, U::engineers,
                                    U::paratroops, U::tank_group, U::partisans};

constexpr int32_t unload_record = ReplayAction::landing;

// The score of an attack as the combat line shows it: six significant digits at most.
std::string weight_text(float weight)
{
    // Trailing zeros are dropped as well: 12.3456789 shows as "12.3457" and 3.0 as "3". "%g"
    // switches to an exponent for very large or small scores, so 32 characters hold any float.
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(weight));
    return text;
}

} // namespace

const LandingForm goal_landing{true, true, Plan::amphibious_minor};
// With closes_plan false, land_troops never reaches close_landing, so the minor plan named here
// goes unread for this form.
const LandingForm coast_landing{false, false, Plan::amphibious_minor};
const LandingForm port_landing{true, false, Plan::transport_minor};

// A false result does not end the unit's turn: land_troops then sends it to hold_landing, where it
// may still strike from the landing tile.
bool landed_unit_may_go_on(Game& game, const LandingForm& form, const LandUnit* landed, const MapPosition& landing,
                           const MapPosition& goal)
{
    if (!landed || landed->action_points < 1) return false;
    if (form.stays_on_goal && landing == goal) return false;
    const std::shared_ptr<Resource>& resource = game.campaign->resource_map.item(landing.x, landing.y);
    // A tile without a resource, or with one whose id is no higher than the mine's, is no town to
    // hold, so the unit is free to go on. The test relies on the order of the resource ids.
    if (!resource || resource->id <= ResourceIdConstants::mine) return true;
    // One kind found in range is enough to keep the unit in the town; the unit goes on only when
    // the whole list has been asked without a hit.
    for (int32_t kind : town_threats)
        if (game.enemy_units_within_range_of_position(1, landing, kind, 1.0f, true, false)) return false;
    return true;
}

bool landing_counts_against_plan(const LandingForm& form, int32_t plan_id, int32_t landed_id)
{
    // With goal_landing, an artillery unit landed for an amphibious_minor plan counts; landed for
    // an amphibious plan it does not, while a corps counts in both.
    return plan_id == form.minor_plan_id || !landing_kinds::supporting_kind(landed_id);
}

namespace {

// Plays one attack at once. The replay list is emptied afterwards so that the next play starts
// with its own records only. `after_move` also decides whether the unit's action points and
// strikes are cleared here.
void strike_from_landing(PassContext& context, PassView& view, const std::shared_ptr<LandUnit>& landed,
                         const MapPosition& from, const MapPosition& enemy, const std::string& number, bool after_move)
{
    draw_combat_line(view, number, landed->id);
    view.pass_combat(from, enemy, {.attack_variant = after_move});
    view.pass_play();
    context.replay_list.wipe_out();
    view.pass_working_line("");
    if (after_move) return;
    // A unit that fought where it landed has done all it can this turn.
    landed->set_action_points(0);
    landed->set_strikes(0);
}

// Without a landed unit the entry still goes, but the plan's size stays as it was.
void close_landing(Game& game, const LandingForm& form, const MapPosition& position, const LandUnit* landed)
{
    // The pointer is a copy, not a reference into the map, so the plan stays alive while its entry
    // is removed below.
    const std::shared_ptr<PlanEvent> plan = game.campaign->plan_map.item(position.x, position.y);
    if (!plan) return;
    if (landed && landing_counts_against_plan(form, plan->id, landed->id)) plan->initial_size -= 1;
    game.remove_entry_from_plan(position);
}

void hold_landing(Game& game, PassContext& context, PassView& view, const std::shared_ptr<LandUnit>& landed,
                  const MapPosition& landing)
{
    const std::shared_ptr<MapPosition> enemy = game.calculate_weakest_attackable_enemy_position(
        landing, game.calculate_unit_strike_range_list(landing), false);
    if (enemy) strike_from_landing(context, view, landed, landing, *enemy, std::to_string(game.combat_mode), false);
}

void act_after_landing(Game& game, PassContext& context, PassView& view, const std::shared_ptr<LandUnit>& landed,
                       const MapPosition& landing, const MapPosition& reference)
{
    context.unit_movement_list = game.calculate_unit_movement_range_list(*landed, landing, PositionList());
    // A town to take, else a tile to strike from, else the best attack the range offers.
    std::shared_ptr<MapEdge> attack;
    std::shared_ptr<MapPosition> target = game.calculate_capturable_city_position(context.unit_movement_list);
    if (!target) target = game.calculate_best_unload_position(landing, context.unit_movement_list);
    if (!target) {
        // The edge runs from the tile to attack from (node1) to the enemy (node2). It stays null
        // when one of the two earlier searches gave the target, and the code below then looks for
        // an enemy itself.
        attack = game.calculate_best_attack_position(landing, reference, context.unit_movement_list);
        if (attack) target = attack->node1;
    }
    if (!target) return;
    // The combat line shows the attack's score, or the rule the target was chosen by.
    auto number = [&] { return attack ? weight_text(attack->weight) : std::to_string(game.combat_mode); };
    // Moving from a tile to itself is skipped; the strike counts as made without a move, so it
    // uses up the unit's turn.
    if (*target == landing) {
        // It attacks from where it came ashore.
        const std::shared_ptr<MapPosition> enemy =
            attack ? attack->node2
                   : game.calculate_weakest_attackable_enemy_position(
                         landing, game.calculate_unit_strike_range_list(landing), false);
        if (enemy) strike_from_landing(context, view, landed, landing, *enemy, number(), false);
        return;
    }
    // move_pass_unit works with the context's list, so the list is the landed unit's own range
    // from the landing tile when the move starts.
    context.unit_movement_list = game.calculate_unit_movement_range_list(*landed, landing, PositionList());
    PassStepChoices choices;
    // The entry stays on the landing tile while the unit moves off, because land_troops closes the
    // plan there afterwards.
    choices.plan_entry = PlanEntryAfterMove::kept;
    choices.strikes_after_contact = true;
    const std::optional<MapPosition> end = move_pass_unit(game, context, view, landing, *target, choices);
    // After a contact, the strike that strikes_after_contact allows belongs to the move, so no
    // second attack follows here.
    if (!end || context.last_pass_move.contact) return;
    if (checked_country(*game.campaign, landed->country_id).activation != Country::at_war ||
        !landing_kinds::attacks_after_move(landed->id))
        return;
    // The edge already names its enemy; without one, the weakest enemy is sought from the tile
    // where the move really ended.
    const std::shared_ptr<MapPosition> enemy =
        attack
            ? attack->node2
            : game.calculate_weakest_attackable_enemy_position(*end, game.calculate_unit_strike_range_list(*end), true);
    if (enemy) strike_from_landing(context, view, landed, *end, *enemy, number(), true);
}

} // namespace

void land_troops(Game& game, PassContext& context, PassView& view, const LandingForm& form,
                 const MapPosition& transport_tile, const std::optional<MapPosition>& unload_tile,
                 const MapPosition& goal)
{
    Campaign& campaign = *game.campaign;
    if (!unload_tile) {
        // The troops stay aboard, and the transport leaves its plan.
        if (form.closes_plan) close_landing(game, form, transport_tile, nullptr);
        return;
    }
    const MapPosition landing = *unload_tile;
    const std::shared_ptr<Unit> transport = campaign.unit_map.item(transport_tile.x, transport_tile.y);
    const bool fog = game.options->fog_of_war;
    const Map<Fog>& unseen = campaign.ai_fog_of_war_map;
    // Under the fog of war the line appears when at least one of the two tiles is not hidden. It
    // is drawn before the landing is played, while the transport's tile still holds the state
    // tested here.
    if (!fog || unseen.item(transport_tile.x, transport_tile.y) != Fog::hidden ||
        unseen.item(landing.x, landing.y) != Fog::hidden) {
        // Under the fog of war the transport's own name is withheld and only its kind is shown.
        const bool by_kind = fog || transport->name.empty();
        view.pass_working_line(view.pass_text("#UNLOAD=") + ": " +
                               (by_kind ? view.pass_text(unit_type_text_key(transport->id)) : transport->name));
    }
    auto record = std::make_shared<ReplayStruct>();
    record->make(std::make_shared<MapPosition>(transport_tile), std::make_shared<MapPosition>(landing), 0, 0,
                 unload_record, 0, {}, nullptr, false, false);
    context.replay_list.extend(record);
    view.pass_play();
    context.replay_list.wipe_out();
    if (form.closes_plan) {
        // The entry must be copied to the landing tile before the transport's tile is cleared, or
        // the plan would be lost. From here on close_landing finds it under the landed unit.
        campaign.plan_map.put(campaign.plan_map.item(transport_tile.x, transport_tile.y), landing.x, landing.y);
        campaign.plan_map.put(nullptr, transport_tile.x, transport_tile.y);
    }

    // Read only after the replay has played, since that is what puts the troops on the tile. The
    // shared pointer keeps the unit readable for close_landing even if it has since moved on or
    // been lost in a fight.
    const std::shared_ptr<LandUnit> landed =
        std::dynamic_pointer_cast<LandUnit>(campaign.unit_map.item(landing.x, landing.y));
    // Attacks are weighed with the plan's goal as reference; a coast landing, which has no plan to
    // close, uses its own landing tile.
    if (landed_unit_may_go_on(game, form, landed.get(), landing, goal))
        act_after_landing(game, context, view, landed, landing, form.closes_plan ? goal : landing);
    else if (landed)
        hold_landing(game, context, view, landed, landing);
    // Closing comes last, on the landing tile even when the unit has moved on, because the entry
    // did not travel with it.
    if (form.closes_plan) close_landing(game, form, landing, landed.get());
}

} // namespace qvk
