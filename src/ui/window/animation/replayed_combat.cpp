// Replayed fire between two units: attacks and bombardments, escorts against interceptors, and defensive
// artillery and anti-air fire. The map takes the recorded strengths; the rules of the emptied tile, the
// overrun fortification and the MPP lost are those of the attack itself.
#include "model/campaign.h"
#include "model/country.h"
#include "model/fortification.h"
#include "model/land_unit.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource_struct.h"
#include "model/tile.h"
#include "model/unit_kinds.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "window/animation/animation_engine.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// Replays recorded fire by writing the recorded strengths to the units at the record's start and
// end, without working out a fight anew. Escort and defensive fire look ahead to record cursor + 1
// and show its approach first; replay_attack looks back at cursor - 1 so as not to show that
// approach again. Each handler settles the target's loss before the firing unit's. The firing unit
// must stand on its start tile, since it is dereferenced without a test. Strengths, tile control
// and fog change in a fast replay too, while sounds and waits do not run there.
const MapPosition no_combat_position{-1, -1};

// The unit kinds whose attack on a tile with both a unit and a resource may be recorded as two
// attacks, one for each. replay_attack uses this to recognise such a pair.
bool strikes_resources(int32_t kind)
{
    return kind == U::rockets || kind == U::strategic_bombers || kind == U::battleship || kind == U::cruiser ||
           kind == U::destroyer;
}

} // namespace

void AnimationEngine::preview_next_attack(int32_t cursor)
{
    // A record that answers an attack shows that attack's approach first; when it is the last record, or
    // the next one is no attack on the map, there is nothing to preview.
    if (!playing_list.valid_index(cursor + 1)) return;
    const ReplayStruct& next = *playing_list.i_th(cursor + 1);
    // approach() needs both positions, and an empty refusal text means that the record can be
    // played. The next record is only shown here; its losses are applied when it is replayed
    // itself.
    if (!next.start_position || !next.end_position || replay_record_refusal(cursor + 1).size()) return;
    approach(next);
    last_unit_position_selected = no_combat_position;
    replay_redraw();
}

void AnimationEngine::show_fired_at(int32_t cursor)
{
    // A unit fired at that survives goes on to attack: its attack is shown first. One destroyed is shown.
    const ReplayStruct& r = *playing_list.i_th(cursor);
    // value_2 is the strength left to the unit fired at: with 4 the coming attack is previewed,
    // with 0 the tile itself is shown.
    if (r.value_2 > 0) {
        preview_next_attack(cursor);
        return;
    }
    const MapPosition& end = *r.end_position;
    replay_centre(end, true);
    // Not tied to fast_replay(), unlike the centring before it and the highlight after it.
    reveal(game->campaign->ai_fog_of_war_map, end);
    replay_highlight(end);
}

// Ends the firing unit's turn. With both values at zero animate_unit_flashing no longer marks it
// as able to act. Callers hold the unit by shared_ptr, so it can still be written to if its loss
// took it off the map.
void AnimationEngine::close_fire(Unit& firing)
{
    replay_redraw();
    firing.set_action_points(0);
    firing.set_strikes(0);
}

// ---- code 0: an attack ----

