// The replay of a recorded turn: the walk over its records, the steps every kind of record shares, and the
// simple records (a submarine's dive, interceptors, a unit that leaves the map, a reinforcement).
#include "model/campaign.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/unit.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "support/unit_ids.h"
#include "window/animation/animation_engine.h"

namespace qvk {

namespace {

// Where no attacker is being shown.
const MapPosition no_position{-1, -1};

} // namespace

void AnimationEngine::animate_replay_list()
{
    guarded_window(*this, "animate_replay_list", [&] {
        animating_replay = true;
        replay_working_text = ".";
        replay_refusals.wipe_out();
        // The routines a record calls may record again (a join records its units): they go to a fresh list,
        // which is dropped, so that the walk sees only what was played.
        playing_list = std::move(replay_list);
        replay_list = ReplayList();
        for (int32_t cursor = 1; cursor <= playing_list.count(); ++cursor) {
            const std::string refusal = replay_record_refusal(cursor);
            if (refusal.empty())
                play_record(cursor);
            else
                refuse_record(cursor, refusal);
            const Options& o = *game->options;
            if (!o.ai && !o.network) {
                replay_working_text += ".";
                if (replay_working_text.size() > 6) replay_working_text = ".";
                draw_working_text_to_screen(replay_working_text);
            }
            change_cursot_to_wait();
        }
        replay_list = std::move(playing_list);
        playing_list = ReplayList();
        animating_replay = false;
    });
}

void AnimationEngine::refuse_record(int32_t cursor, const std::string& reason)
{
    const std::string line = "record " + std::to_string(cursor) + ": " + reason;
    replay_refusals.extend(line);
    log_error_and_report("animate_replay_list", "refused " + line);
}

void AnimationEngine::play_record(int32_t& cursor)
{
    const ReplayStruct& r = *playing_list.i_th(cursor);
    switch (r.type) {
    case ReplayAction::operational_move:
    case ReplayAction::move:
    case ReplayAction::landing:
    case ReplayAction::embarkation:
    case ReplayAction::amphibious_embarkation: {
        const Unit* unit = game->campaign->unit_map.item(r.start_position->x, r.start_position->y).get();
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

void AnimationEngine::pause()
{
    if (!fast_replay()) wait_milliseconds(300);
}

bool AnimationEngine::watcher_sees(const MapPosition& p) const
{
    const Options& o = *game->options;
    return !o.fog_of_war || (o.ai && debug_ai) || game->campaign->ai_fog_of_war_map.item(p.x, p.y) != 1;
}

bool AnimationEngine::watcher_sees_short(const MapPosition& p) const
{
    return !game->options->fog_of_war || game->campaign->ai_fog_of_war_map.item(p.x, p.y) != 1;
}

bool AnimationEngine::near_view_edge(const MapPosition& p) const
{
    return p.x <= map_offset_x + 1 || p.x >= map_offset_x + max_visible_horizontal_tiles() - 2 ||
           p.y <= map_offset_y + 1 || p.y >= map_offset_y + max_visible_vertical_tiles() - 2;
}

void AnimationEngine::replay_centre(const MapPosition& p, bool paced_centring)
{
    if (!near_view_edge(p)) return;
    if (!paced_centring || !fast_replay()) center_map_on_map_position(p, true);
    pause();
}

void AnimationEngine::replay_highlight(const MapPosition& p)
{
    if (fast_replay()) return;
    draw_unit_selection_highlight_on_map_surface(p);
    draw_map_to_screen();
    wait_milliseconds(300);
}

void AnimationEngine::replay_mark(const MapPosition& p)
{
    if (fast_replay()) return;
    draw_unit_selection_highlight_on_map_surface(p);
    draw_map_to_screen();
}

void AnimationEngine::replay_redraw()
{
    if (fast_replay()) return;
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
}

void AnimationEngine::replay_cursor(const std::optional<MapPosition>& from, const MapPosition& p)
{
    if (fast_replay()) return;
    draw_target_cursor_on_map_surface(from, p);
    draw_map_to_screen();
}

void AnimationEngine::reveal(Map<int>& fog, const MapPosition& p, bool shown)
{
    if (!game->options->fog_of_war || fog.item(p.x, p.y) != 1) return;
    fog.put(2, p.x, p.y);
    if (!shown || fast_replay()) return;
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    wait_milliseconds(300);
}

void AnimationEngine::approach(const ReplayStruct& record)
{
    const MapPosition& start = *record.start_position;
    const MapPosition& end = *record.end_position;
    replay_centre(start, true);
    reveal(game->campaign->ai_fog_of_war_map, start);
    replay_highlight(start);
    last_unit_position_selected = start;
    replay_centre(end, true);
    if (fast_replay()) return;
    draw_map_surface_to_buffer();
    draw_target_cursor_to_buffer(end);
    draw_map_to_screen_from_buffer();
    wait_milliseconds(300);
}

void AnimationEngine::replay_splash(const std::string& text, int32_t country_id)
{
    if (!fast_replay()) show_splash_message(1500, text, country_id);
}

void AnimationEngine::closing_pause(const MapPosition& p)
{
    if (watcher_sees_short(p)) pause();
}

std::shared_ptr<ReplayStruct> AnimationEngine::take_drop_record(int32_t cursor, int32_t mark)
{
    if (!is_continuation(cursor + 1, ReplayAction::move)) return nullptr;
    const int32_t found = playing_list.i_th(cursor + 1)->value_2;
    if (found != ReplayStruct::unmarked_drop && found != mark) return nullptr;
    return take_continuation(cursor, ReplayAction::move);
}

bool AnimationEngine::is_continuation(int32_t index, int32_t type) const
{
    if (!playing_list.valid_index(index)) return false;
    const ReplayStruct& r = *playing_list.i_th(index);
    return r.type == type && !r.start_position && !r.end_position;
}

std::shared_ptr<ReplayStruct> AnimationEngine::take_continuation(int32_t cursor, int32_t type)
{
    if (!is_continuation(cursor + 1, type)) return nullptr;
    std::shared_ptr<ReplayStruct> found = playing_list.i_th(cursor + 1);
    playing_list.remove_i_th(cursor + 1);
    return found;
}

void AnimationEngine::set_replayed_strength(Unit& unit, const MapPosition& p, int32_t value, bool loss_cancelled)
{
    // A recorded strength of 0 or less removes the unit also when its strength was set to it already.
    if (value != unit.strength || value <= 0) {
        unit.set_strength(value);
        if (value <= 0) {
            remove_unit_and_update_fog_of_war_map(p);
            if (!fast_replay()) draw_map_layers_on_map_surface();
        }
        if (!fast_replay()) animate_explosion(p);
        return;
    }
    if (fast_replay()) return;
    wait_milliseconds(200);
    if (loss_cancelled) show_evaded_damage(p);
}

void AnimationEngine::replay_fire_exchange(const ReplayStruct& r, Unit& target, bool cursor_on_target)
{
    const MapPosition& start = *r.start_position;
    const MapPosition& end = *r.end_position;
    if (cursor_on_target) {
        replay_cursor(std::nullopt, end);
        pause();
    }
    set_replayed_strength(target, end, r.value_2, r.defender_suppression);
    replay_redraw();
    pause();
    replay_cursor(std::nullopt, start);
    pause();
}

// ---- type 1: a submarine dives away from an attack ----

void AnimationEngine::replay_submarine_dive(const ReplayStruct& r)
{
    const MapPosition& start = *r.start_position;
    const MapPosition& end = *r.end_position;
    const std::shared_ptr<Unit> attacker = game->campaign->unit_map.item(start.x, start.y);
    const std::shared_ptr<Unit> submarine = game->campaign->unit_map.item(end.x, end.y);
    if (!attacker || !submarine) return;
    approach(r);
    if (!fast_replay()) {
        if (sound_effects && sound)
            sound->play_attack_sound(attacker->id, submarine->id, *attacker);
        else
            wait_milliseconds(200);
    }
    last_unit_position_selected = no_position;
    if (!fast_replay()) {
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
        wait_milliseconds(300);
    }
    replay_highlight(end);
    if (fast_replay()) return;
    if (sound_effects && sound) sound->play_sub_dives_sound();
    replay_splash(window_text("#SUBMARINE_DIVES="), submarine->country_id);
    draw_map_to_screen();
    draw_map_layers_on_map_surface();
    wait_milliseconds(300);
    draw_map_to_screen();
    wait_milliseconds(300);
}

// ---- type 2: interceptors attack an air unit ----

void AnimationEngine::replay_interception(int32_t cursor)
{
    const ReplayStruct& r = *playing_list.i_th(cursor);
    const MapPosition& start = *r.start_position;
    const MapPosition& end = *r.end_position;
    show_fired_at(cursor);
    const std::shared_ptr<Unit> interceptor = game->campaign->unit_map.item(start.x, start.y);
    const std::shared_ptr<Unit> target = game->campaign->unit_map.item(end.x, end.y);
    reveal(game->campaign->fog_of_war_map, start);
    if (!fast_replay()) {
        draw_unit_selection_highlight_on_map_surface(start);
        draw_map_to_screen();
        if (sound_effects && sound) sound->play_interceptors_sound(*interceptor);
        replay_splash(window_text("#INTERCEPTORS="), interceptor->country_id);
        draw_map_layers_on_map_surface();
        draw_map_to_screen();
    }
    pause();
    replay_fire_exchange(r, *target, r.value_2 > 0);
    // The interceptor explodes only when destroyed; a loss it survives shows the short pause.
    if (r.value_1 != interceptor->strength || r.value_1 <= 0) {
        interceptor->set_strength(r.value_1);
        if (r.value_1 <= 0) {
            remove_unit_and_update_fog_of_war_map(start);
            if (!fast_replay()) animate_explosion(start);
        }
    }
    if (interceptor->strength > 0 && !fast_replay()) {
        wait_milliseconds(200);
        if (r.attacker_suppression) show_evaded_damage(start);
    }
    replay_redraw();
    interceptor->set_action_points(0);
    interceptor->set_strikes(0);
}

// ---- type 7: a unit leaves the map ----

void AnimationEngine::replay_unit_leaves(const ReplayStruct& r)
{
    const MapPosition& start = *r.start_position;
    const bool seen = watcher_sees_short(start);
    if (seen) {
        replay_centre(start, true);
        replay_highlight(start);
    }
    remove_unit_and_update_fog_of_war_map(start);
    if (!seen) return;
    // The pictures' facing is part of the model: turned also in a fast replay.
    verify_mirror_status_of_unit_map();
    replay_redraw();
    closing_pause(start);
}

// ---- type 8: a unit is reinforced ----

void AnimationEngine::replay_reinforcement(const ReplayStruct& r)
{
    const MapPosition& start = *r.start_position;
    const std::shared_ptr<Unit> unit = game->campaign->unit_map.item(start.x, start.y);
    const Options& o = *game->options;
    if (!o.fog_of_war || (o.ai && debug_ai) || game->campaign->ai_fog_of_war_map.item(start.x, start.y) == 3) {
        replay_centre(start, true);
        replay_highlight(start);
    }
    unit->set_strength(unit->strength + r.value_1);
    replay_redraw();
    closing_pause(start);
}

} // namespace qvk
