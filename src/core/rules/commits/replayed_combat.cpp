// Replayed fire between two units: attacks and bombardments, escorts against interceptors, and defensive
// artillery and anti-air fire. The map takes the recorded strengths; the rules of the emptied tile, the
// overrun fortification and the MPP lost are those of the attack itself.
#include <algorithm>

#include "model/campaign.h"
#include "model/country.h"
#include "model/fortification.h"
#include "model/land_unit.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource_struct.h"
#include "model/tile.h"
#include "model/unit_kinds.h"
#include "rules/commits/combat_commit.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/replay_steps.h"
#include "rules/commits/replay_view.h"
#include "rules/commits/tile_control.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;

} // namespace

// Shows the approach of the record at cursor + 1 without applying anything: no strength changes
// here, and the record stays in the list for its own step. That step, replay_attack, looks back at
// the type of the record before it and skips its own approach when one of the answering kinds
// stood there.
void ReplaySteps::preview_next_attack(int32_t cursor)
{
    // A record that answers an attack shows that attack's approach first; when it is the last record, or
    // the next one is no attack on the map, there is nothing to preview.
    if (!list.valid_index(cursor + 1)) return;
    const ReplayStruct& next = *list.i_th(cursor + 1);
    // Both positions are tested for null first. Any non-empty refusal text also ends the preview,
    // so a record that cannot be played on the present map is not previewed.
    if (!next.start_position || !next.end_position || replay_record_refusal(game, list, cursor + 1).size()) return;
    approach(next);
    view.replay_select(std::nullopt);
    view.replay_redraw();
}

void ReplaySteps::show_fired_at(int32_t cursor)
{
    // A unit fired at that survives goes on to attack: its attack is shown first. One destroyed is shown.
    const ReplayStruct& r = *list.i_th(cursor);
    // value_2 is the strength the target is left with: 3 means it lives on and its own attack is
    // previewed, 0 means no attack follows and its tile is centred, revealed and highlighted
    // instead. This has to run before the recorded strengths are applied, while the target still
    // stands on the map.
    if (r.value_2 > 0) {
        preview_next_attack(cursor);
        return;
    }
    const MapPosition& end = *r.end_position;
    view.replay_centre(end, true);
    reveal(game.campaign->ai_fog_of_war_map, end);
    view.replay_highlight(end);
}

// Ends a supporting shot. The callers run it after the recorded strengths are set, so the redraw
// shows the result, and the zeroed action points and strikes leave the unit nothing to act with
// this turn. The callers hold a shared pointer, so the reference stays valid even when the unit
// has been taken off the map.
void ReplaySteps::close_fire(Unit& firing)
{
    view.replay_redraw();
    firing.set_action_points(0);
    firing.set_strikes(0);
}

// ---- code 0: an attack ----