void AnimationEngine::replay_attack(int32_t cursor)
{
    // The order is approach, sound, loss at the target, loss of the attacker, tile control,
    // messages, honours, fog. The later steps ask the map who is still standing, so they depend on
    // both losses having been applied.
    const ReplayStruct& r = *playing_list.i_th(cursor);
    const MapPosition start = *r.start_position;
    const MapPosition end = *r.end_position;
    Campaign& c = *game->campaign;
    const Tile& t = game->tile_at(end);
    // a, d and res are held as shared pointers, so their country, type and strength stay readable
    // after the map has dropped them. d is null when the tile holds no unit and res when it holds
    // no resource; a must exist.
    const std::shared_ptr<Unit> a = c.unit_map.item(start.x, start.y);
    const std::shared_ptr<Unit> d = c.unit_map.item(end.x, end.y);
    const std::shared_ptr<Resource> res = c.resource_map.item(end.x, end.y);
    int32_t mpp_loss = 0;
    const std::string a_text = unit_label(*a);
    std::string d_text;
    if (d) {
        const std::string kind = unit_kind_text(d->id);
        // An unnamed unit is called by its kind. A named one gets the kind in brackets from
        // U::transport upwards and plainly after the name below that.
        d_text = d->name.empty() ? kind : d->id >= U::transport ? d->name + " (" + kind + ")" : d->name + " " + kind;
    }

    // Records count from 1, so the first one has no predecessor to look at. If record 5 is
    // defensive artillery and record 6 this attack, record 5 has already shown the approach, and
    // only the cursor and a short wait follow here.
    const bool previewed = cursor > 1 && [&] {
        const int32_t before = playing_list.i_th(cursor - 1)->type;
        return before == 2 || before == 3 || before == 14 || before == 15;
    }();
    // Two attack records in a row on one tile form a pair: the first carries the strength left to
    // the resource, the second that of the unit on it. Without this test the first value would be
    // given to the unit.
    const bool pair = is_continuation(cursor + 1, ReplayAction::attack) && res && d && strikes_resources(a->id) &&
                      res->id != R::fortification;
    if (!previewed) {
        approach(r);
    } else {
        replay_cursor(pair || !d ? std::optional<MapPosition>(start) : std::nullopt, end);
        if (!fast_replay()) wait_milliseconds(300);
    }
    if (!fast_replay()) {
        // With sound off a wait takes its place, so the shot still has a beat of its own. A
        // missing defender is passed as kind -1.
        if (sound_effects && sound)
            sound->play_attack_sound(a->id, d ? d->id : -1, *a);
        else
            wait_milliseconds(200);
    }
    last_unit_position_selected = no_combat_position;
    replay_redraw();

    // The MPP a bombed town, port or field lost, as the attack charged it.
    auto resource_hit = [&](int32_t after) {
        // An unchanged strength means no hit: no loss and no explosion.
        if (after == res->strength) return;
        // Only kinds from port to capital cost MPP. The list counts from 1, hence id + 1. A
        // resource going from 8 to 5 with a list value of 2 loses (8 - 5) * 2 = 6. This must be
        // worked out before the strength is overwritten below.
        if (res->id >= R::port && res->id <= R::capital && c.resource_list.valid_index(res->id + 1) &&
            c.resource_list.i_th(res->id + 1))
            mpp_loss = (res->strength - after) * c.resource_list.i_th(res->id + 1)->value;
        res->set_resource_strength(after);
        if (!fast_replay()) animate_explosion(end);
    };
    if (pair) {
        resource_hit(r.value_2);
        replay_redraw();
        pause();
        const std::shared_ptr<ReplayStruct> follow_up = take_continuation(cursor, ReplayAction::attack);
        // The unit is changed only if its recorded strength differs or is zero or less. Otherwise
        // the hit cost nothing, and a recorded suppression is shown as evaded damage.
        if (follow_up->unit && (follow_up->value_2 != d->strength || follow_up->value_2 <= 0)) {
            d->set_strength(follow_up->value_2);
            if (d->strength <= 0) {
                remove_unit_and_update_fog_of_war_map(end);
                if (!fast_replay()) draw_map_layers_on_map_surface();
            }
            if (!fast_replay()) animate_explosion(end);
        } else if (!fast_replay()) {
            wait_milliseconds(200);
            if (follow_up->defender_suppression) show_evaded_damage(end);
        }
    } else if (d) {
        // Outside a pair the record speaks of the unit alone, and a resource under it keeps its
        // strength here.
        set_replayed_strength(*d, end, r.value_2, r.defender_suppression);
    } else if (res) {
        resource_hit(r.value_2);
    }
    if (!fast_replay()) {
        draw_map_layers_on_map_surface();
        // Moves the cursor to the attacker's own tile before its loss is applied, so that the
        // viewer sees where the answer lands.
        replay_cursor(std::nullopt, start);
        wait_milliseconds(300);
    }
    set_replayed_strength(*a, start, r.value_1, r.attacker_suppression);
    replay_redraw();

    // The emptied tile changes hands as in the attack itself: not to artillery, rockets or aircraft.
    const auto land = std::dynamic_pointer_cast<LandUnit>(c.unit_map.item(start.x, start.y));
    // land was read from the map again, so it is null if the attacker has just been destroyed or
    // is no land unit, and then nothing changes hands.
    if (!game->has_unit(end) && land && land->id != U::artillery && land->id != U::rockets &&
        !unit_kinds::is_aircraft(land->id))
        animate_adjacent_tile_control_after_land_unit_move_on_map_surface(land->control_id, land->country_id, end);
    // Needs a defender that was there and is now gone. Only aircraft are excluded, so artillery
    // and rockets wreck the works as well, although they do not take the tile above.
    if (d && !game->has_unit(end) && res && (res->id == R::fortification || res->id == R::fortress) && land &&
        !unit_kinds::is_aircraft(land->id)) {
        const auto* works = dynamic_cast<const Fortification*>(res.get());
        const std::string x = !res->name.empty()       ? res->name
                              : res->id == R::fortress ? window_text("#FORTRESS=")
                                                       : window_text("#FORTIFICATION=");
        auto blast = [&] {
            if (fast_replay()) return;
            if (sound_effects && sound) sound->play_fortification_destroyed_sound();
            draw_map_to_screen();
            wait_milliseconds(250);
            animate_explosion(end);
        };
        // Works of this sort leave the map. The control step is then run again, because it refuses
        // a tile that still holds a resource other than a port, as this one did on the first call.
        if (works && works->destroy_on_overrun) {
            c.resource_map.put(nullptr, end.x, end.y);
            replay_splash(x + " " + window_text("#DESTROYED_BY_COMBAT="), flag_country(t));
            blast();
            animate_adjacent_tile_control_after_land_unit_move_on_map_surface(land->control_id, land->country_id, end);
            if (!fast_replay()) wait_milliseconds(200);
        } else if (res->strength != 0) {
            // These works stay on the map at strength 0. When they are at 0 already, nothing is
            // shown.
            res->set_resource_strength(0);
            replay_splash(x + " " + window_text("#HEAVILY_DAMAGED_FROM_COMBAT="), flag_country(t));
            blast();
        }
    }
    // Told only if something was lost and either fog is off or the tile's fog value is 3.
    if (mpp_loss > 0 && (!game->options->fog_of_war || c.fog_of_war_map.item(end.x, end.y) == 3)) {
        const std::string name = country_name(t.control_id);
        const std::string amount = " " + std::to_string(mpp_loss) + " " + window_text("#MPP=");
        replay_splash(game->has_active_minor(t.control_id)
                          ? name + " " + window_text("#AND_MINORS=") + " " + window_text("#LOSE=") + amount
                          : name + " " + window_text("#LOSES=") + amount,
                      t.control_id);
        if (!fast_replay()) draw_map_to_screen();
        pause();
    }
    // Only in an AI turn do losses enter the summary and survivors gain honours. Both sides are
    // tested, so a fight that destroys both units gives two loss lines and no honour.
    if (ai_turn) {
        auto line = [&](const std::string& text, const Unit& u) {
            return text + " " + window_text(u.type_id == TypeIdConstants::water ? "#SUNK=" : "#DESTROYED=") +
                   std::to_string(u.country_id);
        };
        if (!game->has_unit(start)) {
            losses_summary_list.extend(line(a_text, *a));
            // An honour is the beaten unit's text, a tab and the year tag.
            if (game->has_unit(end)) c.unit_map.item(end.x, end.y)->battle_honours.extend(a_text + "\t" + year_tag());
        }
        if (d && !game->has_unit(end)) {
            losses_summary_list.extend(line(d_text, *d));
            if (game->has_unit(start)) a->battle_honours.extend(d_text + "\t" + year_tag());
        }
    }
    game->calculate_ai_fog_of_war(true);
    // Raises a fog value of exactly 1 to 2 while a unit still stands on the tile; other values are
    // left alone.
    if (game->has_unit(end) && game->options->fog_of_war && c.fog_of_war_map.item(end.x, end.y) == 1)
        c.fog_of_war_map.put(2, end.x, end.y);
    verify_mirror_status_of_unit_map();
    replay_redraw();
    pause();
}

