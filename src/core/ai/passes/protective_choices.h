// What the computer's protective passes share: the class that holds a pass's game, context and view with the
// rules and walks the passes share, the kinds of unit their rules name, and the choice of the readiest unit a
// walk offers.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "ai/passes/protective_movement.h"
#include "model/land_unit.h"
#include "model/map_position.h"
#include "rules/game.h"
#include "rules/movement/movement_range.h"
#include "rules/turn/checked_country.h"
#include "support/function_ref.h"
#include "support/unit_ids.h"

namespace qvk {

struct CityDefenderBlock;

// The protective passes on one game, context and view (the routines of the passes of protective_movement.h,
// and what they share).
class ProtectiveMovement {
public:
    ProtectiveMovement(Game& game, PassContext& context, PassView& view) : game(game), context(context), view(view) {}

    void animate_protection_of_capitals();
    void animate_protection_of_cities_and_fortifications();
    void animate_replacement_of_garrisoned_positions();
    void animate_protection_of_land_garrison_positions();
    void animate_protective_movement_of_naval_units();
    void animate_protective_movement_of_special_units();
    void animate_protective_movement_of_land_units();
    void animate_protection_of_weak_fronts();
    bool bumpable_land_garrison_position(const MapPosition& garrison_position, int32_t plan_country,
                                         bool operational_allowed);
    bool bumpable_special_unit_position(const MapPosition& position, bool operational_allowed);

    // ---- rules the protective passes share (protective_rules.cpp) ----

    // The land (or air) unit on the tile; a unit of another class counts as none.
    std::shared_ptr<LandUnit> land_unit_at(const MapPosition& p) const;
    // Enemy land forces of a country at war could reach the tile this turn: an HQ, corps, army, commando,
    // engineers, paratroops, tank group or partisans, asked in that order.
    bool enemy_land_threat(const MapPosition& p) const;
    // The plan of the tile lets its unit go elsewhere: no plan, or a Fortify, Build Up Fleet, Offensive,
    // Defensive or Fleet plan.
    bool plan_spares_unit(const MapPosition& p) const;
    // A unit standing on one of the resource kinds given must stay there while enemy land forces could reach
    // it; elsewhere nothing holds it.
    bool guard_must_stay(const MapPosition& p, std::span<const int32_t> guarded_kinds) const;
    // Engineers building a fortification and paratroops prepared for a drop are busy.
    static bool busy_unit(const Unit& unit);
    // Whether the owner of the tile at p is at war.
    bool tile_owner_at_war(const MapPosition& p) const;
    // Whether the unit's own country is at war.
    bool unit_at_war(const Unit& unit) const;
    // The land threat at the tile is more than `factor` times its land defence, or else the air threat more
    // than `factor` times the air defence.
    bool tile_threatened(const MapPosition& p, float factor) const;
    // The air rules of an operational move, asked of a unit of any kind.
    bool air_operational_move_allowed(const Unit& unit) const;
    // The Garrison plans' goal positions on land, plan by plan, that hold a unit (`held`) or none.
    std::vector<GarrisonEntry> garrison_entries(bool held) const;

    // The units of the kind that could take the target this turn, one at a time to `consider` with their
    // position, which answers whether the walk stops there. By road: the side's units of the kind that reach
    // the target, nearest first for each power, each with its movement range in the context's movement list
    // (the reach test is the walk's). By rail (`by_rail`): every unit of the map, column by column; a friendly
    // unit of the kind that passes `eligible` and may move by rail gets its operate list in the context's
    // operate list and is considered when that list holds the target. By road `eligible` is asked too. The
    // tests only read the game, and ask for no rail reach of their own (the walk's is at hand while they run).
    using ReplacementTest = FunctionRef<bool(const LandUnit& unit, const MapPosition& position)>;
    void walk_replacements(const MapPosition& target, int32_t unit_kind, bool at_war, bool by_rail,
                           ReplacementTest eligible, ReplacementTest consider);
    // Whether the walk offers any unit. It stops at the first, yet leaves the context's lists as a walk over
    // every unit leaves them.
    bool replacement_offered(const MapPosition& target, int32_t unit_kind, bool at_war, bool by_rail,
                             ReplacementTest eligible);

    // ---- carrying out a move (protective_moves.cpp) ----

