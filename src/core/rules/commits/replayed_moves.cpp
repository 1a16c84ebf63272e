// Replayed moves: air and operational moves and drops from the air, landings from a transport, embarkations,
// and ground and naval moves along their paths.
#include "model/campaign.h"
#include "model/country.h"
#include "model/engineers.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/transport.h"
#include "rules/commits/failed_drop.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/replay_steps.h"
#include "rules/commits/replay_view.h"
#include "rules/commits/tile_control.h"
#include "rules/commits/unit_movement.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/failure.h"
#include "support/held_in_32_bits.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using TileKind = TypeIdConstants;

// Tile control is worked out from the second entry of a path onwards, and a path of fewer than two
// entries changes nothing. So a unit that came down on one tile passes that tile twice:
// (7,4),(7,4) enters (7,4) once, as the last tile. The entries are fresh copies, so the list does
// not share the caller's positions.
PositionList two_entry_path(const MapPosition& a, const MapPosition& b)
{
    PositionList path;
    path.extend(std::make_shared<MapPosition>(a));
    path.extend(std::make_shared<MapPosition>(b));
    return path;
}

} // namespace

// ---- air moves, operational moves and drops from the air (types 6 and 4) ----

void ReplaySteps::replay_air_move(int32_t cursor)
{
    const ReplayStruct& r = *list.i_th(cursor);
    // Start and end are copied out of the record, and the unit is looked up on the start tile, so
    // the map must still stand as it did before this move.
    const MapPosition start = *r.start_position;
    const MapPosition end = *r.end_position;
    Campaign& c = *game.campaign;
    const std::shared_ptr<Unit> unit = c.unit_map.item(start.x, start.y);
    auto* paratroops = dynamic_cast<Paratroops*>(unit.get());
    // Read once, before `prepared` is cleared further down: the sound, the contact check and the
    // slide all depend on whether the unit set out as a drop. It is false for units that are not
    // Paratroops, as the cast gives null.
    const bool dropping = paratroops && paratroops->prepared;
    const int32_t row = unit_sprite_row(game, unit->country_id);
    const bool three_d_units = view.replay_three_d_units();
    auto movement_sound = [&] {
        switch (unit->id) {
        case U::air_fleet: view.replay_sound(ReplaySound::air_fleet_move, unit.get()); break;
        case U::tactical_bombers: view.replay_sound(ReplaySound::tactical_bomber_move, unit.get()); break;
        case U::strategic_bombers: view.replay_sound(ReplaySound::bomber_move, unit.get()); break;
        default:
            view.replay_sound(dropping ? ReplaySound::paratroops_transport : ReplaySound::operational_move, unit.get());
        }
    };

    if (watcher_sees(start)) {
        view.replay_centre(start, true);
        view.replay_highlight(start);
        movement_sound();
    }
    if (watcher_sees(end)) view.replay_centre(end, false);
    const Options& o = *game.options;
    // A second way to show the move, judged by the computer's fog map: a unit that leaves a hidden
    // tile for one that is not hidden is centred and heard at its end. A move from hidden to
    // hidden, or one that starts in sight, does not qualify here unless the debug view is on for
    // the computer's turn.
    if ((o.ai && view.replay_debug_view()) ||
        (o.fog_of_war && c.ai_fog_of_war_map.item(start.x, start.y) == Fog::hidden &&
         c.ai_fog_of_war_map.item(end.x, end.y) != Fog::hidden)) {
        view.replay_centre(end, false);
        movement_sound();
    }
    // Stays null unless a drop finds a unit on its target tile. It has to be fetched before the
    // dropped unit is placed on that same tile, and holding the pointer keeps the other unit alive
    // meanwhile.
    std::shared_ptr<Unit> contact;
    if (dropping) {
        contact = c.unit_map.item(end.x, end.y);
        // While it slides, the unit wears the picture numbered `unit_pictures_per_row` of its
        // country's row; after the slide it gets back the picture of its own kind.
        if (three_d_units) unit->set_index(unit_picture(row, unit_pictures_per_row));
        paratroops->prepared = false;
        // This flag also steers the code below: a drop without contact is recognised as a landing
        // by `unloaded`, since `prepared` is already gone by then.
        paratroops->set_unloaded(true);
        game.remove_unit(start);
        view.replay_air_slide(unit, start, end, watcher_sees(end));
        if (three_d_units) unit->set_index(unit_kind_picture(row, unit->id));
    }
    place_unit_and_update_fog(game, unit, end);
    // The unit is already placed on its end tile. If start and end are the same, clearing the
    // start would take away the unit just put there, hence the test.
    if (!(start == end)) remove_unit_and_clear_fog(game, start);
    // The pictures' facing is part of the game: turned also in a fast replay.
    face_units();
    view.replay_redraw();

    auto* landed = dynamic_cast<LandUnit*>(unit.get());
    if (contact) {
        // Surprise contact at the drop tile: the unit is shattered, or lands next to it.
        view.replay_highlight(end);
        view.replay_splash(text("#SURPRISE_ENEMY_CONTACT="), contact->country_id);
        view.replay_screen();
        view.pause();
        // The outcome of the failed drop comes from the record that follows, not from a new
        // calculation, so the replay ends as the recorded move did.
        const std::shared_ptr<ReplayStruct> survived = take_drop_record(cursor, ReplayStruct::failed_drop_survivors);
        // The steps are callbacks that show the shattering and the explosions at the moment
        // settle_failed_drop reaches them; the rules themselves stay in that function.
        FailedDropSteps steps;
        steps.shattered = [&](const Unit& shattered) {
            view.pause();
            const std::string name = shattered.name.empty() ? unit_kind_text(shattered.id) : shattered.name;
            view.replay_splash(name + " " + text("#SHATTERED="), shattered.country_id);
            view.replay_screen();
            view.pause();
        };
        steps.exploded = [&](const MapPosition& tile) {
            view.replay_explosion(tile);
            view.replay_layers();
            view.replay_screen();
            view.pause();
        };
        // A missing record is passed on as an empty optional, which is not the same as a record
        // that says 0 survivors.
        const std::optional<int32_t> survivors = survived ? std::optional<int32_t>(survived->value_1) : std::nullopt;
        // An answer with a tile means that the unit came down beside the target and goes on from
        // there. An empty answer skips the whole block, so the unit is not placed again.
        if (const std::optional<MapPosition> beside = settle_failed_drop(game, steps, unit, contact, end, survivors)) {
            view.replay_moved_to(*beside);
            if (const std::shared_ptr<ReplayStruct> casualties =
                    take_drop_record(cursor, ReplayStruct::landing_casualties);
                casualties && casualties->value_1 != 0) {
                view.replay_splash(unit_kind_text(unit->id) + " " + text("#SUFFERS_LANDING_CASUALTIES="),
                                   unit->country_id);
                view.replay_screen();
                view.pause();
                // The recorded value is the strength left, not the loss: a 6 sets the strength to
                // 6. A 0 means no casualties and leaves the strength alone.
                unit->set_strength(casualties->value_1);
            }
            place_unit_and_update_fog(game, unit, *beside);
            spot(end);
            // The unit must already stand on the tile beside, because the control update looks up
            // the mover on the last tile of the path.
            animate_tile_control_update_after_land_unit_move(game, view, two_entry_path(*beside, *beside));
            view.replay_redraw();
        }
        // Without survivors the dropped unit is nowhere: the contact unit holds the tile.
    } else if (landed && landed->unloaded && dynamic_cast<Paratroops*>(unit.get())) {
        // Paratroops that are unloaded and met nobody. The tile under them may change hands, as if
        // they had walked onto it.
        if (watcher_sees(end)) view.replay_highlight(end);
        if (const std::shared_ptr<ReplayStruct> casualties = take_drop_record(cursor, ReplayStruct::landing_casualties);
            casualties && casualties->value_1 != 0) {
            // The watcher and the replay's speed decide about the message and the pause alone. The
            // strength below is set in either case, so a fast replay gives the same unit as a slow
            // one.
            if (watcher_sees(end) && !view.replay_fast()) {
                view.replay_splash(unit_kind_text(unit->id) + " " + text("#SUFFERS_LANDING_CASUALTIES="),
                                   unit->country_id);
                view.replay_screen();
                view.pause();
            }
            unit->set_strength(casualties->value_1);
        }
        if (three_d_units) unit->set_index(unit_kind_picture(row, unit->id));
        spot(end);
        animate_tile_control_update_after_land_unit_move(game, view, two_entry_path(end, end));
        view.replay_redraw();
    }

    const bool landed_paratroops = landed && landed->unloaded && unit->id == U::paratroops;
    if (watcher_sees(end) && landed_paratroops) view.replay_sound(ReplaySound::paratroops_deployment, nullptr);
    // Paratroops keep one action point and one strike after the move, whether they dropped or were
    // moved without a drop. Other kinds that come through here are spent.
    if (unit->id == U::paratroops) {
        unit->set_action_points(1);
        unit->set_strikes(1);
    } else {
        unit->set_action_points(0);
        unit->set_strikes(0);
    }
    if (landed) landed->set_entrenchment(0);
    // The three bomber and fighter kinds spot from their end tile after a plain move, but not
    // after the other record type handled here. Landed paratroops have spotted in their own
    // branches above.
    if (r.type == ReplayAction::move &&
        (unit->id == U::air_fleet || unit->id == U::tactical_bombers || unit->id == U::strategic_bombers))
        spot(end);
    face_units();
    view.replay_redraw();
    closing_pause(end);
}

