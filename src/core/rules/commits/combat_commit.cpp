// One attack and what it changes on the map, told to the attacking side's view step by step.
#include "rules/commits/combat_commit.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "model/campaign.h"
#include "model/country.h"
#include "model/fortification.h"
#include "model/land_unit.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/research.h"
#include "model/resource_struct.h"
#include "model/tile.h"
#include "model/unit_kinds.h"
#include "rules/combat/combat_flags.h"
#include "rules/commits/attack_commit.h"
#include "rules/commits/combat_view.h"
#include "rules/engine/unit_off_its_tile.h"
#include "rules/game.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// Air fleets, strategic bombers and carriers get their attack sounds from their callers.
bool sounds_its_own_attack(int32_t kind)
{
    // For these kinds the combat steps only wait where they would otherwise play a sound.
    return kind == U::air_fleet || kind == U::strategic_bombers || kind == U::carrier;
}

bool town_or_port(int32_t kind)
{
    return kind == R::port || kind == R::village || kind == R::city || kind == R::capital;
}

// Each record gets a position of its own, independent of the caller's; null stays null and marks a
// record without that position.
std::shared_ptr<MapPosition> copy_of(const MapPosition* p) { return p ? std::make_shared<MapPosition>(*p) : nullptr; }

// The steps of one attack: the game, the view, and what the attack began with.
class UnitCombat {
public:
    // Members are initialised in the order they are declared, not in the order of this list. The
    // campaign must therefore stay declared before the units and the resource that are read from
    // it, and the computer flag before the two flags derived from it.
    UnitCombat(Game& game, CombatView& view, const MapPosition& ap, const MapPosition& dp, const CombatFlags& flags)
        : game(game), view(view), c(*game.campaign), ap(ap), dp(dp), flags(flags),
          computer(view.combat_in_computer_turn()), shown(!computer),
          recording(game.options->email || game.options->network || (game.options->ai && computer)),
          a(c.unit_map.item(ap.x, ap.y)), d(c.unit_map.item(dp.x, dp.y)), r(c.resource_map.item(dp.x, dp.y)),
          t(game.tile_at(dp))
    {
        // Only the attacker is required; the defender and the resource may be null, and the steps
        // below test for that.
        if (!a) throw Failure("no unit attacks from " + std::to_string(ap.x) + "," + std::to_string(ap.y));
    }

    void run();

private:
    Game& game;
    CombatView& view;
    Campaign& c;
    // Both positions and the flags are references to the caller's objects, which must outlive this
    // one.
    const MapPosition& ap;
    const MapPosition& dp;
    const CombatFlags& flags;
    // In the computer's turn the units stay on the map and their strengths are put back at the
    // end; the records carry the outcome.
    const bool computer;
    const bool shown;
    const bool recording;
    // Shared ownership keeps the attacker, the defender and the resource readable after they have
    // been taken off the map, which the messages and honours rely on.
    const std::shared_ptr<Unit> a;
    const std::shared_ptr<Unit> d;
    const std::shared_ptr<Resource> r;
    const Tile& t;

    std::string text(std::string_view key) const { return view.combat_text(key); }
    std::string unit_label(const Unit& unit) const
    {
        const std::string kind = text(unit_type_text_key(unit.id));
        return unit.name.empty() ? kind : unit.name + " " + kind;
    }
    // The country shown on the tile's messages: its owner, or its holder when it is occupied.
    int32_t flag_country() const { return game.occupied_tile(t) ? t.control_id : t.country_id; }
    Country& country_record(int32_t country_id) const
    {
        // An index outside the array and an empty slot both end in the same failure, so callers
        // get a valid reference.
        if (!c.country_array.valid_index(country_id) || !c.country_array.item(country_id))
            throw Failure("no country " + std::to_string(country_id));
        return *c.country_array.item(country_id);
    }

    void strike() { view.combat_strike(ap, dp, flags); }
    void record(const MapPosition* start, const MapPosition* end, int32_t value_1, int32_t value_2, int32_t type,
                std::shared_ptr<Unit> unit);
    void attack_sound(int32_t target_kind);
    void redraw_layers()
    {
        if (shown) view.combat_layers();
    }
    // A unit destroyed in combat leaves the map (in the player's turn), counts as a loss of its commanding
    // country, and gives its name back to its country's pool.
    void destroy(const std::shared_ptr<Unit>& unit, const MapPosition& position, bool defender);
    void take_emptied_tile();
    void charge_bombing_loss(int32_t strength_r0);
};

