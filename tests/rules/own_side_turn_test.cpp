// What one turn may change of the sender's own forces, as the other player checks it: the turns the computer
// really plays on the sample campaign pass, and a turn changed as no turn can is refused with what was found.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/surrender_1_event.h"
#include "fixtures/kept_mpp.h"
#include "fixtures/sample_campaign.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/diplomacy.h"
#include "model/land_unit.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/research.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/turn_file.h"
#include "model/unit.h"
#include "model/unit_build_struct.h"
#include "model/unit_research_slots.h"
#include "platform/clock.h"
#include "rules/game.h"
#include "rules/turn/end_of_turn.h"
#include "rules/turn/game_start.h"
#include "rules/turn/turn_start.h"
#include "rules/unwatched_view.h"
#include "support/country_ids.h"
#include "support/localization_text.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/settings_text.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk::testing {
namespace own_side_turn_test {

using Side = PoliticalAlignmentConstants;
using Records = LinkedList<std::shared_ptr<ReplayStruct>>;

// The first unit of the side (from the west) that has an empty tile 40 columns east of it.
std::optional<MapPosition> unit_of_side_with_room(const Campaign& campaign, Alignment side)
{
    // The bound keeps x + 40 on the map: with a width of 100 the last column tried is 59, whose
    // partner is 99. Columns are the outer loop, so a unit further west wins over one further
    // north.
    for (int32_t x = 0; x + 40 < campaign.unit_map.width(); ++x)
        for (int32_t y = 0; y < campaign.unit_map.height(); ++y) {
            // The side is read from the country that controls the unit, not from the unit's own
            // country_id. The null check must come first because control_id is read through the
            // pointer.
            const auto& unit = campaign.unit_map.item(x, y);
            if (unit && campaign.country_array.item(unit->control_id)->alignment == side &&
                !campaign.unit_map.item(x + 40, y))
                return MapPosition(x, y);
        }
    // No unit fits. The caller has to test the result before it reads a position from it.
    return std::nullopt;
}

// Builds one replay record with the few values these cases vary: the kind, where it starts, where
// it ends, an amount and a unit. A kind with no destination, such as a reinforcement, passes
// nullopt and gets a null end position.
std::shared_ptr<ReplayStruct> record(int32_t type, const MapPosition& start, std::optional<MapPosition> end,
                                     int32_t value_1 = 0, std::shared_ptr<Unit> unit = nullptr)
{
    auto r = std::make_shared<ReplayStruct>();
    // The positions are copied into new objects, so the record keeps its own start and end and
    // does not depend on the caller's variables.
    r->make(std::make_shared<MapPosition>(start), end ? std::make_shared<MapPosition>(*end) : nullptr, value_1, 0, type,
            0, {}, std::move(unit), false, false);
    return r;
}

// Changes the unit map alone and adds no record, so a case that wants the move accepted must add
// the record itself. The two tiles must differ, and a unit already on the target tile is replaced.
void move_unit(Campaign& campaign, const MapPosition& from, const MapPosition& to)
{
    // The unit goes to its new tile before the old one is cleared. The other way round the old
    // tile would already be empty and a null would be written to the target.
    campaign.unit_map.put(campaign.unit_map.item(from.x, from.y), to.x, to.y);
    // With equal tiles this would wipe out the unit that was just put down.
    campaign.unit_map.put(nullptr, from.x, from.y);
}

// Calls visit with a changeable reference to each unit controlled by a country of the side. The
// map is read while visit runs, so visit may change a unit's values but should not move units: one
// moved east would be met a second time.
template <class Visit>
void for_each_unit_of(Campaign& campaign, Alignment side, Visit&& visit)
{
    for (int32_t x = 0; x < campaign.unit_map.width(); ++x)
        for (int32_t y = 0; y < campaign.unit_map.height(); ++y)
            if (const auto& unit = campaign.unit_map.item(x, y);
                unit && campaign.country_array.item(unit->control_id)->alignment == side)
                visit(*unit);
}

// A surrender of the campaign that hands over a tile where no unit stands, and that tile.
std::pair<const Surrender1Event*, MapPosition> handed_over_empty_tile(const Campaign& campaign)
{
    // The event's list holds items of more than one type, so the cast picks out the positions and
    // passes over the rest. The first position with an empty tile ends the search.
    for (const auto& event : campaign.surrender_1_event_list)
        for (const auto& item : event->list)
            if (const auto* p = dynamic_cast<const MapPosition*>(item.get()); p && !campaign.unit_map.item(p->x, p->y))
                return {event.get(), *p};
    // A null event tells the caller that nothing was found; the position beside it then means
    // nothing. A found event is a plain pointer into the campaign and is valid only while that
    // campaign lives.
    return {nullptr, MapPosition()};
}

// Runs a table of small changes against own_side_turn_refusal. The first part finds units, tiles,
// countries and prices on the sample campaign and wraps each change in a lambda that takes the
// campaign to work on. The loop at the end gives each case its own pair of campaigns, before and
// after, so that no case sees the changes of another.
TEST(OwnSideTurn, ATurnChangedAsNoTurnCanIsRefusedWithWhatWasFound)
{
    const std::shared_ptr<Campaign> start = fixtures::sample_campaign();
    ASSERT_TRUE(start) << "the build has not written the sample data";
    // The sender is the side whose turn it is in the sample, so the searches below follow the data
    // rather than a fixed side.
    const Alignment sender = start->axis_turn ? Side::axis : Side::allied;
    const std::optional<MapPosition> mover = unit_of_side_with_room(*start, sender);
    ASSERT_TRUE(mover);
    // The search for the mover has already shown that this tile is on the map and empty.
    const MapPosition far(mover->x + 40, mover->y);
    // An empty tile next to the mover.
    const MapPosition beside = [&] {
        // East, west, south and north are tried in that order. The position is checked before the
        // map is read, since a mover at the edge has neighbours off the map.
        for (const MapPosition& p : {MapPosition(mover->x + 1, mover->y), MapPosition(mover->x - 1, mover->y),
                                     MapPosition(mover->x, mover->y + 1), MapPosition(mover->x, mover->y - 1)})
            if (start->unit_map.valid_position(p.x, p.y) && !start->unit_map.item(p.x, p.y)) return p;
        // Stands for "none found": far is 40 columns away and can't be a neighbour, so the
        // assertion below can tell the two apart.
        return far;
    }();
    ASSERT_FALSE(beside == far) << "the mover has an empty tile beside it";
    // Dropped on `far` onto a hidden enemy, the mover's survivors land `columns` east of it.
    auto failed_drop = [&](Campaign& after, Records& records, int32_t columns) {
        // The unit is put down `columns` east of far while its record still ends at far. The gap
        // between the two is what the case tests: 1 passes and 2 is refused.
        move_unit(after, *mover, MapPosition(far.x + columns, far.y));
        records.extend(record(ReplayAction::operational_move, *mover, far));
        // The second record has no positions. It marks the drop before it as failed and must
        // follow it in the list.
        auto survivors = std::make_shared<ReplayStruct>();
        survivors->make(nullptr, nullptr, 3, ReplayStruct::failed_drop_survivors, ReplayAction::move, 0, {}, nullptr,
                        false, false);
        records.extend(survivors);
    };
    // Both landing tiles must be empty at the start, because move_unit would overwrite a unit
    // standing there and the case would then change more than the mover.
    ASSERT_FALSE(start->unit_map.item(far.x + 1, far.y) || start->unit_map.item(far.x + 2, far.y));
    // The mover stands at the turn's start on land a surrender hands over.
    const auto [surrender, handed_over] = handed_over_empty_tile(*start);
    ASSERT_TRUE(surrender) << "the campaign hands over land at a surrender";
    // Used on the campaign as the turn begins. The country is set as not surrendered there, so a
    // case that sets it in the after campaign shows a surrender that happened within the turn.
    auto on_handed_over_land = [&](Campaign& c) {
        move_unit(c, *mover, handed_over);
        c.country_array.item(surrender->country_id)->set_surrendered(false);
    };
    // The side's first major, its chit's price on a country of no side, and an HQ of the side.
    const int32_t major_id = [&] {
        // The search returns 0 for none, which the assertion below catches before the id is used
        // as an index.
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id)
            if (start->country_array.item(id)->alignment == sender) return id;
        return 0;
    }();
    ASSERT_NE(major_id, 0);
    const int32_t chit_target = [&] {
        for (int32_t id = CountryIdConstants::neutral + 1; id <= CountryIdConstants::highest_id; ++id)
            if (start->country_array.item(id)->alignment == Side::neutral) return id;
        return 0;
    }();
    ASSERT_NE(chit_target, 0);
    // The price is read from the untouched campaign. The cases work on copies of it, so the same
    // price holds in them.
    const int32_t chit_price = start->country_array.item(major_id)->diplomacy->chit_price(chit_target, false);
    ASSERT_GT(chit_price, 0);
    const std::optional<MapPosition> hq_at = [&]() -> std::optional<MapPosition> {
        // Any HQ controlled by the side will do. One case later gives this HQ to a minor by
        // changing its country_id alone, so it stays under the same control.
        for (int32_t x = 0; x < start->unit_map.width(); ++x)
            for (int32_t y = 0; y < start->unit_map.height(); ++y)
                if (const auto& u = start->unit_map.item(x, y);
                    u && u->id == UnitIdConstants::hq && start->country_array.item(u->control_id)->alignment == sender)
                    return MapPosition(x, y);
        return std::nullopt;
    }();
    ASSERT_TRUE(hq_at);
    // Renames the HQ, raises its rating by one and returns what that costs without taking the MPP.
    // The caller decides whether the price is paid.
    auto new_commander = [&](Campaign& c) {
        // The cast to a reference throws if the unit is not a land unit, so a wrong tile fails at
        // once instead of passing unseen.
        auto& hq = dynamic_cast<LandUnit&>(*c.unit_map.item(hq_at->x, hq_at->y));
        hq.set_name("a new commander");
        hq.set_hq_rating(hq.hq_rating + 1);
        // The price is asked after the rating was raised, so it is the price of the new rating. It
        // comes from the HQ's own country, which is the minor in the case where the HQ belongs to
        // one.
        return c.country_array.item(hq.country_id)->commander_cost(hq.id, hq.hq_rating);
    };
    // Adds one chit on the target and leaves the MPP alone, so the same step serves both the paid
    // and the unpaid case.
    auto buy_chit = [&](Campaign& c) {
        Diplomacy& d = *c.country_array.item(major_id)->diplomacy;
        d.chit_array.put(d.chits_on(chit_target) + 1, chit_target);
    };
    // The mover at the turn's start aboard an amphibious transport of supply 10, and landed far off.
    auto aboard = [&](Campaign& before) {
        auto transport = std::make_shared<Transport>();
        // The troops are kept by a shared pointer here, because the transport is about to take
        // their place on the map.
        const std::shared_ptr<Unit> troops = before.unit_map.item(mover->x, mover->y);
        transport->id = UnitIdConstants::amphibious_transport;
        transport->country_id = troops->country_id;
        transport->control_id = troops->control_id;
        // The strength is copied from the troops, which the loop below has by then set to 6.
        transport->strength = troops->strength;
        // The supply aboard is the base of the landing cases: from 10, landing with 11 passes and
        // landing with 12 is refused.
        transport->supply = 10;
        transport->unit = troops;
        // The transport replaces the troops on their tile. They now exist only as its cargo, until
        // land() takes them out again.
        before.unit_map.put(transport, mover->x, mover->y);
    };
    auto land = [&](Campaign& after, Records& records, int32_t supply) {
        // Needs a campaign that aboard() prepared; on any other the cast would throw. Holding the
        // troops by shared pointer keeps them alive when the transport is removed from the map two
        // steps on.
        const std::shared_ptr<Unit> troops = dynamic_cast<Transport&>(*after.unit_map.item(mover->x, mover->y)).unit;
        troops->set_supply(supply);
        after.unit_map.put(troops, far.x, far.y);
        after.unit_map.put(nullptr, mover->x, mover->y);
        records.extend(record(ReplayAction::landing, *mover, far));
    };
    // A unit of a major of the side with a first level slot, its research one level ahead of it at the turn's
    // start, and the unit raised by `levels` as the unit dialog raises it: the price of the raise.
    const std::optional<MapPosition> upgradeable = [&]() -> std::optional<MapPosition> {
        // The mover is left out, since its strength is changed for each case. Control and country
        // must be the same major, so that research, price and payment all concern one country.
        for (int32_t x = 0; x < start->unit_map.width(); ++x)
            for (int32_t y = 0; y < start->unit_map.height(); ++y)
                if (const auto& u = start->unit_map.item(x, y);
                    u && unit_research_slot(u->id, 1) && MapPosition(x, y) != *mover &&
                    is_major_country_id(u->country_id) &&
                    start->country_array.item(u->country_id)->alignment == sender && u->control_id == u->country_id)
                    return MapPosition(x, y);
        return std::nullopt;
    }();
    ASSERT_TRUE(upgradeable) << "the side has a unit with levels";
    auto research_ahead_at = [&](Campaign& before, const MapPosition& at) {
        const Unit& unit = *before.unit_map.item(at.x, at.y);
        // The research to raise belongs to the country research_country_id names, which need not
        // be the unit's own: a minor's unit can follow its major.
        Research& research = *before.country_array.item(research_country_id(before, unit))->research;
        const int32_t area = unit_research_slot(unit.id, 1)->area;
        // Set relative to the unit, not to a fixed level: a unit at level 1 gets research 2, so
        // one raise is covered and a raise by two goes one past it.
        research.level_array.put(unit.level_1 + 1, area);
    };
    // Must run on the campaign as the turn begins. Research raised only in the after campaign
    // would itself be a change for the check to judge.
    auto research_ahead = [&](Campaign& before) { research_ahead_at(before, *upgradeable); };
    // The kinds with a picture a level show the next one.
    auto upgrade_at = [&](Campaign& after, const MapPosition& at, int32_t levels) {
        // Raises the unit and returns the change in its price, taking no MPP. A negative `levels`
        // lowers the unit, which one case uses.
        Unit& unit = *after.unit_map.item(at.x, at.y);
        const Country& own = *after.country_array.item(unit.country_id);
        const Research& pricing = *after.country_array.item(research_country_id(after, unit))->research;
        const int32_t base_cost = own.unit_build_info->cost_array.item(unit.id);
        // The values are worked out once at the old level first, so that both prices come from the
        // same calculation. A price stored in the sample that differed from it would otherwise
        // slip into the result.
        set_unit_values_at_levels(unit, own, pricing, base_cost);
        const int32_t old_price = unit.cost;
        unit.set_level_1(unit.level_1 + levels);
        // Kinds whose picture does not follow the first level keep their index; for the others it
        // moves by as many steps as the level.
        if (picture_follows_first_level(unit.id)) unit.set_index(unit.index + levels);
        // Has to follow the new level, since the values and the price are derived from it.
        set_unit_values_at_levels(unit, own, pricing, base_cost);
        return int64_t(unit.cost - old_price);
    };
    auto upgrade = [&](Campaign& after, int32_t levels) { return upgrade_at(after, *upgradeable, levels); };
    // Another land unit of the side's major with a first level slot: made a unit of a minor that fights beside
    // the major, whose units follow the major's research, its research one level ahead of it.
    const std::optional<MapPosition> minor_unit = [&]() -> std::optional<MapPosition> {
        // Leaves out the mover and the upgradeable unit, so this is a second unit of the major.
        // HQs are passed over as well.
        for (int32_t x = 0; x < start->unit_map.width(); ++x)
            for (int32_t y = 0; y < start->unit_map.height(); ++y)
                if (const auto& u = start->unit_map.item(x, y);
                    u && u->id != UnitIdConstants::hq && u->type_id == TypeIdConstants::land &&
                    unit_research_slot(u->id, 1) && MapPosition(x, y) != *mover && MapPosition(x, y) != *upgradeable &&
                    u->country_id == major_id && u->control_id == major_id)
                    return MapPosition(x, y);
        return std::nullopt;
    }();
    ASSERT_TRUE(minor_unit) << "the side's major has two units with levels";
    // A minor whose units may be upgraded, at the turn's start at war beside the side's major, with MPP of its
    // own to pay with.
    const int32_t minor_id = [&] {
        // Countries may be null or lack research or build tables, so each is tested before it is
        // read. The first minor that has them all is taken.
        for (int32_t id = CountryIdConstants::neutral + 1; id <= CountryIdConstants::highest_id; ++id)
            if (const auto& c = start->country_array.item(id);
                c && c->research && c->research->upgradeable_minors && c->unit_build_info)
                return id;
        return 0;
    }();
    ASSERT_NE(minor_id, 0) << "the campaign has a minor whose units may be upgraded";
    auto minor_of = [&](Campaign& c) -> Country& { return *c.country_array.item(minor_id); };
    // Sets the fields directly on the campaign as the turn begins, so the minor's joining is part
    // of the starting position and not a change made by the turn.
    auto minor_at_war = [&](Campaign& before) {
        Country& minor = minor_of(before);
        minor.alignment = sender;
        minor.activation = Country::at_war;
        // Ties the minor to the side's major, whose research its units are to follow.
        minor.parent_id = major_id;
        // Enough of its own for a case to subtract a price from the minor instead of from the
        // major.
        minor.mpp = 500;
    };
    auto minor_unit_ahead = [&](Campaign& before) {
        // The minor must be on the side and tied to the major before the unit's values and
        // research are worked out below, as both depend on that tie.
        minor_at_war(before);
        Unit& unit = *before.unit_map.item(minor_unit->x, minor_unit->y);
        // Only the country changes. The major still controls the unit, so it still counts as one
        // of the side's.
        unit.country_id = minor_id;
        const Country& own = minor_of(before);
        // The unit's values are worked out anew from the minor's own build cost and the major's
        // research. Without this the unit would start the turn with values of the major, and the
        // upgrade would be compared with the wrong ones.
        set_unit_values_at_levels(unit, own, *before.country_array.item(major_id)->research,
                                  own.unit_build_info->cost_array.item(unit.id));
        // Comes last because the research country is looked up through the unit's new country_id.
        research_ahead_at(before, *minor_unit);
    };
    // A unit of the side whose picture follows its first level, its research one level ahead of it.
    const std::optional<MapPosition> pictured = [&]() -> std::optional<MapPosition> {
        // This may be the same unit as the mover or the upgradeable one. That does no harm, since
        // each case works on its own copies.
        for (int32_t x = 0; x < start->unit_map.width(); ++x)
            for (int32_t y = 0; y < start->unit_map.height(); ++y)
                if (const auto& u = start->unit_map.item(x, y);
                    u && picture_follows_first_level(u->id) && is_major_country_id(u->country_id) &&
                    u->control_id == u->country_id && start->country_array.item(u->country_id)->alignment == sender)
                    return MapPosition(x, y);
        return std::nullopt;
    }();
    ASSERT_TRUE(pictured) << "the side has a tank group, an air fleet or a bomber";
    auto pictured_ahead = [&](Campaign& before) { research_ahead_at(before, *pictured); };
    // The mover boards an amphibious transport beside it and lands far off, in the turn.
    auto board_and_land = [&](Campaign& after, Records& records, int32_t supply) {
        // The unit goes straight from its tile to far and no transport appears on the map. The two
        // records alone tell of the voyage: the first ends at beside and the second starts there,
        // so together they link the old tile with the new.
        after.unit_map.item(mover->x, mover->y)->set_supply(supply);
        move_unit(after, *mover, far);
        records.extend(record(ReplayAction::amphibious_embarkation, *mover, beside));
        records.extend(record(ReplayAction::landing, beside, far));
    };
    // A resource held by a major of the side, its holder's anti-aircraft research one level ahead of it at the
    // turn's start, and the resource raised by `levels` as the unit dialog raises it: the price of the raise.
    const std::optional<MapPosition> raisable = [&]() -> std::optional<MapPosition> {
        // Fortifications are passed over. The holder is the country that controls the tile, which
        // must be a major of the side.
        for (int32_t x = 0; x < start->resource_map.width(); ++x)
            for (int32_t y = 0; y < start->resource_map.height(); ++y)
                if (const auto& r = start->resource_map.item(x, y); r && r->id != ResourceIdConstants::fortification)
                    if (const auto& tile = start->tile_map.item(x, y);
                        tile && is_major_country_id(tile->control_id) &&
                        start->country_array.item(tile->control_id)->alignment == sender)
                        return MapPosition(x, y);
        return std::nullopt;
    }();
    ASSERT_TRUE(raisable) << "the side holds a resource";
    auto holder_research = [&](Campaign& c) -> Research& {
        // The holder is looked up in the campaign passed in at the time of the call, so a change
        // of the tile's control changes whose research this returns.
        return *c.country_array.item(c.tile_map.item(raisable->x, raisable->y)->control_id)->research;
    };
    auto radar_ahead = [&](Campaign& before) {
        // One above the resource's present level, so a raise by one is covered and a raise by two
        // is not.
        holder_research(before).level_array.put(before.resource_map.item(raisable->x, raisable->y)->resource_level() +
                                                    1,
                                                ResearchConstants::anti_aircraft_radar);
    };
    auto raise_resource = [&](Campaign& after, int32_t levels) {
        Resource& resource = *after.resource_map.item(raisable->x, raisable->y);
        // The level is raised without any check here and the price is returned unpaid.
        resource.set_resource_level(resource.resource_level() + levels);
        // The price comes from the country the tile belongs to, not from the one that controls it.
        // The two differ when the minor holds the major's tile.
        const Country& owner = *after.country_array.item(after.tile_map.item(raisable->x, raisable->y)->country_id);
        // The price of one level is multiplied by the levels raised, so two levels cost twice as
        // much as one.
        return int64_t(owner.research->resource_level_price(resource.id)) * levels;
    };
    // The minor at war holds the resource on its major's land, its own anti-aircraft research a level ahead of
    // it: the minor pays for a raise. A resource a minor holds yields its major nothing.
    auto minor_holds_resource = [&](Campaign& before) {
        minor_at_war(before);
        // Only control passes to the minor; the tile's country_id stays, and with it the country
        // raise_resource takes the price from.
        before.tile_map.write(raisable->x, raisable->y)->control_id = minor_id;
        minor_of(before).research->level_array.put(
            before.resource_map.item(raisable->x, raisable->y)->resource_level() + 1,
            ResearchConstants::anti_aircraft_radar);
    };
    // A research area of the side's first major below its ceiling, with a chit placed.
    Research& researcher = *start->country_array.item(major_id)->research;
    // Room for two levels is needed so that the raise by two is refused for being two at once and
    // not for passing the ceiling. With a maximum of 5, level 3 fits (3 + 2 = 5) and level 4 does
    // not.
    const int32_t open_area = [&] {
        for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area)
            if (researcher.level_array.item(area) + 2 <= std::min(researcher.max_level_array.item(area), 5))
                return area;
        return -1;
    }();
    ASSERT_GE(open_area, 0) << "the side's major may research two levels more in an area";
    // The chit belongs to the start of the turn. The case that raises the area by one level passes
    // with it in place.
    auto chit_placed = [&](Campaign& before) {
        before.country_array.item(major_id)->research->chit_array.put(1, open_area);
    };
    // Takes the country's id so that the same raise can be tried on the sender's major and on one
    // of the other side.
    auto raise_research = [&](Campaign& c, int32_t id, int32_t levels) {
        Research& research = *c.country_array.item(id)->research;
        research.level_array.put(research.level_array.item(open_area) + levels, open_area);
    };
    auto tables_of = [&](Campaign& c) -> Country& { return *c.country_array.item(major_id); };
    const int32_t enemy_major = [&] {
        // The area must be below this major's own maximum too, so that a raise by one is within
        // its ceiling and is refused only because the sender changed another side's research.
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id)
            if (start->country_array.item(id)->alignment != sender &&
                start->country_array.item(id)->research->level_array.item(open_area) <
                    start->country_array.item(id)->research->max_level_array.item(open_area))
                return id;
        return 0;
    }();
    ASSERT_NE(enemy_major, 0) << "a major of the other side may research in the area";
    // The largest amount the side may hold after a turn that changes nothing else. The paid cases
    // hold this less the price and pass; the unpaid ones hold all of it and are refused, so a
    // price missed by even 1 MPP would show.
    const int64_t most_kept = fixtures::most_mpp_kept(*start, *start, sender);
    EXPECT_GT(most_kept, chit_price) << "a turn yields more than a chit's price";
    // The upgrade is tried on a copy that is then dropped, so start stays as the sample has it.
    // The price must lie above 0 and below most_kept, or the paid and unpaid cases would prove
    // nothing.
    const int64_t upgrade_price = [&] {
        std::shared_ptr<Campaign> c = deep_copy(start);
        research_ahead(*c);
        return upgrade(*c, 1);
    }();
    EXPECT_GT(upgrade_price, 0);
    EXPECT_GT(most_kept, upgrade_price) << "a turn yields more than an upgrade's price";
    // A tile held by the minor changes what the side can earn, so the limit is worked out again on
    // a copy prepared the same way as in those cases. Using most_kept there would set the wrong
    // limit.
    const int64_t most_kept_while_a_minor_holds = [&] {
        std::shared_ptr<Campaign> c = deep_copy(start);
        minor_holds_resource(*c);
        return fixtures::most_mpp_kept(*c, *c, sender);
    }();
    EXPECT_GT(most_kept_while_a_minor_holds, 0);

    // One row of the table. The began step prepares the start of the turn, change makes the turn
    // itself, and refusal is a part of the expected message, not the whole of it.
    struct Case {
        const char* what;
        std::function<void(Campaign& after, Records& records)> change;
        const char* refusal; // empty: the turn passes
        // The game as the turn began, when it is not the sample's.
        std::function<void(Campaign& before)> began = {};
    };
    // The lambdas capture the helpers and positions above by reference, so the table can be used
    // only inside this test.
    const Case cases[] = {
        {"the turn as it began", [](Campaign&, Records&) {}, ""},
        {"a unit moved 40 columns with no record", [&](Campaign& after, Records&) { move_unit(after, *mover, far); },
         "stands where no record of the turn moved, placed or landed it"},
        {"the same move with its record",
         [&](Campaign& after, Records& records) {
             move_unit(after, *mover, far);
             records.extend(record(ReplayAction::move, *mover, far));
         },
         ""},
        {"every unit of the side at strength 99",
         [&](Campaign& after, Records&) { for_each_unit_of(after, sender, [](Unit& u) { u.strength = 99; }); },
         "has strength 99, more than its turn gave it"},
        {"a damaged unit reinforced by its record",
         [&](Campaign& after, Records& records) {
             // Each case starts with the mover at strength 6, and the record adds 4: 6 + 4 = 10.
             // The next case has the same 10 with no record and is refused.
             after.unit_map.item(mover->x, mover->y)->strength = 10;
             records.extend(record(ReplayAction::reinforcement, *mover, std::nullopt, 4));
         },
         ""},
        {"a damaged unit stronger with no record",
         [&](Campaign& after, Records&) { after.unit_map.item(mover->x, mover->y)->strength = 10; },
         "has strength 10, more than its turn gave it (6)"},
        {"a unit with more experience than a unit gathers",
         [&](Campaign& after, Records&) { after.unit_map.item(mover->x, mover->y)->experience = 50.0f; },
         "has experience 50"},
        {"a unit out of its supply range",
         [&](Campaign& after, Records&) { after.unit_map.item(mover->x, mover->y)->supply = 40; },
         "has supply 40, out of its range"},
        {"a million MPP more for each major of the side",
         [&](Campaign& after, Records&) {
             // Only majors of the sender get the extra MPP, so the refusal concerns the side being
             // checked.
             for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id)
                 if (Country& major = *after.country_array.item(id); major.alignment == sender) major.mpp += 1000000;
         },
         "MPP, more than a country holds"},
        {"a unit placed from no production list, not paid for",
         [&](Campaign& after, Records& records) {
             // A copy, so that the new unit is a separate object and giving it a price does not
             // touch the mover.
             auto bought = deep_copy(after.unit_map.item(mover->x, mover->y));
             bought->cost = 9000;
             after.unit_map.put(bought, far.x, far.y);
             // The record carries the very unit that stands on the map. The MPP stays untouched,
             // so the 9000 shows up as a debt in the refusal.
             records.extend(record(ReplayAction::unit_placement, far, std::nullopt, 0, bought));
         },
         "MPP after paying at least 9000"},
        {"a unit moved one tile with no record", [&](Campaign& after, Records&) { move_unit(after, *mover, beside); },
         "stands where no record of the turn moved, placed or landed it"},
        {"paratroops that met a hidden enemy landed beside their drop tile",
         [&](Campaign& after, Records& records) { failed_drop(after, records, 1); }, ""},
        {"the same paratroops two tiles from it",
         [&](Campaign& after, Records& records) { failed_drop(after, records, 2); },
         "stands where no record of the turn moved, placed or landed it"},
        {"a unit moved off land a country that surrendered in the turn hands over",
         [&](Campaign& after, Records&) {
             // The unit starts on the handed over tile, where on_handed_over_land put it, and no
             // record tells of its leaving.
             move_unit(after, handed_over, far);
             // Set only in the after campaign, so the two campaigns differ in it. That difference
             // is what explains the move; the next case leaves it out and is refused.
             after.country_array.item(surrender->country_id)->set_surrendered(true);
         },
         "", on_handed_over_land},
        {"the same move with no surrender", [&](Campaign& after, Records&) { move_unit(after, handed_over, far); },
         "stands where no record of the turn moved, placed or landed it", on_handed_over_land},
        {"a unit moved there by its record, then off it at the surrender",
         [&](Campaign& after, Records& records) {
             // The unit ends at far while its record ends on the handed over tile. The record
             // explains the first stretch and the surrender the second, so both are needed for the
             // turn to pass.
             move_unit(after, *mover, far);
             records.extend(record(ReplayAction::move, *mover, handed_over));
             after.country_array.item(surrender->country_id)->set_surrendered(true);
         },
         "", [&](Campaign& before) { before.country_array.item(surrender->country_id)->set_surrendered(false); }},
        {"troops landed from an amphibious transport with a point of supply more than it had",
         [&](Campaign& after, Records& records) { land(after, records, 11); }, "", aboard},
        {"troops landed with two points more", [&](Campaign& after, Records& records) { land(after, records, 12); },
         "has supply 12, out of its range", aboard},
        {"troops that boarded an amphibious transport and landed in the turn, with full supply and one more",
         [&](Campaign& after, Records& records) { board_and_land(after, records, 11); }, ""},
        {"the same troops with two more",
         [&](Campaign& after, Records& records) { board_and_land(after, records, 12); },
         "has supply 12, out of its range"},
        {"troops on the map with full supply and one more",
         [&](Campaign& after, Records&) { after.unit_map.item(mover->x, mover->y)->supply = 11; },
         "has supply 11, out of its range"},
        {"the most MPP a turn yields kept",
         [&](Campaign& after, Records&) { fixtures::give_mpp(after, sender, most_kept); }, ""},
        {"a diplomacy chit bought and paid for",
         [&](Campaign& after, Records&) {
             buy_chit(after);
             fixtures::give_mpp(after, sender, most_kept - chit_price);
         },
         ""},
        {"a diplomacy chit bought, the MPP kept",
         [&](Campaign& after, Records&) {
             buy_chit(after);
             fixtures::give_mpp(after, sender, most_kept);
         },
         "MPP after paying at least"},
        {"an HQ's new commander paid for",
         [&](Campaign& after, Records&) { fixtures::give_mpp(after, sender, most_kept - new_commander(after)); }, ""},
        {"an HQ's new commander, the MPP kept",
         [&](Campaign& after, Records&) {
             new_commander(after);
             fixtures::give_mpp(after, sender, most_kept);
         },
         "MPP after paying at least"},
        {"a unit upgraded one level and paid for",
         [&](Campaign& after, Records&) { fixtures::give_mpp(after, sender, most_kept - upgrade(after, 1)); }, "",
         research_ahead},
        {"a unit upgraded one level, the MPP kept",
         [&](Campaign& after, Records&) {
             // The price returned is ignored on purpose: the level goes up while the full amount
             // is kept.
             upgrade(after, 1);
             fixtures::give_mpp(after, sender, most_kept);
         },
         "MPP after paying at least", research_ahead},
        {"a unit upgraded two levels past its research", [&](Campaign& after, Records&) { upgrade(after, 2); },
         "has level 1 at", research_ahead},
        {"a unit's level lowered", [&](Campaign& after, Records&) { upgrade(after, -1); }, "it had"},
        {"a unit's attack raised with no level raised",
         [&](Campaign& after, Records&) {
             // The value is changed past the level calculation, so nothing in the unit's levels
             // accounts for the extra 5.
             after.unit_map.item(upgradeable->x, upgradeable->y)->combat_target_info->sa += 5.0f;
         },
         "has combat value sa"},
        {"a unit upgraded with more attack than its levels give",
         [&](Campaign& after, Records&) {
             // The upgrade comes first because it works out the combat values. The 5 added
             // afterwards then stand on top of what the new level gives.
             upgrade(after, 1);
             after.unit_map.item(upgradeable->x, upgradeable->y)->combat_target_info->sa += 5.0f;
         },
         "for its levels", research_ahead},
        {"a unit upgraded, its price kept as it was",
         [&](Campaign& after, Records&) {
             Unit& unit = *after.unit_map.item(upgradeable->x, upgradeable->y);
             // The price before the upgrade is kept and put back afterwards, which leaves a unit
             // with a new level and an old price.
             const int32_t cost = unit.cost;
             upgrade(after, 1);
             unit.set_cost(cost);
         },
         "has price", research_ahead},
        {"a resource raised one level and paid for",
         [&](Campaign& after, Records&) { fixtures::give_mpp(after, sender, most_kept - raise_resource(after, 1)); },
         "", radar_ahead},
        {"a resource raised one level, the MPP kept",
         [&](Campaign& after, Records&) {
             raise_resource(after, 1);
             fixtures::give_mpp(after, sender, most_kept);
         },
         "MPP after paying at least", radar_ahead},
        {"a minor's unit upgraded one level and paid for by the minor, as the computer pays",
         [&](Campaign& after, Records&) {
             // The price comes out of the minor's 500 while the major's side keeps the full
             // most_kept. The turn passes only if the minor's payment is counted.
             minor_of(after).mpp -= int32_t(upgrade_at(after, *minor_unit, 1));
             fixtures::give_mpp(after, sender, most_kept);
         },
         "", minor_unit_ahead},
        {"a minor's unit upgraded one level and paid for by its major, as the unit dialog pays",
         [&](Campaign& after, Records&) {
             // Here the minor's 500 stay whole and the side's amount is lowered instead. Together
             // with the case before, either payer is accepted.
             fixtures::give_mpp(after, sender, most_kept - upgrade_at(after, *minor_unit, 1));
         },
         "", minor_unit_ahead},
        {"a minor's unit upgraded one level, the MPP kept",
         [&](Campaign& after, Records&) {
             // Nobody pays: the minor still has its 500 and the side its full amount.
             upgrade_at(after, *minor_unit, 1);
             fixtures::give_mpp(after, sender, most_kept);
         },
         "MPP after paying at least", minor_unit_ahead},
        {"the most MPP a turn yields kept by a minor of the side",
         [&](Campaign& after, Records&) { minor_of(after).mpp += int32_t(most_kept); }, "", minor_at_war},
        {"a minor of the side with one MPP more",
         [&](Campaign& after, Records&) { minor_of(after).mpp += int32_t(most_kept) + 1; }, "MPP after paying at least",
         minor_at_war},
        {"a minor of no side with one MPP more",
         [&](Campaign& after, Records&) {
             // This minor is neutral when the turn begins, so unlike a minor of the side it has no
             // yield to explain even a single MPP more.
             minor_of(after).mpp += 1;
             fixtures::give_mpp(after, sender, most_kept);
         },
         "MPP after paying at least", [&](Campaign& before) { minor_of(before).alignment = Side::neutral; }},
        {"a minor above the most MPP a country holds",
         [&](Campaign& after, Records&) { minor_of(after).mpp = Country::mpp_limit + 1; },
         "MPP, more than a country holds", minor_at_war},
        {"a resource a minor holds raised one level and paid for by the minor",
         [&](Campaign& after, Records&) {
             // The minor pays, though the price is taken from the country that owns the tile.
             minor_of(after).mpp -= int32_t(raise_resource(after, 1));
             fixtures::give_mpp(after, sender, most_kept_while_a_minor_holds);
         },
         "", minor_holds_resource},
        {"a resource a minor holds raised one level, the MPP kept",
         [&](Campaign& after, Records&) {
             raise_resource(after, 1);
             fixtures::give_mpp(after, sender, most_kept_while_a_minor_holds);
         },
         "MPP after paying at least", minor_holds_resource},
        {"a new commander of a minor's HQ paid for by the minor",
         [&](Campaign& after, Records&) {
             // With the HQ belonging to the minor, new_commander gives the minor's price, and the
             // minor's own MPP pay for it.
             minor_of(after).mpp -= new_commander(after);
             fixtures::give_mpp(after, sender, most_kept);
         },
         "",
         [&](Campaign& before) {
             // The minor is brought into the war before it gets the HQ. Control of the HQ stays
             // with the side's country.
             minor_at_war(before);
             before.unit_map.item(hq_at->x, hq_at->y)->country_id = minor_id;
         }},
        {"a tank group, an air fleet or a bomber upgraded one level, its picture a step on, paid for",
         [&](Campaign& after, Records&) {
             fixtures::give_mpp(after, sender, most_kept - upgrade_at(after, *pictured, 1));
         },
         "", pictured_ahead},
        {"the same upgrade, its picture kept",
         [&](Campaign& after, Records&) {
             Unit& unit = *after.unit_map.item(pictured->x, pictured->y);
             // The index is put back after the upgrade, so the level is a step ahead of the
             // picture.
             const int32_t index = unit.index;
             upgrade_at(after, *pictured, 1);
             unit.set_index(index);
         },
         "has picture", pictured_ahead},
        {"the picture of a tank group, an air fleet or a bomber stepped with no level raised",
         [&](Campaign& after, Records&) {
             Unit& unit = *after.unit_map.item(pictured->x, pictured->y);
             unit.set_index(unit.index + 1);
         },
         "has picture"},
        {"a resource raised two levels past its holder's research",
         [&](Campaign& after, Records&) { raise_resource(after, 2); }, "its holder's research reached", radar_ahead},
        {"a resource the other side holds raised", [&](Campaign& after, Records&) { raise_resource(after, 1); },
         "where no country of the side held it",
         [&](Campaign& before) {
             // Must come before the tile changes hands. The research to raise is found through the
             // tile's controller, and afterwards it would be the enemy major's.
             radar_ahead(before);
             before.tile_map.write(raisable->x, raisable->y)->control_id = enemy_major;
         }},
        {"a research area of the side raised a level where a chit is placed",
         [&](Campaign& after, Records&) { raise_research(after, major_id, 1); }, "", chit_placed},
        {"a research area of the side raised two levels",
         [&](Campaign& after, Records&) { raise_research(after, major_id, 2); }, "research level", chit_placed},
        {"a research area of the other side raised a level",
         [&](Campaign& after, Records&) { raise_research(after, enemy_major, 1); }, "research level", chit_placed},
        {"a research chit's price lowered",
         [&](Campaign& after, Records&) {
             Research& r = *tables_of(after).research;
             // One less in one area is enough: the check has to notice the smallest change in the
             // table.
             r.cost_array.put(r.cost_array.item(open_area) - 1, open_area);
         },
         "has research chit prices other than"},
        {"a level's upgrade percent lowered",
         [&](Campaign& after, Records&) {
             // A reference, so the entry is changed in the campaign's own table and not in a copy
             // of it.
             Array<int>& percents = tables_of(after).research->upgrade_list.i_th(1);
             percents.put(percents.item(1) - 1, 1);
         },
         "has upgrade percents other than"},
        {"the relative cost of research lowered",
         [&](Campaign& after, Records&) { tables_of(after).research->relative_cost -= 10; },
         "has a relative cost of research other than"},
        {"a unit type's build cost lowered",
         [&](Campaign& after, Records&) {
             // Taken by reference for the same reason; only the entry for the HQ is lowered.
             Array<int>& costs = tables_of(after).unit_build_info->cost_array;
             costs.put(costs.item(UnitIdConstants::hq) - 1, UnitIdConstants::hq);
         },
         "has build costs other than"},
        {"a diplomacy chit's price lowered",
         [&](Campaign& after, Records&) { tables_of(after).diplomacy->minor_enemy_cost -= 1; },
         "has diplomacy chit prices other than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Campaign> before = deep_copy(start);
        // Has to come before began: that step may move the mover away or put a transport in its
        // place, and this tile would then be empty or hold another unit.
        before->unit_map.item(mover->x, mover->y)->strength = 6;
        // A case with no start of its own leaves this empty, and calling an empty std::function
        // would throw.
        if (c.began) c.began(*before);
        // Copied after began, so the prepared start is in both campaigns and only the case's
        // change sets them apart.
        std::shared_ptr<Campaign> after = deep_copy(before);
        Records records;
        c.change(*after, records);
        const std::string refusal = own_side_turn_refusal(*before, records, *after, sender);
        // An empty text is found in any string, so the passing cases need this exact comparison; a
        // search would accept a refusal as well.
        if (std::string(c.refusal).empty())
            EXPECT_EQ(refusal, "");
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

// The computer plays both sides; each of its side-turns, from the game as the turn began to the game after its
// end of turn, with every record it played, is checked as the other player would check it.
class CheckedTurnsView : public UnwatchedView {
public:
    using UnwatchedView::UnwatchedView;
    // Counts down the side-turns still to be played. The caller sets it before the run; at its
    // default of 0 the first hand-over to the computer would stop the game.
    int32_t side_turns_left = 0;
    int32_t checked = 0;
    int32_t records_checked = 0;
    // Refusals are gathered rather than reported on the spot, so one bad turn does not end the run
    // and the test can list them together at the end.
    std::vector<std::string> refusals;

    // Copies the records of the play before handing on to the base class, so they are checked as
    // they stood at this point. The copies add up over the turn and are not cleared here.
    bool pass_play() override
    {
        for (const auto& r : replay_list) actions.extend(deep_copy(r));
        return UnwatchedView::pass_play();
    }
    void turn_hand_over(TurnHandOver next) override
    {
        // A set start means that a side-turn was under way and is now over. At the first hand-over
        // there is none, so nothing is checked.
        if (start) {
            // Takes in the records still in the list at the end of the turn, after the ones
            // pass_play gathered.
            for (const auto& r : replay_list) actions.extend(deep_copy(r));
            // The live campaign serves as the game after the turn, so the check must run before
            // the next side's turn begins below.
            const std::string refusal = own_side_turn_refusal(*start, actions, *game.campaign, sender);
            // The year is put in front so that a failure can be placed within the long run.
            if (!refusal.empty()) refusals.push_back(std::to_string(game.campaign->date.year()) + ": " + refusal);
            ++checked;
            records_checked += actions.count();
            // Cleared so that the same turn can't be checked twice, should another hand-over come
            // before a new turn starts.
            start.reset();
        }
        // Other kinds of hand-over are left to the base class. The check above has already run for
        // them.
        if (next != TurnHandOver::computer_turn) return UnwatchedView::turn_hand_over(next);
        // The value is tested before it is lowered. Starting from 40, forty calls begin a turn and
        // the next one finds 0 and stops; that last call has already checked the fortieth turn
        // above, which makes checked 40.
        if (side_turns_left-- <= 0) {
            // The next side is a person's: the end of turn hands over and returns.
            all_sides_computer = false;
            game.options->set_ai(false);
            return;
        }
        // A deep copy is needed because the game goes on changing its campaign in place; a shared
        // pointer to it would make before and after the same object.
        start = deep_copy(game.campaign);
        // Kept now, because axis_turn may already name the other side when the turn is checked.
        sender = game.campaign->axis_turn ? Side::axis : Side::allied;
        // Both lists start empty, so records of the turn before can't excuse a change made in this
        // one.
        actions.wipe_out();
        replay_list.wipe_out();
        // Called last: the start, the sender and the empty lists must be in place before the
        // computer's play adds records.
        UnwatchedView::turn_hand_over(next);
    }

private:
    // Null while no side-turn is being watched.
    std::shared_ptr<Campaign> start;
    Records actions;
    Alignment sender = Side::axis;
};

// Plays forty real side-turns with CheckedTurnsView and expects no refusal. It guards the other
// direction from the test above: a rule that is too strict would refuse something the computer
// properly does.
TEST(OwnSideTurn, TheComputersRealTurnsOnTheSampleCampaignPass)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    clock::ScopedTestClock test_clock;
    auto options = std::make_shared<Options>();
    options->set_ai(true);
    std::unique_ptr<Game> game = new_game_of_campaign(campaign, options, fixtures::sample_data_folder(), true);
    // The options as the game ships them: fog of war, weather, production delay, research and diplomacy.
    ApplicationSettingsText settings;
    settings.load_settings(fixtures::sample_data_folder() + "qvk.ini");
    // Applied before the first turn is prepared, so that the run is played under these options
    // from its beginning.
    take_game_option_settings(*options, *campaign, settings);
    ApplicationText texts;
    CheckedTurnsView view(*game, texts);
    view.all_sides_computer = true;
    // An even number, so that with the sides taking turns both of them are checked.
    view.side_turns_left = 40;
    prepare_first_turn(*game, view);
    view.ai_turn = view.playing_replay = true;
    start_computer_turn(*game, view);
    // Called directly to take the first snapshot. No start is set yet, so this call checks nothing
    // and uses up one of the forty.
    view.turn_hand_over(TurnHandOver::computer_turn);
    // Ends the opening turn. The run then goes on from one hand-over to the next until the view's
    // count is used up.
    handle_end_turn(*game, view);
    // An exact count, since a run that broke off early would have few turns to refuse and could
    // pass without proving much.
    EXPECT_EQ(view.checked, 40);
    // Guards against empty turns, which would pass the check without testing any record.
    EXPECT_GT(view.records_checked, 100) << "the computer moved, struck and bought";
    // Each refusal becomes a failure of its own, so one run shows them all with their years.
    for (const auto& r : view.refusals) ADD_FAILURE() << r;
}

} // namespace own_side_turn_test
} // namespace qvk::testing