// ---- type 5: a land unit lands from its transport ----

void ReplaySteps::replay_landing(int32_t cursor)
{
    const ReplayStruct& r = *list.i_th(cursor);
    const MapPosition start = *r.start_position;
    const MapPosition end = *r.end_position;
    Campaign& c = *game.campaign;
    const auto transport = std::dynamic_pointer_cast<Transport>(c.unit_map.item(start.x, start.y));
    // Expects a Transport on the start tile with a LandUnit aboard. The unit that lands is the
    // very object the transport carried, so what is not set below stays as it was when it
    // embarked.
    const auto landed = std::dynamic_pointer_cast<LandUnit>(transport->unit);
    if (watcher_sees(start)) {
        view.replay_centre(start, false);
        view.replay_highlight(start);
    }
    landed->set_strength(transport->strength);
    // The sum is done in 64 bits before held_in_32_bits brings it back, so that the addition
    // itself cannot overflow. A transport with supply 6 lands its unit with supply 7.
    landed->set_supply(held_in_32_bits(int64_t(transport->supply) + 1));
    landed->set_morale(transport->morale);
    // Strength, supply and the transport's morale are set first, so the calculation sees the unit
    // in its state on landing.
    landed->set_morale(game.calculate_individual_unit_morale(*landed));
    landed->set_action_points(1);
    landed->set_strikes(1);
    landed->set_unloaded(true);
    // The computer's units land with a floor: supply 3 becomes 7, supply 9 stays 9. The morale
    // floor of 5 comes before the recalculation, so the final morale is what that returns and need
    // not be 5.
    if (game.options->ai) {
        if (landed->supply < 7) landed->set_supply(7);
        if (landed->morale < 5.0f) landed->set_morale(5.0f);
        landed->set_morale(game.calculate_individual_unit_morale(*landed));
    }
    // Up to two casualty records may follow one landing. Each value is the strength left, so the
    // second one that is not 0 replaces the first: 8 and then 6 leaves 6.
    for (int twice = 0; twice < 2; ++twice)
        if (const std::shared_ptr<ReplayStruct> casualties = take_continuation(cursor, ReplayAction::landing);
            casualties && casualties->value_1 != 0)
            landed->set_strength(casualties->value_1);
    if (watcher_sees(end) && !view.replay_fast()) {
        // The strength was copied from the transport above, so a difference here tells that a
        // casualty record changed it. The transport must therefore keep its own strength until
        // this point.
        if (landed->strength != transport->strength) {
            view.replay_sound(ReplaySound::landing_casualties, nullptr);
            view.replay_splash(unit_kind_text(landed->id) + " " + text("#SUFFERS_LANDING_CASUALTIES="),
                               landed->country_id);
            view.replay_screen();
            view.pause();
        }
        view.replay_movement_sound(*landed, false);
    }
    place_unit_and_update_fog(game, landed, end);
    face_units();
    view.replay_redraw();
    closing_pause(end);
    // The transport stays on its tile through the first closing pause and is taken off after it.
    // The second pause then shows the map without it.
    remove_unit_and_clear_fog(game, start);
    face_units();
    view.replay_redraw();
    // The start is the first entry of the path, so it is not entered; the end is the one tile the
    // unit takes, with the neighbours that follow from it.
    animate_tile_control_update_after_land_unit_move(game, view, two_entry_path(start, end));
    view.replay_redraw();
    spot(end);
    closing_pause(end);
}