void ReplaySteps::replay_attack(int32_t cursor)
{
    // A unit must stand at start, since a is used without a null test; d and res may both be null.
    // The three shared pointers are taken before any strength changes, so the names, countries and
    // types of units removed further down can still be read for the loss lines.
    const ReplayStruct& r = *list.i_th(cursor);
    const MapPosition start = *r.start_position;
    const MapPosition end = *r.end_position;
    Campaign& c = *game.campaign;
    const Tile& t = game.tile_at(end);
    const std::shared_ptr<Unit> a = c.unit_map.item(start.x, start.y);
    const std::shared_ptr<Unit> d = c.unit_map.item(end.x, end.y);
    const std::shared_ptr<Resource> res = c.resource_map.item(end.x, end.y);
    int32_t mpp_loss = 0;
    const std::string a_kind = unit_kind_text(a->id);
    const std::string a_text = a->name.empty() ? a_kind : a->name + " " + a_kind;
    std::string d_text;
    if (d) {
        const std::string kind = unit_kind_text(d->id);
        // Gives "Name Kind" for ordinary units, "Name (Kind)" for ids from transport upwards, and
        // the kind alone for a unit without a name.
        d_text = d->name.empty() ? kind : d->id >= U::transport ? d->name + " (" + kind + ")" : d->name + " " + kind;
    }

    // The earlier record is read only from cursor 2 on, as the first record has none before it.
    // After types 3, 14 and 15 this attack's approach has already been shown by
    // preview_next_attack, and a second one would repeat it.
    const bool previewed = cursor > 1 && [&] {
        const int32_t before = list.i_th(cursor - 1)->type;
        return before == 2 || before == 3 || before == 14 || before == 15;
    }();
    // One bombardment can fill two records: this one then carries the resource's new strength in
    // value_2, and the continuation carries the defender's. Without a pair, value_2 belongs to the
    // defender if there is one, otherwise to the resource.
    const bool pair = is_continuation(cursor + 1, ReplayAction::attack) && res && d && unit_kinds::bombards(a->id) &&
                      res->id != R::fortification;
    if (!previewed) {
        approach(r);
    } else {
        view.replay_cursor(pair || !d ? std::optional<MapPosition>(start) : std::nullopt, end);
        view.replay_wait(300);
    }
    // When no sound was played, a wait of 200 ms keeps the pace.
    if (!view.replay_attack_sound(*a, d ? d->id : -1)) view.replay_wait(200);
    view.replay_select(std::nullopt);
    view.replay_redraw();

    // The MPP a bombed town, port or field lost, as the attack charged it: no more than its country held.
    auto resource_hit = [&](int32_t after) {
        // An unchanged strength means no hit: no loss and no explosion. The loss must be worked
        // out before the new strength is stored, because it needs the old one. With strength 8
        // falling to 5 and a value of 10, the loss is 30; if the country holds 12 MPP it is cut to
        // 12, and a negative result becomes 0. Resource types outside port to capital lose
        // strength but cost no MPP.
        if (after == res->strength) return;
        if (res->id >= R::port && res->id <= R::capital && c.resource_list.valid_index(res->id + 1) &&
            c.resource_list.i_th(res->id + 1))
            // In 64 bits, which hold every product of a 32-bit strength and value a saved game may hold.
            mpp_loss = int32_t(std::max<int64_t>(
                std::min<int64_t>((int64_t(res->strength) - after) * c.resource_list.i_th(res->id + 1)->value,
                                  c.country_array.item(t.control_id)->mpp),
                0));
        res->set_resource_strength(after);
        view.replay_explosion(end);
    };
    if (pair) {
        resource_hit(r.value_2);
        view.replay_redraw();
        view.pause();
        // Taking the continuation out of the list keeps it from being replayed as an attack of its
        // own. It is taken only now, after the hit on the resource has been shown and paused on.
        const std::shared_ptr<ReplayStruct> follow_up = take_continuation(cursor, ReplayAction::attack);
        // A defender of strength 6 with a recorded 4 is set to 4 and an explosion is shown; with a
        // recorded 6 nothing was lost, so there is only a short wait, plus the evaded sign if a
        // loss was suppressed. A recorded 0 or less always takes the first branch, which removes
        // the unit before the layers are redrawn.
        if (follow_up->unit && (follow_up->value_2 != d->strength || follow_up->value_2 <= 0)) {
            d->set_strength(follow_up->value_2);
            if (d->strength <= 0) {
                remove_unit_and_clear_fog(game, end);
                view.replay_layers();
            }
            view.replay_explosion(end);
        } else {
            view.replay_wait(200);
            if (follow_up->defender_suppression) view.replay_evaded(end);
        }
    } else if (d) {
        set_replayed_strength(*d, end, r.value_2, r.defender_suppression);
    } else if (res) {
        resource_hit(r.value_2);
    }
    view.replay_layers();
    view.replay_cursor(std::nullopt, start);
    view.replay_wait(300);
    // The attacker's strength comes last, once the target's result is on screen and the cursor is
    // back on the start tile. The attacker may be gone from the map after this, so the code below
    // asks the map again instead of relying on a.
    set_replayed_strength(*a, start, r.value_1, r.attacker_suppression);
    view.replay_redraw();

    // The emptied tile changes hands as in the attack itself: not to artillery, rockets or aircraft.
    const auto land = std::dynamic_pointer_cast<LandUnit>(c.unit_map.item(start.x, start.y));
    // land was read from the map again after the losses: an empty start tile or a unit that is no
    // LandUnit gives null, and neither the takeover nor the overrun below takes place.
    if (!game.has_unit(end) && land && land->id != U::artillery && land->id != U::rockets &&
        !unit_kinds::is_aircraft(land->id))
        animate_adjacent_tile_control_after_land_unit_move_on_map_surface(game, view, land->control_id,
                                                                          land->country_id, end);
    // Applies only when a defender stood on the works and has just been lost; an undefended
    // fortification is not overrun here.
    if (d && !game.has_unit(end) && res && (res->id == R::fortification || res->id == R::fortress) && land &&
        !unit_kinds::is_aircraft(land->id)) {
        const auto* works = dynamic_cast<const Fortification*>(res.get());
        const std::string x = !res->name.empty()       ? res->name
                              : res->id == R::fortress ? text("#FORTRESS=")
                                                       : text("#FORTIFICATION=");
        const int32_t flag = game.occupied_tile(t) ? t.control_id : t.country_id;
        auto blast = [&] {
            view.replay_sound(ReplaySound::fortification_destroyed, nullptr);
            view.replay_screen();
            view.replay_wait(250);
            view.replay_explosion(end);
        };
        // Works marked for destruction leave the resource map, and tile control is then worked out
        // once more with them gone. Other works stay on the map with strength 0, and if they were
        // at 0 already nothing is shown. res keeps the removed object alive to the end of the
        // method.
        if (works && works->destroy_on_overrun) {
            c.resource_map.put(nullptr, end.x, end.y);
            view.replay_splash(x + " " + text("#DESTROYED_BY_COMBAT="), flag);
            blast();
            animate_adjacent_tile_control_after_land_unit_move_on_map_surface(game, view, land->control_id,
                                                                              land->country_id, end);
            view.replay_wait(200);
        } else if (res->strength != 0) {
            res->set_resource_strength(0);
            view.replay_splash(x + " " + text("#HEAVILY_DAMAGED_FROM_COMBAT="), flag);
            blast();
        }
    }
    // With fog of war on, the loss is announced only when the tile is in full view; with fog off
    // it is announced regardless.
    if (mpp_loss > 0 && (!game.options->fog_of_war || c.fog_of_war_map.item(end.x, end.y) == Fog::full_view)) {
        const std::string name = country_name(t.control_id);
        const std::string amount = " " + std::to_string(mpp_loss) + " " + text("#MPP=");
        view.replay_splash(game.has_active_minor(t.control_id)
                               ? name + " " + text("#AND_MINORS=") + " " + text("#LOSE=") + amount
                               : name + " " + text("#LOSES=") + amount,
                           t.control_id);
        view.replay_screen();
        view.pause();
    }
    if (view.replay_in_computer_turn()) {
        auto line = [&](const std::string& label, const Unit& u) {
            return label + " " + text(u.type_id == TypeIdConstants::water ? "#SUNK=" : "#DESTROYED=") +
                   std::to_string(u.country_id);
        };
        // Each side is tested on the map, so when both units fell both lines are written and
        // neither earns an honour. A survivor records its victim as name, tab and year.
        if (!game.has_unit(start)) {
            view.replay_loss(line(a_text, *a));
            if (game.has_unit(end))
                c.unit_map.item(end.x, end.y)->battle_honours.extend(a_text + "\t" + battle_honours_year(c));
        }
        if (d && !game.has_unit(end)) {
            view.replay_loss(line(d_text, *d));
            if (game.has_unit(start)) a->battle_honours.extend(d_text + "\t" + battle_honours_year(c));
        }
    }
    game.calculate_ai_fog_of_war(true);
    // Fog is recalculated after the losses; a surviving target on a hidden tile is then raised to
    // spotted, while tiles with a better view keep it.
    if (game.has_unit(end) && game.options->fog_of_war && c.fog_of_war_map.item(end.x, end.y) == Fog::hidden)
        c.fog_of_war_map.put(Fog::spotted, end.x, end.y);
    face_units();
    view.replay_redraw();
    view.pause();
}

