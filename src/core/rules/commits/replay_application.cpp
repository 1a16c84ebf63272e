// A recorded turn applied to the game: the record's kind chooses its steps, the steps every kind shares, and
// the simple records (a submarine's dive, interceptors, a unit that leaves the map, a reinforcement).
#include "rules/commits/replay_application.h"

#include <utility>

#include "model/campaign.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/unit.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/replay_steps.h"
#include "rules/commits/replay_view.h"
#include "rules/commits/spotting_commit.h"
#include "rules/game.h"
#include "rules/movement/movement_costs.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"

namespace qvk {

void play_replay_list(Game& game, ReplayList& list, ReplayView& view, const std::function<void()>& after_record)
{
    // The records are moved out and the game's list is left empty, because applying a record may
    // record again. Whatever lands in that list during the walk is overwritten when the played
    // records are moved back at the end.
    ReplayList playing = std::move(list);
    list = ReplayList();
    // count() is read on each pass since a record may take its continuations off the list, which
    // shortens it during the walk.
    for (int32_t cursor = 1; cursor <= playing.count(); ++cursor) {
        // Tested just before it is applied and not for the whole list beforehand: an earlier
        // record may have moved or destroyed the unit that this one needs.
        const std::string refusal = replay_record_refusal(game, playing, cursor);
        if (refusal.empty())
            apply_replay_record(game, playing, cursor, view);
        else
            view.replay_refused(cursor, refusal);
        // Runs after a refused record too; an empty function is skipped.
        if (after_record) after_record();
    }
    list = std::move(playing);
}

bool unit_motorisable(const Unit& unit)
{
    using U = UnitIdConstants;
    // The level that counts depends on the kind: level_3 for corps, engineers and armies, level_2
    // for the guns and rockets. Other kinds are never motorised.
    switch (unit.id) {
    case U::corps:
    case U::engineers:
    case U::army: return unit.level_3 > 0;
    case U::anti_tank:
    case U::anti_air:
    case U::artillery:
    case U::rockets: return unit.level_2 > 0;
    default: return false;
    }
}

int32_t unit_sprite_row(const Game& game, int32_t country_id)
{
    if (is_major_country_id(country_id)) return country_id;
    const auto& owner = game.campaign->country_array.item(country_id);
    // Differs from nation_set_of, which gives neutrals 0: here a minor that is not Allied gets row
    // 8, and so does a missing country.
    return owner && owner->alignment == PoliticalAlignmentConstants::allied ? 7 : 8;
}

void apply_replay_record(Game& game, ReplayList& list, int32_t cursor, ReplayView& view)
{
    ReplaySteps(game, list, view).apply(cursor);
}

void ReplaySteps::apply(int32_t cursor)
{
    // The reference stays good while continuations are taken, because take_continuation removes
    // the record behind the cursor and not the one at it.
    const ReplayStruct& r = *list.i_th(cursor);
    switch (r.type) {
    case ReplayAction::operational_move:
    case ReplayAction::move:
    case ReplayAction::landing:
    case ReplayAction::embarkation:
    case ReplayAction::amphibious_embarkation: {
        // May be null for an empty tile, yet the move branch below reads it without a test. It
        // relies on replay_record_refusal having demanded a unit at the start, so a caller that
        // applies records directly must make that test first.
        const Unit* unit = game.campaign->unit_map.item(r.start_position->x, r.start_position->y).get();
        if (r.type == ReplayAction::landing)
            replay_landing(cursor);
        else if (r.type == ReplayAction::embarkation || r.type == ReplayAction::amphibious_embarkation)
            replay_embarkation(r);
        else if (r.type == ReplayAction::operational_move || unit->id == UnitIdConstants::air_fleet ||
                 unit->id == UnitIdConstants::tactical_bombers || unit->id == UnitIdConstants::strategic_bombers ||
                 prepared_paratroops(*unit))
            replay_air_move(cursor);
        else
            replay_ground_move(cursor);
        break;
    }
    case ReplayAction::unit_leaves: replay_unit_leaves(r); break;
    case ReplayAction::reinforcement: replay_reinforcement(r); break;
    case ReplayAction::attack: replay_attack(cursor); break;
    case ReplayAction::submarine_dive: replay_submarine_dive(r); break;
    case ReplayAction::interception: replay_interception(cursor); break;
    case ReplayAction::escort: replay_escort_fire(cursor); break;
    case ReplayAction::defensive_artillery:
    case ReplayAction::defensive_anti_air: replay_defensive_fire(cursor); break;
    case ReplayAction::declaration_of_war: replay_declaration_of_war(r); break;
    case ReplayAction::country_join: replay_country_join(r); break;
    case ReplayAction::unit_placement: replay_unit_placement(r); break;
    case ReplayAction::annexation: replay_annexation(r); break;
    case ReplayAction::territory: replay_territory(r); break;
    default: break;
    }
}

// ---- the shared steps ----

bool ReplaySteps::watcher_sees(const MapPosition& p) const
{
    // The watcher is the side whose view is in ai_fog_of_war_map. In a game with the ai option,
    // the debug view shows tiles that this map hides.
    const Options& o = *game.options;
    return !o.fog_of_war || (o.ai && view.replay_debug_view()) ||
           game.campaign->ai_fog_of_war_map.item(p.x, p.y) != Fog::hidden;
}

// As watcher_sees, but without the debug view's exception: a hidden tile stays unseen here even
// when that view is on.
bool ReplaySteps::watcher_sees_short(const MapPosition& p) const
{
    return !game.options->fog_of_war || game.campaign->ai_fog_of_war_map.item(p.x, p.y) != Fog::hidden;
}

void ReplaySteps::reveal(Map<Fog>& fog, const MapPosition& p, bool shown)
{
    // Only a hidden tile is raised to spotted, so a tile already in full view is never lowered.
    // The caller picks which side's fog map is written.
    if (!game.options->fog_of_war || fog.item(p.x, p.y) != Fog::hidden) return;
    fog.put(Fog::spotted, p.x, p.y);
    if (shown) view.replay_revealed();
}

void ReplaySteps::approach(const ReplayStruct& record)
{
    // Both tiles are read without a test, so this serves only records that have a start and an
    // end.
    const MapPosition& start = *record.start_position;
    const MapPosition& end = *record.end_position;
    view.replay_centre(start, true);
    reveal(game.campaign->ai_fog_of_war_map, start);
    view.replay_highlight(start);
    view.replay_select(start);
    view.replay_centre(end, true);
    view.replay_target(end);
}

void ReplaySteps::closing_pause(const MapPosition& p)
{
    if (watcher_sees_short(p)) view.pause();
}

void ReplaySteps::spot(const MapPosition& p)
{
    // Two separate tests on purpose: joined with ||, a found unit would keep the resources from
    // being spotted.
    if (spot_enemy_units(game, p)) view.replay_map_drawn();
    if (spot_enemy_resources(game, p)) view.replay_map_drawn();
}

void ReplaySteps::face_units() { view.replay_facing(); }

std::string ReplaySteps::text(std::string_view key) const { return view.replay_text(key); }

std::string ReplaySteps::unit_kind_text(int32_t kind) const { return text(unit_type_text_key(kind)); }

std::string ReplaySteps::country_name(int32_t country_id) const { return text(country_text_key(country_id)); }

std::shared_ptr<ReplayStruct> ReplaySteps::take_drop_record(int32_t cursor, int32_t mark)
{
    if (!is_continuation(cursor + 1, ReplayAction::move)) return nullptr;
    // The mark is looked at before the record is taken, so one with another mark stays on the
    // list. An unmarked record fits whichever mark is asked for.
    const int32_t found = list.i_th(cursor + 1)->value_2;
    if (found != ReplayStruct::unmarked_drop && found != mark) return nullptr;
    return take_continuation(cursor, ReplayAction::move);
}

bool is_replay_continuation(const ReplayList& list, int32_t index, int32_t type)
{
    // An index past the end answers false, so callers can ask about cursor + 1 at the last record.
    if (!list.valid_index(index)) return false;
    const ReplayStruct& r = *list.i_th(index);
    return r.type == type && !r.start_position && !r.end_position;
}

bool ReplaySteps::is_continuation(int32_t index, int32_t type) const
{
    return is_replay_continuation(list, index, type);
}

std::shared_ptr<ReplayStruct> ReplaySteps::take_continuation(int32_t cursor, int32_t type)
{
    if (!is_continuation(cursor + 1, type)) return nullptr;
    // The pointer is kept before the removal, which drops the list's hold on the record. Of a
    // move, its continuation and an attack at 1, 2 and 3, the attack is then at 2, where the walk
    // goes next.
    std::shared_ptr<ReplayStruct> found = list.i_th(cursor + 1);
    list.remove_i_th(cursor + 1);
    return found;
}

void ReplaySteps::set_replayed_strength(Unit& unit, const MapPosition& p, int32_t value, bool loss_cancelled)
{
    // A recorded strength of 0 or less removes the unit also when its strength was set to it already.
    if (value != unit.strength || value <= 0) {
        // The value is the strength left, not the loss: a unit of 10 with a recorded 7 ends at 7
        // and explodes on screen, while a recorded 10 gives only the short wait below.
        unit.set_strength(value);
        if (value <= 0) {
            remove_unit_and_clear_fog(game, p);
            view.replay_layers();
        }
        view.replay_explosion(p);
        return;
    }
    view.replay_wait(200);
    if (loss_cancelled) view.replay_evaded(p);
}

void ReplaySteps::replay_fire_exchange(const ReplayStruct& r, Unit& target, bool cursor_on_target)
{
    const MapPosition& start = *r.start_position;
    const MapPosition& end = *r.end_position;
    if (cursor_on_target) {
        view.replay_cursor(std::nullopt, end);
        view.pause();
    }
    // Settles the target's side alone, from value_2; the firing unit's own value_1 is left to the
    // caller.
    set_replayed_strength(target, end, r.value_2, r.defender_suppression);
    view.replay_redraw();
    view.pause();
    view.replay_cursor(std::nullopt, start);
    view.pause();
}

// ---- type 1: a submarine dives away from an attack ----

void ReplaySteps::replay_submarine_dive(const ReplayStruct& r)
{
    const MapPosition& start = *r.start_position;
    const MapPosition& end = *r.end_position;
    const std::shared_ptr<Unit> attacker = game.campaign->unit_map.item(start.x, start.y);
    const std::shared_ptr<Unit> submarine = game.campaign->unit_map.item(end.x, end.y);
    // The refusal test already demands both units; this covers a record applied without it.
    // Neither unit's strength is touched by a dive.
    if (!attacker || !submarine) return;
    approach(r);
    if (!view.replay_attack_sound(*attacker, submarine->id)) view.replay_wait(200);
    view.replay_select(std::nullopt);
    view.replay_revealed();
    view.replay_highlight(end);
    view.replay_sound(ReplaySound::submarine_dives, nullptr);
    view.replay_splash(text("#SUBMARINE_DIVES="), submarine->country_id);
    view.replay_screen();
    view.replay_layers();
    view.replay_wait(300);
    view.replay_screen();
    view.replay_wait(300);
}

// ---- type 2: interceptors attack an air unit ----

void ReplaySteps::replay_interception(int32_t cursor)
{
    const ReplayStruct& r = *list.i_th(cursor);
    const MapPosition& start = *r.start_position;
    const MapPosition& end = *r.end_position;
    show_fired_at(cursor);
    // Held as shared pointers because either unit may be taken off the map below, while the
    // interceptor is still read and written after that.
    const std::shared_ptr<Unit> interceptor = game.campaign->unit_map.item(start.x, start.y);
    const std::shared_ptr<Unit> target = game.campaign->unit_map.item(end.x, end.y);
    reveal(game.campaign->fog_of_war_map, start);
    view.replay_mark(start);
    view.replay_sound(ReplaySound::interceptors, interceptor.get());
    view.replay_splash(text("#INTERCEPTORS="), interceptor->country_id);
    view.replay_redraw();
    view.pause();
    // The cursor goes to the target first only when the target survives.
    replay_fire_exchange(r, *target, r.value_2 > 0);
    // The interceptor explodes only when destroyed; a loss it survives shows the short pause.
    if (r.value_1 != interceptor->strength || r.value_1 <= 0) {
        interceptor->set_strength(r.value_1);
        if (r.value_1 <= 0) {
            remove_unit_and_clear_fog(game, start);
            view.replay_explosion(start);
        }
    }
    // Reads the strength just set: an interceptor going from 8 to 6 gets the wait, one going to 0
    // has had its explosion instead.
    if (interceptor->strength > 0) {
        view.replay_wait(200);
        if (r.attacker_suppression) view.replay_evaded(start);
    }
    view.replay_redraw();
    interceptor->set_action_points(0);
    interceptor->set_strikes(0);
}

// ---- type 7: a unit leaves the map ----

void ReplaySteps::replay_unit_leaves(const ReplayStruct& r)
{
    const MapPosition& start = *r.start_position;
    // Asked before the removal, which clears the tile's fog, and kept so that the steps before and
    // after it agree.
    const bool seen = watcher_sees_short(start);
    if (seen) {
        view.replay_centre(start, true);
        view.replay_highlight(start);
    }
    // Done whether or not the watcher sees the tile: only the display depends on sight, the game
    // must change either way.
    remove_unit_and_clear_fog(game, start);
    if (!seen) return;
    // The pictures' facing is part of the game: turned also in a fast replay.
    face_units();
    view.replay_redraw();
    closing_pause(start);
}

// ---- type 8: a unit is reinforced ----

void ReplaySteps::replay_reinforcement(const ReplayStruct& r)
{
    const MapPosition& start = *r.start_position;
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(start.x, start.y);
    const Options& o = *game.options;
    // Stricter than watcher_sees: under fog the tile must be in full view, so a reinforcement on a
    // merely spotted tile is neither centred nor highlighted.
    if (!o.fog_of_war || (o.ai && view.replay_debug_view()) ||
        game.campaign->ai_fog_of_war_map.item(start.x, start.y) == Fog::full_view) {
        view.replay_centre(start, true);
        view.replay_highlight(start);
    }
    // Here value_1 is an amount to add, unlike in the fire records, where it is the strength left:
    // 7 with a value of 3 becomes 10.
    unit->set_strength(unit->strength + r.value_1);
    view.replay_redraw();
    closing_pause(start);
}

} // namespace qvk