// ---- types 9 and 10: a land unit embarks ----

void ReplaySteps::replay_embarkation(const ReplayStruct& r)
{
    const MapPosition start = *r.start_position;
    const MapPosition end = *r.end_position;
    Campaign& c = *game.campaign;
    const auto land = std::dynamic_pointer_cast<LandUnit>(c.unit_map.item(start.x, start.y));
    if (watcher_sees(start)) {
        view.replay_centre(start, true);
        view.replay_highlight(start);
    }
    const bool amphibious = r.type == ReplayAction::amphibious_embarkation;
    const int32_t row = unit_sprite_row(game, land->country_id);
    // The two transports have fixed places counted back from the end of the country's row: 3
    // before it for the amphibious one, 4 for the other.
    const int32_t picture = unit_picture(row, unit_pictures_per_row - (amphibious ? 3 : 4));
    // The sprite list holds one pattern for each picture. The deep copy keeps the settings below
    // out of that pattern, which later embarkations copy again.
    auto transport = std::dynamic_pointer_cast<Transport>(deep_copy(game.unit_sprite_data_list->i_th(picture)));
    land->set_entrenchment(0);
    // The land unit travels inside the transport and is taken out again by replay_landing, so it
    // must not be dropped when its tile is cleared below.
    transport->unit = land;
    transport->set_country_id(land->country_id);
    transport->set_control_id(land->control_id);
    transport->set_strength(land->strength);
    transport->set_experience(land->experience);
    transport->set_morale(land->morale);
    const std::string kind = unit_kind_text(land->id);
    // An unnamed unit lends the transport just the text of its kind; a named one gives both, so
    // "First" with the kind "Corps" becomes "First Corps".
    transport->set_name(land->name.empty() ? kind : land->name + " " + kind);
    const Country& owner = checked_country(c, land->country_id);
    const int32_t transport_kind = amphibious ? U::amphibious_transport : U::transport;
    // Has to come before the action points, which are worked out from the `ap` in this copy.
    transport->set_combat_target_info(deep_copy(owner.combat_target_info.item(transport_kind)));
    if (!amphibious) {
        // An embarkation of this type starts from a tile that has a port next to it: the position
        // found is used at once to read the port's strength as the supply.
        const std::shared_ptr<MapPosition> port =
            game.adjacent_resource_type_position(start, TileKind::land, ResourceIdConstants::port, 5, false);
        transport->set_supply(c.resource_map.item(port->x, port->y)->strength);
        const int32_t most = transport->combat_target_info->ap;
        // With 6 points at most, supply 8 gives 6, supply 3 gives 5 and supply 0 gives 6 / 2 = 3.
        // A maximum of 1 is kept whatever the supply, since 1 - 1 or 1 / 2 would leave none.
        transport->set_action_points(transport->supply > 5 || most == 1 ? most
                                     : transport->supply > 0            ? most - 1
                                                                        : most / 2);
    } else {
        // An amphibious transport needs no port: it starts with a fixed supply of 10, which is set
        // before the morale is calculated, and has no action points left.
        transport->set_supply(10);
        transport->set_morale(game.calculate_individual_unit_morale(*transport));
        transport->set_action_points(0);
    }
    place_unit_and_update_fog(game, transport, end);
    view.replay_redraw();
    closing_pause(end);
    // The land unit leaves the map after the transport is shown. It lives on through
    // `transport->unit`.
    remove_unit_and_clear_fog(game, start);
    face_units();
    view.replay_redraw();
    spot(end);
    closing_pause(end);
}