    // The whole step for the unit at `from`: its lists, the destination, the move.
    ProtectiveMoveResult protective_step(const MapPosition& from, const MapPosition& goal,
                                         const ProtectiveMoveChoices& how, PassProgress& progress);
    // The unit at `from` goes to `destination` (a tile of the lists prepared) for `goal`: the thinking line,
    // the move and the pass's books on the plan of the tile it leaves. The tile it ended on.
    std::optional<MapPosition> protective_move(const MapPosition& from, const MapPosition& destination,
                                               const MapPosition& goal, const ProtectiveMoveChoices& how,
                                               PassProgress& progress);
    // The unit at `from` goes straight to the target, on foot along its movement range or by rail.
    std::optional<MapPosition> move_straight_to(const MapPosition& from, const MapPosition& target, bool by_rail,
                                                const ProtectiveMoveChoices& how, PassProgress& progress);

    // ---- the defence of towns and the special units' move (protection_of_cities.cpp,
    // purchase_of_city_defender.cpp, protective_movement_of_special_units.cpp) ----

    // The special units' move: the thinking line, then a normal move along the path for the kinds named, else
    // straight onto the destination; a hidden enemy shows itself (and may attack) unless the unit flies.
    void special_unit_move(const MapPosition& from, const MapPosition& destination, const MapPosition& goal,
                           UnitKindSet path_kinds, const ProtectiveMoveChoices& how, PassProgress& progress);
    // An empty town of the side (a capital, or with `capitals_only` false a village, city or capital) that
    // the enemy's land forces could reach this turn.
    bool city_protection_target(const MapPosition& p, bool capitals_only) const;
    // A candidate defender may leave its tile: it stands on open ground, a port, an oil field or a mine, or
    // on a town or work that no enemy land force could reach and not on a capital it keeps for a Garrison
    // plan (or, with `fortify_keeps`, a Fortify plan).
    bool defender_may_leave(const MapPosition& p, bool fortify_keeps) const;
    // Buys a corps for the target when its controller can pay and a corps may stand there; the working line
    // is the key, the tag and the corps going to the target.
    CityDefenderPurchase purchase_city_defender(const MapPosition& target, const std::string& key,
                                                const std::string& tag);

private:
    Game& game;
    PassContext& context;
    PassView& view;
    MovementRange walk_range; // the range of the unit the walk looks at
    // Whether a walk wrote the context's movement list and its operate list.
    bool movement_list_written = false;
    bool operate_list_written = false;
    // What the special units' pass has learnt of its towns since its last move (while `keeps_replacements`):
    // whether the town's unit could be replaced, and the lists the search left written. The game stands as it
    // did, so the search would find the same.
    struct KeptReplacement {
        bool found = false;
        std::optional<EdgeList> movement;
        std::optional<PositionList> operate;
    };
    bool keeps_replacements = false;
    std::map<std::tuple<int32_t, int32_t, bool>, KeptReplacement> kept_replacements;

    // The walk of walk_replacements; with `lists_as_whole_walk`, a walk that stops leaves the lists as one that
    // went on to its end (asking no more units) would.
    void walk(const MapPosition& target, int32_t unit_kind, bool at_war, bool by_rail, ReplacementTest eligible,
              ReplacementTest consider, bool lists_as_whole_walk);

    // ---- the defence of capitals and weak fronts (protection_of_capitals.cpp, protection_of_weak_fronts.cpp) ----

    // The unit at p may leave for the capital of a country whose parent controls it.
    bool capital_defender(const MapPosition& p, const MapPosition& capital, int32_t parent_id, bool hq_moved) const;
    // The land (`by_air` false) or air defenders the ranked list sends to a weak town.
    void reinforce_weak_front(const MapPosition& city, bool by_air, PassProgress& progress);
    bool weak_front_candidate(const MapPosition& q, const MapPosition& city, bool by_air) const;

    // ---- garrisons (replacement_of_garrisoned_positions.cpp, protection_of_land_garrison_positions.cpp) ----