// ---- code 3: escorts fight the interceptors ----

void AnimationEngine::replay_escort_fire(int32_t cursor)
{
    // The coming attack is shown first, then the interceptor at the end position, then the escort
    // at the start position, and only then are the losses applied.
    preview_next_attack(cursor);
    const ReplayStruct& r = *playing_list.i_th(cursor);
    const MapPosition start = *r.start_position;
    const MapPosition end = *r.end_position;
    const std::shared_ptr<Unit> escort = game->campaign->unit_map.item(start.x, start.y);
    const std::shared_ptr<Unit> interceptor = game->campaign->unit_map.item(end.x, end.y);
    if (!fast_replay()) {
        replay_mark(end);
        if (sound_effects && sound) sound->play_interceptors_sound(*interceptor);
        replay_splash(window_text("#INTERCEPTORS="), interceptor->country_id);
        replay_redraw();
        wait_milliseconds(300);
    }
    // Stands between the two paced blocks because the escort's tile has to be revealed in a fast
    // replay too, and before the redraw that shows it.
    reveal(game->campaign->ai_fog_of_war_map, start);
    if (!fast_replay()) {
        replay_redraw();
        replay_mark(start);
        if (sound_effects && sound) sound->play_escorts_sound(*escort);
        replay_splash(window_text("#ESCORTS="), escort->country_id);
        replay_redraw();
        wait_milliseconds(300);
    }
    replay_fire_exchange(r, *interceptor, true);
    // value_1 is the strength left to the escort. close_fire comes after it, so its redraw shows
    // both losses.
    set_replayed_strength(*escort, start, r.value_1, r.attacker_suppression);
    close_fire(*escort);
}