// ---- type 4: a ground or naval move along its path ----

PositionList ReplaySteps::replayed_path(const ReplayStruct& r, const Unit& unit, bool& motorised)
{
    const MapPosition& start = *r.start_position;
    const MapPosition& end = *r.end_position;
    const bool three_d_units = view.replay_three_d_units();
    // A record that carries its own list of tiles is followed within that list. Otherwise the
    // range is worked out afresh, which needs the unit still on its start tile.
    if (!r.list.is_empty()) {
        motorised = three_d_units && r.list.count() > 2 && unit_motorisable(unit);
        return game.calculate_shortest_unit_controlled_movement_path(unit, start, end, r.list, false, false);
    }
    EdgeList range;
    // `value_1` tells which range the move was made with: 1 to 3 pick the naval range of the
    // computer with different flags, any other value the ordinary range. The same range is needed
    // to find the same path again.
    switch (r.value_1) {
    case 1: range = game.calculate_unit_movement_range_list_for_ai_naval_units(unit, start, true, true); break;
    case 2: range = game.calculate_unit_movement_range_list_for_ai_naval_units(unit, start, true, false); break;
    case 3: range = game.calculate_unit_movement_range_list_for_ai_naval_units(unit, start, false, true); break;
    default: range = game.calculate_unit_movement_range_list(unit, start, PositionList()); break;
    }
    // Counted on the range, not on the path: a range of two entries or fewer is not motorised,
    // even for a unit that could be. In the branch above the recorded list is counted instead.
    motorised = three_d_units && range.count() > 2 && unit_motorisable(unit);
    // The path can come back empty; the caller tests for that before it moves anything.
    return game.calculate_shortest_unit_movement_path(unit, start, end, range, game.options->fog_of_war,
                                                      view.replay_in_computer_turn());
}

