// Plan removals: the computer drops the plans of the side to move whose goal is won or lost, whose balance
// has tipped, whose conditions fail, whose time is up or which lack their units, and writes each removal to
// the planning log when debug logs are on.
#include "ai/passes/pass_view.h"
#include "ai/passes/plan_passes.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "rules/game.h"
#include "rules/turn/debug_logs.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using P = PlanIdConstants;
using U = UnitIdConstants;

// The log's family mark of a plan kind.
std::string family_code(int32_t id)
{
    switch (id) {
    case P::garrison: return "|G|";
    case P::fortify: return "|F|";
    case P::build_up_offensive: return "|BO|";
    case P::build_up_amphibious:
    case P::build_up_amphibious_minor: return "|BA|";
    case P::build_up_transport:
    case P::build_up_transport_minor: return "|BS|";
    case P::build_up_fleet:
    case P::fleet: return "|BF|";
    case P::offensive: return "|O|";
    case P::defensive: return "|D|";
    case P::amphibious:
    case P::amphibious_minor: return "|AT|";
    default: return "|ST|"; // transports
    }
}

bool build_up(int32_t id) { return id >= P::build_up_offensive && id <= P::build_up_fleet; }
bool operation(int32_t id) { return id >= P::offensive && id <= P::fleet; }
bool transport_kind(int32_t id)
{
    return id == P::build_up_transport || id == P::build_up_transport_minor || id == P::transport ||
           id == P::transport_minor;
}
bool amphibious_kind(int32_t id)
{
    return id == P::build_up_amphibious || id == P::build_up_amphibious_minor || id == P::amphibious ||
           id == P::amphibious_minor;
}

// Why a plan of the side to move goes: its log code, or empty when it stays. Build-ups, garrisons and
// fortifications whose time has run out start their count again instead.
class PlanReview {
public:
    PlanReview(Game& game, PlanEvent& plan) : game_(game), plan_(plan) {}

    std::string failure()
    {
        if (const std::string code = balance_failure(); !code.empty()) return code;
        if (const std::string code = goal_or_condition_failure(); !code.empty()) return code;
        renew();
        if (operation(plan_.id) && plan_.turns_passed == plan_.length) return "|TP|";
        if (plan_.size == 0 && plan_.id != P::garrison) return "|S|";
        if (!has_units_it_needs()) return "|U|";
        return {};
    }

private:
    std::string balance_failure() const
    {
        if (plan_.id == P::offensive && plan_.tactical_threat != 0 &&
            plan_.tactical_defence / plan_.tactical_threat < plan_.cancel_ratio)
            return "|O|";
        if (plan_.id == P::defensive && plan_.tactical_defence != 0 &&
            plan_.tactical_threat / plan_.tactical_defence < plan_.cancel_ratio)
            return "|D|";
        return {};
    }

    // The goal tests of the kind's family (letter a) and the script conditions (b to e), in the family's order.
    std::string goal_or_condition_failure()
    {
        const std::string family = family_code(plan_.id);
        const char* letters = "bcde";
        bool goal_test = false;
        switch (plan_.id) {
        case P::offensive: goal_test = offensive_goal_achieved(); break;
        case P::defensive:
            goal_test = goal_lost();
            letters = "";
            break;
        case P::garrison: break;
        case P::fortify: goal_test = fortify_goal_settled(); break;
        case P::build_up_offensive: goal_test = build_up_goal_achieved(); break;
        case P::build_up_transport:
        case P::build_up_transport_minor: goal_test = goal_lost(); break;
        case P::amphibious:
        case P::amphibious_minor: letters = "e"; break;
        case P::transport:
        case P::transport_minor:
            goal_test = goal_lost();
            letters = "e";
            break;
        default: break; // the amphibious and fleet build-ups and the fleet have no goal test
        }
        if (goal_test) return family + "a";
        for (const char* letter = letters; *letter; ++letter)
            if (condition_fails(*letter)) return family + *letter;
        return {};
    }