// ---- codes 14 and 15: defensive artillery and anti-air fire ----

void AnimationEngine::replay_defensive_fire(int32_t cursor)
{
    const ReplayStruct& r = *playing_list.i_th(cursor);
    const MapPosition start = *r.start_position;
    const MapPosition end = *r.end_position;
    const bool artillery = r.type == ReplayAction::defensive_artillery;
    // Shows the attack being answered, or the doomed target, before the firing unit appears.
    show_fired_at(cursor);
    const std::shared_ptr<Unit> firing = game->campaign->unit_map.item(start.x, start.y);
    const std::shared_ptr<Unit> target = game->campaign->unit_map.item(end.x, end.y);
    reveal(game->campaign->fog_of_war_map, start, artillery);
    if (!fast_replay()) {
        replay_mark(start);
        // Artillery gets a wait and a cursor drawn from gun to target; anti-air fire shows the
        // mark on its own tile only.
        if (artillery) {
            wait_milliseconds(250);
            replay_cursor(start, end);
        }
        if (sound_effects && sound) {
            if (artillery)
                sound->play_artillery_attack1_sound();
            else
                sound->play_anti_air_attack_sound();
        }
        replay_splash(window_text(artillery ? "#DEFENSIVE_ARTILLERY=" : "#DEFENSIVE_ANTI_AIR="), firing->country_id);
        replay_redraw();
    }
    // The last argument is true only when the target survives, whereas the escort fight passes
    // true regardless.
    replay_fire_exchange(r, *target, r.value_2 > 0);
    set_replayed_strength(*firing, start, r.value_1, r.attacker_suppression);
    close_fire(*firing);
}

} // namespace qvk