    // The garrison unit at g leaves for the enemy: true when it moved.
    bool free_garrison_unit(const MapPosition& g, const std::string& tag);
    // The readiest corps (first of the plan's country, then of the side) that can take g, on foot or by rail.
    std::shared_ptr<MapPosition> garrison_corps(const MapPosition& g, const PlanEvent& plan, bool by_rail);
    // The unit at `from` takes up the garrison at g for the plan: it joins it when it ends there.
    void enter_garrison(const MapPosition& from, const MapPosition& g, const std::shared_ptr<PlanEvent>& plan,
                        bool by_rail, const std::string& tag, UnitKindSet attackers);
    // A unit of the kind and the plan's country may leave q for a garrison.
    bool garrison_candidate(const LandUnit& unit, const MapPosition& q, const PlanEvent& plan) const;
    // The blocks of the garrison protection: the readiest unit that walks or goes by rail into g, and the
    // unit whose destination comes nearest g.
    std::shared_ptr<MapPosition> readiest_garrison_unit(const MapPosition& g, const PlanEvent& plan, bool by_rail);
    std::shared_ptr<MapPosition> nearest_garrison_walker(const MapPosition& g, const PlanEvent& plan,
                                                         std::optional<MapPosition>& destination);

    // ---- special units (protective_movement_of_special_units.cpp) ----

    // The unit on p may be moved by the special units' pass: the town it stands on can do without it, it is
    // the side's with action points, and it serves no Garrison plan.
    std::shared_ptr<LandUnit> special_unit_candidate(const MapPosition& p);

    // ---- ships (protective_movement_of_naval_units.cpp) ----

    // The naval pass's blocks: transports in port land their troops; damaged ships and loaded transports
    // without a plan sail for port; ships at sea where the enemy outweighs them by sea or from the air, or
    // (`in_port`) ships in a port with enemy troops beside it, sail for the nearest safe port.
    void land_troops_in_port();
    void bring_damaged_ships_in();
    void take_ships_out_of_danger(bool in_port);
    // The port the ship at `tile` heads for: a free safe port in its movement range (the context's movement
    // list), else the nearest safe port, else the nearest port; none when there is no port.
    std::shared_ptr<MapPosition> naval_goal_port(const MapPosition& tile, bool at_war);
    // The tile of the ship's movement range nearest the port, out of harm's way where there is one; its own
    // tile when it lies in that port already.
    std::optional<MapPosition> naval_destination(const MapPosition& tile, const MapPosition& port);

    // ---- room in port and landings (port_clearing.cpp) ----

    // A healthy warship in the port that a ship heads for (and reaches, by the context's movement list)
    // leaves it for a free tile of its own range, when it can.
    void clear_destination_port(const MapPosition& port);
    // The loaded transport at `tile` lands its troops beside its port (or, amphibious, on the first tile of
    // its unload list) when it may; `port_line` adds the naval pass's line naming the port.
    void unload_transport(const MapPosition& tile, bool port_line);

    // ---- the defence of empty towns (protection_of_cities.cpp) ----

    // The unit the block sends into the empty town, or none.
    std::shared_ptr<MapPosition> city_defender(const MapPosition& target, const CityDefenderBlock& block);

    // ---- a corps bought for an empty town (purchase_of_city_defender.cpp) ----

    // The corps of the owner's build list at the price its research gives it.
    int32_t city_defender_price(int32_t owner_id) const;
    // A fresh copy of the corps picture of the sprite set.
    std::shared_ptr<Unit> corps_template(int32_t sprite_set) const;
};

} // namespace qvk

namespace qvk::protective {

using U = UnitIdConstants;

// HQs, anti-air, artillery, rockets and aircraft: the units the special units' pass looks after.
inline constexpr UnitKindSet special_kinds{U::hq,        U::anti_air,         U::artillery,        U::rockets,
                                           U::air_fleet, U::tactical_bombers, U::strategic_bombers};
inline constexpr UnitKindSet air_kinds{U::air_fleet, U::tactical_bombers, U::strategic_bombers};

// The enemy forces that could take a tile by land, in the order they are asked for.
inline constexpr std::array<int32_t, 8> land_threat_kinds{U::hq,        U::corps,      U::army,       U::commando,
                                                          U::engineers, U::paratroops, U::tank_group, U::partisans};

// The readiest of the units a walk offers: one scoring more than the best so far (from 0) is chosen, so the
// first of equal scores wins and one scoring 0 never does. It never stops the walk.
class ReadiestUnit {
public:
    explicit ReadiestUnit(Game& rules) : rules_(rules) {}
    bool operator()(const LandUnit& unit, const MapPosition& q)
    {
        const float readiness = rules_.calculate_unit_readiness(unit, q);
        if (readiness > best_) {
            best_ = readiness;
            chosen = std::make_shared<MapPosition>(q);
        }
        return false;
    }
    std::shared_ptr<MapPosition> chosen;

private:
    Game& rules_;
    float best_ = 0.0f;
};

} // namespace qvk::protective
