// The unit pop-up menu of a right click on a tile: the orders the side to move may give its unit or
// resource there, the properties of what stands there, the unit's mode and Cancel; which items are grey and
// which modes are checked. And the three small menus of HQ attachment.
#include <cmath>

#include "model/air_fleet.h"
#include "model/campaign.h"
#include "model/carrier.h"
#include "model/country.h"
#include "model/engineers.h"
#include "model/hq.h"
#include "model/hq_struct.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "model/resource.h"
#include "model/sub.h"
#include "model/terrain.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/unit_build_struct.h"
#include "model/unit_kinds.h"
#include "rules/commits/transport_commit.h"
#include "rules/movement/boarding_rules.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "window/input/menu_command_ids.h"
#include "window/main_window.h"

namespace qvk {

using Command = MenuCommandIds;
using U = UnitIdConstants;

using TileKind = TypeIdConstants;

namespace {

// The entries behind a removed one move up, so position 0 is removed until none is left. The
// sub-menus themselves are members of UnitMenus and are hung in again by the next build.
void empty(PopupMenu& menu)
{
    while (menu.item_count() != 0) menu.remove_by_position(0);
}

} // namespace

// Fills only the menus whose entries stay the same: the modes and the attachment menus. The unit
// pop-up and its upgrade, properties and sack sub-menus stay empty until build_unit_popup_menu
// fills them for a tile.
UnitMenus::UnitMenus(const LocalizationText& texts)
{
    auto text = [&](const char* key) { return texts.localized_text(key); };
    sub_mode_menu.append_string(Command::sub_hunt, text("#CMD_HUNT="));
    sub_mode_menu.append_string(Command::sub_silent, text("#CMD_SILENT="));
    air_mode_menu.append_string(Command::automatic_mode, text("#CMD_AUTO="));
    air_mode_menu.append_string(Command::air_intercept, text("#CMD_INTERCEPT="));
    air_mode_menu.append_string(Command::air_escort, text("#CMD_ESCORT="));
    air_mode_menu.append_string(Command::air_ground_attack, text("#CMD_GROUND="));
    // The HQ menu shares the automatic_mode id with the air menu. The two do not clash, because a
    // build hangs at most one mode menu into the pop-up.
    hq_mode_menu.append_string(Command::automatic_mode, text("#CMD_HQ_AUTO="));
    hq_mode_menu.append_string(Command::hq_automatic_assisted, text("#CMD_HQ_AUTO_ASSISTED="));
    hq_mode_menu.append_string(Command::hq_manual, text("#CMD_HQ_MANUAL="));
    paratroops_mode_menu.append_string(Command::prepare_drop, text("#CMD_PREPARE="));
    engineers_mode_menu.append_string(Command::fortify, text("#CMD_FORTIFY="));
    attach_popup_menu.append_string(Command::attach, text("#CMD_ATTACH="));
    attach_popup_menu.append_separator();
    attach_popup_menu.append_string(Command::cancel, text("#CMD_CANCEL="));
    detach_popup_menu.append_string(Command::detach, text("#CMD_DETACH="));
    detach_popup_menu.append_separator();
    detach_popup_menu.append_string(Command::cancel, text("#CMD_CANCEL="));
    cancel_popup_menu.append_string(Command::cancel, text("#CMD_CANCEL="));
}

UnitMenus& MainWindow::unit_menus()
{
    if (!unit_menus_) unit_menus_ = std::make_unique<UnitMenus>(*this);
    return *unit_menus_;
}

// The pointers are borrowed from the campaign's maps and keep nothing alive, so use them at once
// and do not store them across a change of the map.
MainWindow::TileContents MainWindow::tile_contents(const MapPosition& pos) const
{
    const Campaign& campaign = *game->campaign;
    TileContents c;
    c.tile = campaign.tile_map.item(pos.x, pos.y).get();
    c.river = campaign.river_map.item(pos.x, pos.y).get();
    c.terrain = campaign.terrain_map.item(pos.x, pos.y).get();
    c.rail = campaign.rail_map.item(pos.x, pos.y).get();
    c.resource = campaign.resource_map.item(pos.x, pos.y).get();
    c.unit = campaign.unit_map.item(pos.x, pos.y).get();
    // The unit pointer is filled even when fog hides the unit, so callers must test visible_unit
    // before they show anything of it.
    c.visible_unit = c.unit && !hidden_by_fog(pos);
    return c;
}

// A unit whose country is at peace is never threatened, whatever stands beside it.
bool MainWindow::threatened(const Unit& unit, const MapPosition& pos) const
{
    return country_record(unit.country_id).is_at_war() &&
           game->adjacent_units(1, pos, unit.type_id, TileKind::land, true, true);
}

// Decides which entries exist, from the campaign's settings and from who owns what on the tile.
// Run it before set_unit_popup_menu_states, which only greys and checks entries that are already
// there.
void MainWindow::build_unit_popup_menu(const MapPosition& pos)
{
    UnitMenus& menus = unit_menus();
    const Campaign& campaign = *game->campaign;
    const TileContents c = tile_contents(pos);
    PopupMenu& menu = menus.unit_popup_menu;
    // The mode menus are not in this list: their entries are made once, in the constructor, and
    // would be lost if emptied here.
    for (PopupMenu* m : {&menus.unit_popup_menu, &menus.upgrade_menu, &menus.properties_menu, &menus.sack_menu})
        empty(*m);
    menus.upgrade_position = menus.sack_position = -1;
    // A unit the side to move cannot see gives no entry.
    const Unit* unit = c.visible_unit ? c.unit : nullptr;
    const bool own_unit = unit && game->friendly_unit(*unit);
    const bool own_resource = c.resource && game->friendly_resource(*c.resource, pos);
    auto text = [&](const char* key) { return localized_text(key); };

    if (own_unit && !unit_kinds::is_transport(unit->id)) {
        if (campaign.reinforcement) menu.append_string(Command::reinforce, text("#CMD_REINFORCE="));
        if (campaign.elite_reinforcement)
            menu.append_string(Command::elite_reinforce, text("#CMD_ELITE_REINFORCEMENTS="));
    }
    if (campaign.upgrades) {
        // With both a unit and a resource to upgrade, a sub-menu names the two; with one of them,
        // a plain entry is enough. An HQ has no upgrade of its own, so on a friendly resource it
        // gets the plain resource entry.
        if (own_resource && own_unit && unit->id != U::hq) {
            menus.upgrade_menu.append_string(Command::upgrade_unit, unit_type_text(*this).item(unit->id));
            menus.upgrade_menu.append_string(Command::upgrade_resource, resource_type_text(*this).item(c.resource->id));
            menu.append_popup(menus.upgrade_menu, text("#CMD_UPGRADE="));
            // The sub-menu has no command id and can later be greyed only by its position.
            // Positions start at 0: after reinforce and elite reinforce it is the third entry, so
            // the count is 3 and the position 2.
            menus.upgrade_position = menu.item_count() - 1;
        } else if (own_unit && unit->id != U::hq) {
            menu.append_string(Command::upgrade_unit, text("#CMD_UPGRADE="));
        } else if (own_resource) {
            menu.append_string(Command::upgrade_resource, text("#CMD_UPGRADE="));
        }
    }
    const bool operations = campaign.operational_movement_land || campaign.operational_movement_air;
    if (own_unit) {
        if (unit->type_id == TypeId::land) {
            if (campaign.reinforcement || campaign.elite_reinforcement || campaign.upgrades) menu.append_separator();
            if (operations) menu.append_string(Command::operate, text("#CMD_OPERATE="));
            if (unit_kinds::is_ground_unit(unit->id)) {
                if (campaign.transports) menu.append_string(Command::transport, text("#CMD_TRANSPORT="));
                if (campaign.amphibious_transports)
                    menu.append_string(Command::amphibious_transport, text("#CMD_AMPHIBIOUS_TRANSPORT="));
            }
            if (campaign.disbanding) menu.append_string(Command::disband, text("#CMD_DISBAND="));
            // Repeats the conditions of the order entries above, so that no separator follows an
            // empty group. A new order in that group needs its condition here and in any_order
            // below.
            if (operations ||
                ((campaign.transports || campaign.amphibious_transports) && unit_kinds::is_ground_unit(unit->id)) ||
                campaign.disbanding)
                menu.append_separator();
            if (unit->id == U::hq) {
                int32_t k = 0;
                // The cast to a reference throws if a unit with the HQ id is not an Hq.
                for (const auto& commander : commander_candidates(dynamic_cast<const Hq&>(*unit))) {
                    // At most ten candidates are listed. The numbering starts at 1, so the first
                    // is replacement_commander(1), and the loop ends before an eleventh is added.
                    // The id carries only the place in the list, which ties it to the order of
                    // commander_candidates.
                    if (++k > 10) break;
                    menus.sack_menu.append_string(Command::replacement_commander(k),
                                                  commander->name + " (" + std::to_string(commander->rating) + ")");
                }
                menu.append_popup(menus.sack_menu, text("#CMD_SACK="));
                // Kept for the same reason as the upgrade position: set_unit_popup_menu_states has
                // no id by which to reach this sub-menu.
                menus.sack_position = menu.item_count() - 1;
                menu.append_separator();
            }
            menu.append_string(Command::rename, text("#CMD_RENAME="));
        } else if (unit_kinds::is_transport(unit->id)) {
            if (campaign.upgrades) menu.append_separator();
            menu.append_string(Command::unload, text("#CMD_UNLOAD="));
            menu.append_separator();
            menu.append_string(Command::rename, text("#CMD_RENAME="));
        } else {
            if (campaign.reinforcement || campaign.elite_reinforcement || campaign.upgrades) menu.append_separator();
            menu.append_string(Command::rename, text("#CMD_RENAME="));
        }
    }
    // Looks at the campaign's settings, not at the entries really added; it decides whether a
    // separator is put before the properties.
    const bool any_order =
        own_unit && (campaign.reinforcement || campaign.elite_reinforcement || campaign.upgrades || operations ||
                     campaign.transports || campaign.amphibious_transports || campaign.disbanding);
    // A tile with exactly one thing to show gets a direct properties entry, and each of the four
    // branches stands for one such thing. A unit hidden by fog counts as absent here, so a river
    // tile with an unseen unit looks like a plain river tile.
    if (c.river && !c.terrain && !c.resource && !unit) {
        menu.append_string(Command::river_properties, text("#CMD_PROPERTIES="));
    } else if (c.terrain && !c.river && !c.resource && !unit) {
        menu.append_string(Command::terrain_properties, text("#CMD_PROPERTIES="));
    } else if (c.resource && !c.river && !c.terrain && !unit) {
        if (own_resource && campaign.upgrades) menu.append_separator();
        menu.append_string(Command::resource_properties, text("#CMD_PROPERTIES="));
    } else if (!c.river && !c.terrain && !c.resource && unit) {
        if (any_order) menu.append_separator();
        menu.append_string(Command::unit_properties, text("#CMD_PROPERTIES="));
    } else {
        // Reached with two or more things on the tile, but also with none at all.
        if (any_order || (own_resource && campaign.upgrades)) menu.append_separator();
        if (unit) menus.properties_menu.append_string(Command::unit_properties, unit_type_text(*this).item(unit->id));
        if (c.resource)
            menus.properties_menu.append_string(Command::resource_properties,
                                                resource_type_text(*this).item(c.resource->id));
        if (c.terrain)
            menus.properties_menu.append_string(Command::terrain_properties, terrain_text(*this).item(c.terrain->id));
        if (c.river)
            menus.properties_menu.append_string(Command::river_properties, terrain_text(*this).item(c.river->id));
        // On a bare tile the sub-menu has no entries and is not hung in.
        if (menus.properties_menu.item_count() != 0) menu.append_popup(menus.properties_menu, text("#CMD_PROPERTIES="));
    }
    if (own_unit) {
        // The first match wins, and a unit that fits none of these kinds gets no mode entry.
        PopupMenu* mode = unit->id == U::sub                   ? &menus.sub_mode_menu
                          : unit_kinds::has_fighters(unit->id) ? &menus.air_mode_menu
                          : unit->id == U::hq                  ? &menus.hq_mode_menu
                          : unit->id == U::paratroops          ? &menus.paratroops_mode_menu
                          : unit->id == U::engineers           ? &menus.engineers_mode_menu
                                                               : nullptr;
        if (mode) {
            menu.append_separator();
            menu.append_popup(*mode, text("#CMD_SET_MODE="));
        }
    }
    // A tile that offers nothing leaves the menu wholly empty, without a lone Cancel.
    if (menu.item_count() != 0) {
        menu.append_separator();
        menu.append_string(Command::cancel, text("#CMD_CANCEL="));
    }
}

// The entry number picks the kind of move to be priced: the callers below pass 19 to operate, 20
// for transport and 21 for amphibious transport. The country in control_id pays, which need not be
// the one in country_id. A cost equal to the points at hand is still affordable: 40 against 40
// passes.
bool MainWindow::affordable(const Unit& unit, int32_t entry) const
{
    return qvk::movement_cost_in_mpp(*game->campaign, unit, entry) <= country_record(unit.control_id).mpp;
}

// True where the sea is frozen; a frozen port blocks both boarding and unloading below.
bool MainWindow::sea_state_2_at(const MapPosition& p) const { return qvk::frozen_sea_at(*game, p); }

// Asks the boarding rules for a first tile and keeps only whether there is one, so the menu and
// those rules agree on what counts as a start.
bool MainWindow::qualifying_start(const Unit& unit, const PositionList& candidates) const
{
    return qvk::first_boarding_tile(*game, unit, candidates).has_value();
}

// Greys and checks the entries of the last build, which must have been made for the same tile. It
// works out again what stands there and who owns it, and changes nothing but the menu.
void MainWindow::set_unit_popup_menu_states(const MapPosition& pos)
{
    UnitMenus& menus = unit_menus();
    PopupMenu& menu = menus.unit_popup_menu;
    const Campaign& campaign = *game->campaign;
    const TileContents c = tile_contents(pos);
    const Unit* unit = c.visible_unit ? c.unit : nullptr;
    // A state of -1 means that the build left the entry out, and it is then skipped. The id also
    // reaches entries inside sub-menus that are hung in, which the upgrade and mode entries below
    // rely on.
    auto set = [&](int id, bool enabled) {
        if (menu.menu_state(id) != -1) menu.enable_item(id, enabled ? MenuFlags::enabled : MenuFlags::grayed);
    };
    auto check = [&](int id, bool on) {
        if (menu.menu_state(id) != -1) menu.check_item(id, on ? MenuFlags::checked : MenuFlags::unchecked);
    };
    const bool own_resource = c.resource && game->friendly_resource(*c.resource, pos);
    // A resource at strength 0 cannot be upgraded, even by its owner.
    if (c.resource)
        set(Command::upgrade_resource,
            own_resource && game->upgradeable_resource(*c.resource, *c.tile) && c.resource->strength > 0);
    if (unit && game->friendly_unit(*unit)) {
        const auto* land = dynamic_cast<const LandUnit*>(unit);
        const bool unloaded = land && land->unloaded;
        const bool naval = unit->type_id == TypeId::water;
        const bool ap = unit->action_points != 0;
        const bool danger = threatened(*unit, pos);
        const auto* paratroops = dynamic_cast<const Paratroops*>(unit);
        const auto* engineers = dynamic_cast<const Engineers*>(unit);
        const bool prepared = paratroops && paratroops->prepared;
        // A start date that is set means the engineers are already at work on a fortification.
        const bool fortifying = engineers && engineers->fortification_start_date;
        set(Command::upgrade_unit, unit->id >= U::corps && unit->id <= U::sub && ap &&
                                       game->upgradeable_unit(*unit, false) && !danger &&
                                       ((naval && own_resource) || (!naval && !unloaded && unit->supply > 4)));
        // Ships are reinforced only on a friendly resource. Plain reinforcement is still allowed
        // under threat, while the elite kind is not.
        const bool no_reinforcing = (naval && !own_resource) || !ap || unloaded;
        set(Command::reinforce, !no_reinforcing && game->calculate_max_reinforcement_points(pos) != 0);
        set(Command::elite_reinforce, !no_reinforcing && game->calculate_max_elite_reinforcement_points(pos) != 0 &&
                                          !danger && game->calculate_max_elite_reinforcement_value(*unit) != 0);
        // Operational movement.
        const bool air = unit_kinds::is_aircraft(unit->id);
        // If the campaign does not use railheads, every tile passes as one.
        bool railhead = !campaign.railheads;
        if (campaign.railheads) {
            railhead =
                c.resource &&
                (c.resource->id == ResourceIdConstants::village || c.resource->id == ResourceIdConstants::city ||
                 c.resource->id == ResourceIdConstants::capital || c.resource->id == ResourceIdConstants::fortress);
            // A neighbouring resource of one of these kinds serves as well, subject to the
            // campaign's minimum supply. Once one is found, the remaining searches are skipped.
            for (int32_t kind : {3, 4, 5, 7})
                railhead =
                    railhead || game->adjacent_resource_type(pos, TileKind::land, kind,
                                                             campaign.min_land_connection_operational_supply, false);
        }
        // The minimum itself is enough: with a minimum of 5, supply 5 passes and 4 does not.
        const bool by_air =
            air && campaign.operational_movement_air && unit->supply >= campaign.min_air_operational_supply;
        // A rail under the unit is asked for only if the campaign ties operational movement to
        // rails. unit_operate_list is only read below and must already hold the targets of this
        // unit, or the order stays grey.
        const bool by_land = campaign.operational_movement_land &&
                             unit->supply >= campaign.min_land_operational_supply &&
                             (!campaign.rail_operational_movement || c.rail) && railhead;
        set(Command::operate, unit->type_id == TypeId::land && !unit_operate_list.is_empty() && (by_air || by_land) &&
                                  ap && !unloaded && !prepared && !fortifying && affordable(*unit, 19));
        // Going to sea.
        const bool may_embark = unit_kinds::is_ground_unit(unit->id) && ap && !unloaded && !prepared && !fortifying;
        // Null when there is no such port; the tests below rely on that.
        const std::shared_ptr<MapPosition> port =
            game->adjacent_resource_type_position(pos, TileKind::land, ResourceIdConstants::port, 5, false);
        // Both kinds of transport follow the same rules, except for the price and the commando's
        // way over an open shore.
        for (int32_t id : {Command::transport, Command::amphibious_transport}) {
            const bool amphibious = id == Command::amphibious_transport;
            bool enabled = false;
            if (may_embark && affordable(*unit, amphibious ? 21 : 20)) {
                const bool commando_shore = amphibious && unit->id == U::commando &&
                                            game->adjacent_tile_type(pos, TileKind::land, TileKind::water, true);
                // A commando takes to the water straight from the shore only if no port is near;
                // with a port it goes through the port's rules like the others, even when that
                // port is frozen or full.
                if (commando_shore && !port) {
                    enabled = qualifying_start(
                        *unit, game->adjacent_empty_tile_list(pos, TileKind::land, TileKind::water, true));
                } else if (port && !sea_state_2_at(*port) &&
                           (game->adjacent_empty_tile(*port, TileKind::water, TileKind::water, true) ||
                            !game->has_unit(*port))) {
                    PositionList candidates =
                        game->adjacent_empty_tile_list(*port, TileKind::water, TileKind::water, true);
                    // The port tile joins the candidates only when no unit stands on it, and comes
                    // last. Two free water tiles around a free port make three candidates; with
                    // the port taken, two.
                    if (!game->has_unit(*port)) candidates.extend(port);
                    enabled = qualifying_start(*unit, candidates);
                }
            }
            set(id, enabled);
        }
        // Unloading.
        bool unload = false;
        // Needs a port that is not frozen and a free land tile beside it.
        const bool room_in_port = c.resource && c.resource->id == ResourceIdConstants::port &&
                                  game->adjacent_empty_tile(pos, TileKind::water, TileKind::land, false) &&
                                  !sea_state_2_at(pos);
        if (unit->id == U::transport && ap && room_in_port) {
            for (const auto& p : game->adjacent_empty_tile_list(pos, TileKind::water, TileKind::land, false)) {
                const Tile& tile = game->tile_at(*p);
                // Friendly land is not enough for a transport: the tile must belong to its own
                // country, or both countries must be at war. One such tile settles it, so the
                // search stops there.
                const bool both_at_war =
                    country_record(tile.country_id).is_at_war() && country_record(unit->country_id).is_at_war();
                if (game->friendly_tile(tile) && (both_at_war || tile.country_id == unit->country_id)) {
                    unload = true;
                    break;
                }
            }
        } else {
            // Also reached by a transport that failed the test above; the id check then leaves the
            // order grey. An amphibious transport may unload off any coast where its unload list
            // has a tile, but if it stands on a resource, that must be a port with room.
            unload = unit->id == U::amphibious_transport && ap &&
                     !game->calculate_unit_unload_list(pos, unit->country_id, true, false).is_empty() &&
                     (!c.resource || room_in_port);
        }
        set(Command::unload, unload);
        // Minor countries cannot disband, and neither can a unit with supply 0.
        const bool non_minor = is_non_minor_country_id(unit->country_id);
        set(Command::disband, non_minor && ap && unit->supply != 0 && !unloaded && !prepared &&
                                  !game->adjacent_units(1, pos, TileKind::land, TileKind::land, true, true));
        // Replacing a commander takes action points and a country at war. The position is -1 when
        // the build had no HQ, and nothing is done.
        if (menus.sack_position >= 0)
            menu.enable_item(
                menus.sack_position,
                MenuFlags::by_position |
                    (ap && country_record(unit->country_id).is_at_war() ? MenuFlags::enabled : MenuFlags::grayed));
        // Once prepared, the drop can be switched off even under threat or in low supply; those
        // tests hold only for starting it. Supply 6 is not enough to start, 7 is.
        if (paratroops) {
            set(Command::prepare_drop, !unloaded && (prepared || (!danger && unit->supply > 6)));
            check(Command::prepare_drop, prepared);
        }
        // Works like the drop: a fortification under way can be stopped at any supply, but
        // starting one needs supply above 4 and no threat. Neither is possible on a resource or on
        // a land_and_water tile.
        if (engineers) {
            set(Command::fortify, !c.resource && c.tile->type_id != TypeId::land_and_water &&
                                      (fortifying || (!danger && unit->supply > 4)));
            check(Command::fortify, fortifying);
        }
        // Mode 0 is hunt; any other value shows as silent.
        if (const auto* sub = dynamic_cast<const Sub*>(unit)) {
            check(Command::sub_hunt, sub->mode == 0);
            check(Command::sub_silent, sub->mode != 0);
        }
        const auto* fleet = dynamic_cast<const AirFleet*>(unit);
        const auto* carrier = dynamic_cast<const Carrier*>(unit);
        if (fleet || carrier) {
            // A mode above 3 shows as 3, so one entry is checked for it too.
            const int32_t mode = std::min(fleet ? fleet->mode : carrier->mode, 3);
            // Relies on the four air command ids following automatic_mode without a gap, in the
            // order of the mode numbers: mode 2 checks automatic_mode + 2. The other three are
            // unchecked, which clears the mark left by the last unit, as this sub-menu is never
            // rebuilt.
            for (int32_t m = 0; m <= 3; ++m) check(Command::automatic_mode + m, m == mode);
        }
        if (const auto* hq = dynamic_cast<const Hq*>(unit)) {
            // Any mode of 2 or more shows as manual.
            const int32_t mode = std::min(hq->mode, 2);
            check(Command::automatic_mode, mode == 0);
            check(Command::hq_automatic_assisted, mode == 1);
            check(Command::hq_manual, mode == 2);
        }
    }
    // An entry that is missing counts as not enabled, so callers that need to tell missing from
    // grey must test for -1 themselves.
    auto enabled = [&](int id) {
        const int state = menu.menu_state(id);
        return state != -1 && !(state & (MenuFlags::grayed | MenuFlags::disabled));
    };
    // When both upgrades inside the sub-menu are grey, its own entry is greyed as well. This must
    // run last, because it reads the states set above. A position of 0 or more proves that the
    // sub-menu exists; nothing lights it again here, as the next build makes a new entry.
    if (resource_position_selected && unit_position_selected && menu.menu_state(Command::upgrade_resource) != -1 &&
        menu.menu_state(Command::upgrade_unit) != -1 && !enabled(Command::upgrade_resource) &&
        !enabled(Command::upgrade_unit) && menus.upgrade_position >= 0)
        menu.enable_item(menus.upgrade_position, MenuFlags::by_position | MenuFlags::grayed);
}

} // namespace qvk