// ---- code 3: escorts fight the interceptors ----

void ReplaySteps::replay_escort_fire(int32_t cursor)
{
    // The raid that the escorts protect is previewed first, then the interceptors at end and the
    // escorts at start are introduced. Both tiles must hold a unit, as neither pointer is tested.
    preview_next_attack(cursor);
    const ReplayStruct& r = *list.i_th(cursor);
    const MapPosition start = *r.start_position;
    const MapPosition end = *r.end_position;
    const std::shared_ptr<Unit> escort = game.campaign->unit_map.item(start.x, start.y);
    const std::shared_ptr<Unit> interceptor = game.campaign->unit_map.item(end.x, end.y);
    view.replay_mark(end);
    view.replay_sound(ReplaySound::interceptors, interceptor.get());
    view.replay_splash(text("#INTERCEPTORS="), interceptor->country_id);
    view.replay_redraw();
    view.replay_wait(300);
    reveal(game.campaign->ai_fog_of_war_map, start);
    view.replay_redraw();
    view.replay_mark(start);
    view.replay_sound(ReplaySound::escorts, escort.get());
    view.replay_splash(text("#ESCORTS="), escort->country_id);
    view.replay_redraw();
    view.replay_wait(300);
    // The interceptor's result is shown before the escort's own loss, and close_fire follows both
    // so that its redraw includes them.
    replay_fire_exchange(r, *interceptor, true);
    set_replayed_strength(*escort, start, r.value_1, r.attacker_suppression);
    close_fire(*escort);
}

// ---- codes 14 and 15: defensive artillery and anti-air fire ----

void ReplaySteps::replay_defensive_fire(int32_t cursor)
{
    const ReplayStruct& r = *list.i_th(cursor);
    const MapPosition start = *r.start_position;
    const MapPosition end = *r.end_position;
    const bool artillery = r.type == ReplayAction::defensive_artillery;
    // Comes before the exchange, since it shows the target's coming attack or, for a target about
    // to be destroyed, its tile.
    show_fired_at(cursor);
    const std::shared_ptr<Unit> firing = game.campaign->unit_map.item(start.x, start.y);
    const std::shared_ptr<Unit> target = game.campaign->unit_map.item(end.x, end.y);
    reveal(game.campaign->fog_of_war_map, start, artillery);
    view.replay_mark(start);
    if (artillery) {
        view.replay_wait(250);
        view.replay_cursor(start, end);
    }
    view.replay_sound(artillery ? ReplaySound::artillery_fire : ReplaySound::anti_air_fire, nullptr);
    view.replay_splash(text(artillery ? "#DEFENSIVE_ARTILLERY=" : "#DEFENSIVE_ANTI_AIR="), firing->country_id);
    view.replay_redraw();
    // The last argument is true only for a surviving target: value_2 of 4 gives true, 0 gives
    // false.
    replay_fire_exchange(r, *target, r.value_2 > 0);
    set_replayed_strength(*firing, start, r.value_1, r.attacker_suppression);
    close_fire(*firing);
}

} // namespace qvk