void UnitCombat::record(const MapPosition* start, const MapPosition* end, int32_t value_1, int32_t value_2,
                        int32_t type, std::shared_ptr<Unit> unit)
{
    if (!recording) return;
    auto made = std::make_shared<ReplayStruct>();
    // The suppression flags are read from the game as they stand at this call, so a strike has to
    // be recorded before the next one is made.
    made->make(copy_of(start), copy_of(end), value_1, value_2, type, 0, {}, std::move(unit), game.attacker_suppression,
               game.defender_suppression);
    view.combat_records().extend(made);
}

void UnitCombat::attack_sound(int32_t target_kind)
{
    // Without a sound the step still takes 200, so the attack keeps a pause either way.
    if (view.combat_sound_effects() && !sounds_its_own_attack(a->id))
        view.combat_attack_sound(*a, target_kind);
    else
        view.combat_wait(200);
}

void UnitCombat::destroy(const std::shared_ptr<Unit>& unit, const MapPosition& position, bool defender)
{
    // The map is left alone in the computer's turn, but the loss and the name are recorded in both
    // cases. Later tests for a unit on the tile therefore still find the fallen one in that turn.
    if (!computer) game.remove_unit(position);
    record_unit_destroyed_in_combat(game, *unit, defender);
}

// Notes the starting strengths, makes one strike or two, and settles the defender before the
// attacker. Tile control, the bombing cost and the loss summary follow, since they depend on who
// is left. The computer's turn ends by restoring the strengths, which must come last because the
// earlier steps compare them with the starting values.
void UnitCombat::run()
{
    const int32_t strength_a0 = a->strength;
    const bool a_naval = a->type_id == TypeIdConstants::water;
    const std::string a_label = unit_label(*a);
    const int32_t strength_d0 = d ? d->strength : 0;
    const bool d_naval = d && d->type_id == TypeIdConstants::water;
    std::string d_label;
    if (d) {
        const std::string kind = text(unit_type_text_key(d->id));
        const bool transport = d->id == U::transport || d->id == U::amphibious_transport;
        // A transport carries the name of its cargo, so its own kind goes in brackets: "1st Army
        // (Transport)" rather than "1st Army Transport".
        d_label = d->name.empty() ? kind : transport ? d->name + " (" + kind + ")" : d->name + " " + kind;
    }
    // A fortification counts only when a bombarding unit hits it with no defender present.
    // Otherwise its starting strength is taken as 0, so no drop is ever seen and nothing is
    // restored at the end.
    const bool resource_counts = (unit_kinds::bombards(a->id) && !d) || (r && r->id != R::fortification);
    const int32_t strength_r0 = r && resource_counts ? r->strength : 0;
    std::string r_label;
    if (r && town_or_port(r->id)) {
        const std::string kind = text(resource_type_text_key(r->id));
        r_label = r->name.empty()    ? kind
                  : r->id == R::port ? r->name + " " + text(resource_type_text_key(R::port))
                                     : r->name;
    }
    // The first flag that is set decides the type, so interception wins over escort if both are
    // set.
    const int32_t type = flags.interceptor_fire           ? ReplayAction::interception
                         : flags.escort_fire              ? ReplayAction::escort
                         : flags.defensive_artillery_fire ? ReplayAction::defensive_artillery
                         : flags.defensive_anti_air_fire  ? ReplayAction::defensive_anti_air
                                                          : ReplayAction::attack;

    if (shown) view.combat_layers();
    int32_t strength_a1 = strength_a0;
    // Bombarding an occupied resource takes two strikes, one at the resource and perhaps one at
    // the unit. An amphibious transport in a port, or a unit in a fortification, takes the single
    // strike of the other branch.
    const bool occupied_resource_strike =
        unit_kinds::bombards(a->id) && d && r && r->id != R::fortification && d->id != U::amphibious_transport;
    if (occupied_resource_strike) {
        {
            // The strike hits the resource alone: its unit stands aside meanwhile.
            const UnitOffItsTile aside(game, dp);
            if (shown) {
                view.combat_cursor(dp);
                view.combat_wait(500);
            }
            // With the defender aside, the tile looks empty to this strike. The enclosing block
            // ends before the second strike, which needs the unit back in place.
            strike();
            record(&ap, &dp, a->strength, r->strength, ReplayAction::attack, nullptr);
            // The attacker's loss is kept for later and its strength put back, so that a second
            // strike starts from the full value. If 10 falls to 8 here, 8 is remembered and the
            // unit shows 10 again.
            strength_a1 = a->strength;
            a->set_strength(strength_a0);
        }
        if (shown) {
            attack_sound(-1);
            if (r->strength < strength_r0)
                view.combat_explosion(dp);
            else
                view.combat_wait(200);
            view.combat_layers();
            view.combat_screen();
        }
        const Country& attacker_country = country_record(a->country_id);
        // In double precision, which holds every sum of 32-bit research values and levels a saved game may hold.
        double chance = 0.0;
        // A country without research keeps a chance of 0.
        if (attacker_country.research) {
            const Research& research = *attacker_country.research;
            // The chance grows with the attacker's level: a base of 10 and an increment of 5 at
            // level 2 give 20.
            chance =
                research.initial_bombardment +
                double(research.increment_array.valid_index(3) ? research.increment_array.item(3) : 0) * a->level_1;
        }
        // Clamping comes before the conversion, because converting a double outside the range of
        // the integer type is undefined.
        if (!game.random_boolean(int32_t(std::clamp(chance, double(INT32_MIN), double(INT32_MAX))))) {
            // A blank record stands for the second strike that did not happen, so a recorded
            // attack of this sort has two records in either case.
            record(nullptr, nullptr, 0, 0, ReplayAction::attack, nullptr);
        } else {
            if (shown) {
                view.combat_wait(500);
                view.combat_cursor(dp);
                view.combat_wait(200);
            }
            strike();
            record(nullptr, nullptr, strength_a1, d->strength, ReplayAction::attack, d);
            // What the attacker lost in this second strike is dropped; only the loss from the
            // strike on the resource is applied below.
            a->set_strength(strength_a0);
            // A submarine is passed as -1, the value used above for a strike on a resource.
            if (shown) attack_sound(d->id == U::sub ? -1 : d->id);
            if (d->strength <= 0) {
                destroy(d, dp, true);
                redraw_layers();
            }
        }
        if (shown) {
            if (d->strength < strength_d0) {
                view.combat_explosion(dp);
            } else {
                view.combat_wait(200);
                if (game.defender_suppression) view.combat_evaded(dp);
            }
        }
    } else {
        if (shown) {
            view.combat_cursor(dp);
            view.combat_wait(200);
        }
        strike();
        record(&ap, &dp, a->strength, d ? d->strength : (r ? r->strength : 0), type, nullptr);
        strength_a1 = a->strength;
        // The loss is held back until the defender's result has been shown, then applied further
        // down.
        a->set_strength(strength_a0);
        if (shown) {
            const bool sounds = view.combat_sound_effects();
            // Defensive artillery fire with sound effects on gets neither a sound nor a wait here.
            if (sounds && !flags.defensive_artillery_fire && !sounds_its_own_attack(a->id))
                view.combat_attack_sound(*a, d ? d->id : -1);
            else if (!sounds || sounds_its_own_attack(a->id))
                view.combat_wait(200);
        }
        // The defender leaves the map before the explosion is drawn; its object still holds the
        // strength compared below.
        if (d && d->strength <= 0) {
            destroy(d, dp, true);
            redraw_layers();
        }
        if (shown) {
            const bool hit = d ? d->strength < strength_d0 : (r && r->strength < strength_r0);
            if (hit) {
                view.combat_explosion(dp);
            } else {
                view.combat_wait(200);
                if (d && game.defender_suppression) view.combat_evaded(dp);
            }
        }
    }

    // Each attack by the computer adds one to the count on the target's tile.
    if (computer) game.combat_map.put(game.combat_map.item(dp.x, dp.y) + 1, dp.x, dp.y);
    if (shown) {
        view.combat_layers();
        view.combat_screen();
        if (d && !game.has_unit(dp)) view.combat_wait(200);
        view.combat_cursor(ap);
        view.combat_wait(500);
    }
    // Now the attacker's remembered loss takes effect, so both sides can fall in the same attack.
    a->set_strength(strength_a1);
    if (a->strength <= 0) {
        destroy(a, ap, false);
        redraw_layers();
    }
    if (shown) {
        if (a->strength < strength_a0) {
            view.combat_explosion(ap);
        } else {
            view.combat_wait(200);
            if (game.attacker_suppression) view.combat_evaded(ap);
        }
        view.combat_layers();
        view.combat_screen();
        // This has to follow the removal of a fallen attacker, because it looks on the map for the
        // unit that takes the tile.
        take_emptied_tile();
    }
    // The charge is made in both turns and needs the damaged strength, so it precedes the
    // restoring at the end.
    charge_bombing_loss(strength_r0);

    // The turn's loss summary and the honours of the unit that won (in the player's turn, where the
    // destroyed leave the map; the replay writes them for the computer's turn).
    LinkedList<std::string>& losses = view.combat_losses_summary();
    // In the computer's turn both units are still on the map, so neither of these two blocks
    // writes anything.
    if (!game.has_unit(ap)) {
        losses.extend(a_label + " " + text(a_naval ? "#SUNK=" : "#DESTROYED=") + std::to_string(a->country_id));
        // An honour is the loser's label, a tab and the short year. If both units fell, no one
        // receives one.
        if (d && game.has_unit(dp)) d->battle_honours.extend(a_label + "\t" + battle_honours_year(c));
    }
    if (d && !game.has_unit(dp)) {
        losses.extend(d_label + " " + text(d_naval ? "#SUNK=" : "#DESTROYED=") + std::to_string(d->country_id));
        if (game.has_unit(ap)) a->battle_honours.extend(d_label + "\t" + battle_honours_year(c));
    }
    // This range test depends on the numeric order of the unit types from air fleet to destroyer.
    const bool bombarding =
        a->id == U::artillery || a->id == U::rockets || (a->id >= U::air_fleet && a->id <= U::destroyer);
    if (r && bombarding && town_or_port(r->id) && r->strength < strength_r0) {
        const bool shore = a->id >= U::battleship && a->id <= U::destroyer;
        const std::string line = r_label + " " +
                                 text(shore ? "#DAMAGED_FROM_SHORE_BOMBARDMENT=" : "#DAMAGED_FROM_BOMBING=") +
                                 std::to_string(flag_country());
        // A resource damaged again gives the same text and is listed once.
        if (!losses.has(line)) losses.extend(line);
    }

    // Strengths return to their starting values, while the MPP charge and the loss counts made
    // above remain.
    if (computer) {
        if (a->strength != strength_a0) a->set_strength(strength_a0);
        if (d && d->strength != strength_d0) d->set_strength(strength_d0);
        // A starting value of 0 can mean that the resource was not counted, so it must not be
        // written back over a fortification's real strength.
        if (r && r->strength != strength_r0 && strength_r0 != 0) r->set_resource_strength(strength_r0);
    }
}