void ReplaySteps::replay_ground_move(int32_t cursor)
{
    const ReplayStruct& r = *list.i_th(cursor);
    const MapPosition start = *r.start_position;
    const MapPosition end = *r.end_position;
    Campaign& c = *game.campaign;
    const std::shared_ptr<Unit> unit = c.unit_map.item(start.x, start.y);
    const Options& o = *game.options;
    const Map<Fog>& ai_fog = c.ai_fog_of_war_map;
    // Three levels of view: with the debug view, without fog, or with both ends out of the
    // computer's fog, the end is centred and the start highlighted. Failing that, the start is
    // shown if the watcher sees it, else the end if that is seen, else nothing.
    if ((o.ai && view.replay_debug_view()) || !o.fog_of_war ||
        (ai_fog.item(start.x, start.y) != Fog::hidden && ai_fog.item(end.x, end.y) != Fog::hidden)) {
        view.replay_centre(end, false);
        view.replay_highlight(start);
    } else if (watcher_sees(start)) {
        view.replay_centre(start, false);
        view.replay_highlight(start);
    } else if (watcher_sees(end)) {
        view.replay_centre(end, false);
    }
    // Engineers give up the fortification they were tied to when they move: no edge and no start
    // date remain.
    if (auto* engineers = dynamic_cast<Engineers*>(unit.get())) {
        engineers->fortification_edge_id = 0;
        engineers->fortification_start_date.reset();
    }
    bool motorised = false;
    const PositionList path = replayed_path(r, *unit, motorised);
    // Without a path the record is refused and the unit stays on its start tile with its action
    // points, as the steps below need at least one entry.
    if (path.is_empty()) {
        view.replay_refused(cursor, "no way from the start to the end");
        return;
    }
    // The sound here is for a unit that comes out of the computer's fog: hidden at the start, not
    // hidden at the end.
    if (o.fog_of_war && ai_fog.item(start.x, start.y) == Fog::hidden && ai_fog.item(end.x, end.y) != Fog::hidden &&
        !view.replay_fast())
        view.replay_movement_sound(*unit, motorised);
    animate_unit_movement(game, view, path);
    view.replay_map_drawn();
    // From here on the tile the path ends on counts, rather than the end named in the record.
    const MapPosition reached = *path.last();
    auto* land = dynamic_cast<LandUnit*>(unit.get());
    // Tiles change hands for land units; ships and transports pass without touching control.
    if (land) {
        // The tiles it walked change hands (the path of the move itself: worked out again it is the same).
        animate_tile_control_update_after_land_unit_move(game, view, path);
        view.replay_redraw();
    }
    const bool amphibious = unit->id == U::amphibious_transport;
    const bool transport_in_port = unit->id == U::transport && game.has_resource(reached);
    // Two cases keep one action point: an amphibious transport anywhere, and a transport that ends
    // on a tile with a resource. Other units are spent by the move.
    unit->set_action_points(amphibious || transport_in_port ? 1 : 0);
    if (land) land->set_entrenchment(0);
    if (auto* transport = dynamic_cast<Transport*>(unit.get())) transport->moved = true;
    game.calculate_ai_fog_of_war(true);
    // Spotting starts from a unit on the tile, so it is left out when no unit stands there.
    if (game.has_unit(reached)) spot(reached);
    face_units();
    view.replay_redraw();
    closing_pause(reached);
}

} // namespace qvk