    bool condition_fails(char letter)
    {
        switch (letter) {
        case 'b': return game_.plan_friendly_position_condition_failure(plan_);
        case 'c': return game_.plan_variable_condition_failure(plan_);
        case 'd': return game_.plan_tactical_condition_failure(plan_);
        default: return game_.plan_position_cancel_failure(plan_);
        }
    }

    const MapPosition& goal() const { return *plan_.goal_position_list.first(); }
    const Tile& goal_tile() const { return *game_.campaign->tile_map.item(goal().x, goal().y); }
    const Resource* goal_resource() const { return game_.campaign->resource_map.item(goal().x, goal().y).get(); }
    const Country& goal_owner() const { return *game_.campaign->country_array.item(goal_tile().country_id); }
    bool goal_owner_at_war() const { return goal_owner().activation == Country::at_war; }

    bool offensive_goal_achieved() const
    {
        return !goal_owner_at_war() || !goal_resource() || game_.friendly_resource(*goal_resource(), goal());
    }
    bool build_up_goal_achieved() const
    {
        return !goal_resource() || game_.friendly_resource(*goal_resource(), goal());
    }
    bool goal_lost() const
    {
        return (!goal_owner_at_war() && goal_tile().country_id != plan_.country_id) || !goal_resource() ||
               game_.enemy_resource(*goal_resource(), goal());
    }
    // A fortification is settled once the enemy holds the tile or something stands built on it.
    bool fortify_goal_settled() const { return game_.enemy_tile(goal_tile()) || goal_resource(); }

    void renew()
    {
        const bool due = build_up(plan_.id) ? plan_.turns_passed > plan_.build_length
                                            : (plan_.id == P::garrison || plan_.id == P::fortify) &&
                                                  plan_.turns_passed == plan_.length;
        if (!due) return;
        plan_.turns_passed = 0;
        plan_.start_ratio = 0.0f;
    }

    // Every plan but garrisons, fortifications and fleets needs fighting troops; a sea-borne plan may do
    // with a support unit and its ship.
    bool has_units_it_needs() const
    {
        const int32_t id = plan_.id;
        if (id == P::garrison || id == P::fortify || id == P::build_up_fleet || id == P::fleet) return true;
        for (int32_t kind : {U::corps, U::army, U::commando, U::engineers, U::paratroops, U::tank_group, U::partisans})
            if (game_.plan_has_unit_type(plan_, kind)) return true;
        if (!transport_kind(id) && !amphibious_kind(id)) return false;
        bool support = false;
        for (int32_t kind : {U::hq, U::anti_tank, U::anti_air, U::artillery, U::rockets})
            if (game_.plan_has_unit_type(plan_, kind)) {
                support = true;
                break;
            }
        return support && game_.plan_has_unit_type(plan_, transport_kind(id) ? U::transport : U::amphibious_transport);
    }

    Game& game_;
    PlanEvent& plan_;
};

} // namespace

void handle_plan_removals(Game& game, PassView& view)
{
    guarded_engine("handle_plan_removals", [&] {
        Campaign& c = *game.campaign;
        if (view.pass_debug_logging()) set_planning_log_header(game);
        std::string log; // the lines of this pass's removals
        int32_t i = 1;
        while (i <= c.plan_event_list.count()) {
            const std::shared_ptr<PlanEvent> plan = c.plan_event_list.i_th(i);
            const std::string code =
                game.friendly_country(plan->country_id) ? PlanReview(game, *plan).failure() : std::string();
            if (code.empty()) {
                ++i;
                continue;
            }
            if (view.pass_debug_logging()) {
                if (log.empty()) log = "\n" + debug_log_date(game) + "\n";
                const MapPosition& goal = *plan->goal_position_list.first();
                log += code + " " + view.pass_text(country_text_key(plan->country_id)) + ":  " +
                       AiPlanningCalculations::plan_type_names().item(plan->id) + " -> " + std::to_string(goal.x) +
                       "," + std::to_string(goal.y) + "\n";
            }
            game.remove_plan(*plan); // the next plan moves up to i
        }
        if (!log.empty() && view.pass_debug_logging()) append_debug_log(game, "planning.log", log);
    });
}

} // namespace qvk