// The emptied tile changes hands when a land unit took it; a fortification or fortress overrun by ground
// troops is destroyed or wrecked. Only in the attacking player's turn.
void UnitCombat::take_emptied_tile()
{
    // The unit is looked up on the map rather than taken from the attacker: a fallen attacker
    // leaves this null, and nothing below then happens.
    const std::shared_ptr<Unit> standing = c.unit_map.item(ap.x, ap.y);
    const auto* land = dynamic_cast<const LandUnit*>(standing.get());
    if (!game.has_unit(dp) && land && land->id != U::artillery && land->id != U::rockets && land->id != U::air_fleet &&
        land->id != U::tactical_bombers && land->id != U::strategic_bombers)
        view.combat_adjacent_tile_control(land->control_id, land->country_id, dp);
    // Artillery and rockets count as ground troops here, although the test above keeps them from
    // taking the tile.
    const bool overrun_by_ground =
        land && land->id != U::air_fleet && land->id != U::tactical_bombers && land->id != U::strategic_bombers;
    // A defender must have stood there and be gone; an undefended fortification is not overrun by
    // this path.
    if (!d || game.has_unit(dp) || !r || (r->id != R::fortification && r->id != R::fortress) || !overrun_by_ground)
        return;
    const auto* works = dynamic_cast<const Fortification*>(r.get());
    const std::string x = !r->name.empty()       ? r->name
                          : r->id == R::fortress ? text("#FORTRESS=")
                                                 : text("#FORTIFICATION=");
    auto blast = [&] {
        if (view.combat_sound_effects()) view.combat_fortification_sound();
        view.combat_screen_from_buffer();
        view.combat_wait(250);
        view.combat_explosion(dp);
    };
    // Without the flag, or if the resource is not of the fortification class, the works stay on
    // the map and drop to strength 0.
    if (works && works->destroy_on_overrun) {
        c.resource_map.put(nullptr, dp.x, dp.y);
        view.combat_splash(1500, x + " " + text("#DESTROYED_BY_COMBAT="), flag_country());
        a->battle_honours.extend(x + "\t" + battle_honours_year(c));
        blast();
        // Control is settled a second time, now that the works are off the map.
        view.combat_adjacent_tile_control(a->control_id, a->country_id, dp);
        view.combat_wait(200);
    } else if (r->strength > 0) {
        // Works already at 0 are skipped, so they bring no second message or explosion.
        r->set_resource_strength(0);
        view.combat_splash(1500, x + " " + text("#HEAVILY_DAMAGED_FROM_COMBAT="), flag_country());
        blast();
    }
}

// What a bombed resource costs the country that holds it, never more than it has.
void UnitCombat::charge_bombing_loss(int32_t strength_r0)
{
    // A resource with a unit on it costs its holder MPP only under a bombarding attacker; a ground
    // attack on a garrisoned city costs nothing.
    if (!r || r->id < R::port || r->id > R::capital || (d && !unit_kinds::bombards(a->id))) return;
    int32_t value = 0;
    // A resource type without an entry keeps the value 0 and so causes no charge.
    if (c.resource_list.valid_index(r->id + 1) && c.resource_list.i_th(r->id + 1))
        value = c.resource_list.i_th(r->id + 1)->value;
    // In 64 bits, which hold every product of a 32-bit strength and value that a saved game may hold.
    int64_t loss = (int64_t(strength_r0) - r->strength) * value;
    Country& holder = *c.country_array.item(t.control_id);
    // A fall from 10 to 7 at a value of 5 costs 15, but a holder with 12 pays 12. A holder below
    // zero ends up with a negative loss and pays nothing.
    if (holder.mpp - loss < 0) loss = holder.mpp;
    if (loss <= 0) return;
    // Fog hides only the message; the charge below is made regardless.
    if (shown && (!game.options->fog_of_war || c.fog_of_war_map.item(dp.x, dp.y) == Fog::full_view)) {
        const std::string name = text(country_text_key(t.control_id));
        const std::string amount = " " + std::to_string(loss) + " " + text("#MPP=");
        const std::string message = game.has_active_minor(t.control_id)
                                        ? name + " " + text("#AND_MINORS=") + " " + text("#LOSE=") + amount
                                        : name + " " + text("#LOSES=") + amount;
        view.combat_splash(2000, message, t.control_id);
        view.combat_screen();
    }
    holder.set_mpp(holder.mpp - int32_t(loss));
    view.combat_mpp_shown();
}

} // namespace

void commit_unit_combat(Game& game, const MapPosition& attacker_position, const MapPosition& defender_position,
                        const CombatFlags& flags, CombatView& view)
{
    // The object lives for this one statement, so the references it keeps to the arguments stay
    // valid throughout.
    UnitCombat(game, view, attacker_position, defender_position, flags).run();
}

std::string battle_honours_year(const Campaign& campaign)
{
    std::string year = std::to_string(campaign.date.year());
    // Only the last two digits are kept: 1941 gives '41 and 1905 gives '05. A year of one or two
    // digits stays whole.
    if (year.size() > 2) year = year.substr(year.size() - 2);
    return "'" + year;
}

} // namespace qvk
