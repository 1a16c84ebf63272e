// What one turn may change of the forces of the side that played it, checked when the turn reaches the other
// player.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "events/free_unit_event.h"
#include "events/partisan_event.h"
#include "events/surrender_1_event.h"
#include "events/unit_event.h"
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
#include "model/turn_check_helpers.h"
#include "model/turn_file.h"
#include "model/unit_build_struct.h"
#include "model/unit_kinds.h"
#include "model/unit_research_slots.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/stored_class.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

// The helpers have a namespace of their own: the unity build puts this file with others.
namespace own_side_turn_checks {
namespace {

using turn_checks::alignment_of;
using turn_checks::country_at;
using turn_checks::event_could_change;

// Where a tile's unit at the end of the turn came from, following the turn's records: it stood there at the
// start (no entry), a record moved it from another tile, a record placed it, or a record took the tile's unit
// away.
struct MovedFrom {
    MapPosition start;
};
struct Placed {
    const Unit* unit;
};
struct Emptied {};
using Origin = std::variant<MovedFrom, Placed, Emptied>;

struct Trace {
    std::map<std::pair<int32_t, int32_t>, Origin> origins;
    // The reinforcement points the records gave the unit that started on a tile.
    std::map<std::pair<int32_t, int32_t>, int32_t> reinforced;
    // The tiles of a move's path, each with where its mover started: a move that meets a hidden enemy stops on
    // its way.
    std::map<std::pair<int32_t, int32_t>, MapPosition> on_the_way;
    // The drop tiles where paratroops met a hidden enemy and survived, each with the paratroops' origin: they
    // land on a tile beside it.
    std::vector<std::pair<MapPosition, Origin>> failed_drops;
    // The units a landing record brought ashore, by where they started the turn.
    std::set<std::pair<int32_t, int32_t>> landed;
    // The units the records placed, and those they took off the map, in the order met.
    std::vector<const Unit*> placed;
    std::vector<const Unit*> left;
};

std::pair<int32_t, int32_t> key(const MapPosition& p) { return {p.x, p.y}; }

const Unit* unit_at(const Campaign& campaign, const MapPosition& p)
{
    return campaign.unit_map.valid_position(p.x, p.y) ? campaign.unit_map.item(p.x, p.y).get() : nullptr;
}

// The origin of the unit standing on the tile now, as the records so far have it.
Origin origin_of(const Trace& trace, const MapPosition& p)
{
    const auto found = trace.origins.find(key(p));
    return found == trace.origins.end() ? Origin(MovedFrom{p}) : found->second;
}

Trace trace_records(const Campaign& before, const LinkedList<std::shared_ptr<ReplayStruct>>& records)
{
    Trace trace;
    std::optional<MapPosition> last_move_end;
    for (const auto& record : records) {
        if (record && !record->start_position && !record->end_position && record->type == ReplayAction::move &&
            record->value_2 == ReplayStruct::failed_drop_survivors && record->value_1 >= 1 && last_move_end)
            trace.failed_drops.emplace_back(*last_move_end, origin_of(trace, *last_move_end));
        if (!record || !record->start_position) continue;
        last_move_end.reset();
        const MapPosition& start = *record->start_position;
        const int32_t type = record->type;
        if (replay_moves_unit(type) && record->end_position) {
            const Origin moved = origin_of(trace, start);
            if (const auto* from = std::get_if<MovedFrom>(&moved)) {
                for (const auto& tile : record->list)
                    if (tile) trace.on_the_way.insert_or_assign(key(*tile), from->start);
                if (type == ReplayAction::landing) trace.landed.insert(key(from->start));
            }
            trace.origins[key(start)] = Emptied{};
            trace.origins[key(*record->end_position)] = moved;
            last_move_end = *record->end_position;
        } else if (type == ReplayAction::unit_placement) {
            trace.origins[key(start)] = Placed{record->unit.get()};
            if (record->unit) trace.placed.push_back(record->unit.get());
        } else if (type == ReplayAction::unit_leaves) {
            if (const auto* from =
                    std::get_if<MovedFrom>(&trace.origins.try_emplace(key(start), MovedFrom{start}).first->second))
                if (const Unit* unit = unit_at(before, from->start)) trace.left.push_back(unit);
            trace.origins[key(start)] = Emptied{};
        } else if (type == ReplayAction::reinforcement) {
            if (const auto* from =
                    std::get_if<MovedFrom>(&trace.origins.try_emplace(key(start), MovedFrom{start}).first->second))
                trace.reinforced[key(from->start)] += std::max(record->value_1, 0);
        }
    }
    return trace;
}

std::string unit_text(const Unit& unit, const MapPosition& p)
{
    // Appended piece by piece: a text put in front of a number's text sets off a false alarm of GCC at -O3.
    std::string text = "a unit of country ";
    text += std::to_string(unit.country_id);
    text += " at (";
    text += std::to_string(p.x);
    text += ',';
    text += std::to_string(p.y);
    text += ')';
    return text;
}

bool side_of(const Campaign& campaign, const Unit& unit, Alignment side)
{
    return alignment_of(campaign, unit.control_id) == side || alignment_of(campaign, unit.country_id) == side;
}

// The countries whose MPP the side's turn spends and gains, as one stock: its majors and its minors, those that
// joined or left it in the turn (their MPP go with them), and the countries of no side, whose MPP no rule of a
// turn raises. One stock because who pays depends on who plays: the unit dialog charges a unit's controller, the
// computer a minor for its own land units.
bool in_side_stock(const Campaign& before, const Campaign& after, int32_t id, Alignment side)
{
    const Alignment other = side == PoliticalAlignmentConstants::axis ? PoliticalAlignmentConstants::allied
                                                                      : PoliticalAlignmentConstants::axis;
    return alignment_of(before, id) != other || alignment_of(after, id) != other;
}

// The country came to the side, into the war, out of its surrender or was freed in the turn: its units may
// come on the map with it.
bool country_changed(const Campaign& before, const Campaign& after, int32_t id)
{
    const Country* was = country_at(before, id);
    const Country* is = country_at(after, id);
    if (!was || !is) return false;
    return was->alignment != is->alignment || was->is_at_war() != is->is_at_war() ||
           was->surrendered != is->surrendered || was->annexed != is->annexed;
}

// A unit that came on the map with nothing of the turn's records to say where from: new units of a scripted
// event (a decision answered in the turn may switch its event on), units that escape a surrender, partisans,
// travellers of a loop, or the units of a country that joined the war.
bool arrival_explained(const Campaign& before, const Campaign& after, const Unit& unit, const MapPosition& p)
{
    if (unit.id == UnitIdConstants::partisans || country_changed(before, after, unit.country_id)) return true;
    for (const auto& circuit : before.loop_list)
        if (circuit)
            for (const auto& finish : circuit->finish_list)
                if (finish && finish->x == p.x && finish->y == p.y) return true;
    return event_could_change(
        before, after,
        [&](const auto& event) {
            using Event = std::decay_t<decltype(event)>;
            if constexpr (std::is_same_v<Event, UnitEvent>)
                return event.country_id == unit.country_id || event.country_id == unit.control_id;
            if constexpr (std::is_same_v<Event, FreeUnitEvent>)
                return event.transfer_id == unit.country_id || event.country_id == unit.country_id ||
                       event.transfer_id == unit.control_id;
            return false;
        },
        true);
}

bool same_unit(const Unit& a, const Unit& b)
{
    return a.id == b.id && a.country_id == b.country_id && a.name == b.name;
}

// The unit, by its kind and name, stood where the turn's records left it on land that the terms of a country
// that surrendered in the turn hand over: the rules move the side's units off it, with no record, to where
// they may go.
bool moved_off_handed_over_land(const Campaign& before, const Campaign& after, const Trace& trace, const Unit& unit)
{
    return event_could_change(
        before, after,
        [&](const auto& event) {
            if constexpr (std::is_same_v<std::decay_t<decltype(event)>, Surrender1Event>) {
                const Country* was = country_at(before, event.country_id);
                const Country* is = country_at(after, event.country_id);
                if (!was || !is || was->surrendered || !is->surrendered) return false;
                for (const auto& item : event.list) {
                    const auto* p = dynamic_cast<const MapPosition*>(item.get());
                    if (!p) continue;
                    const Origin origin = origin_of(trace, *p);
                    const Unit* there = nullptr;
                    if (const auto* from = std::get_if<MovedFrom>(&origin)) there = unit_at(before, from->start);
                    if (const auto* placed = std::get_if<Placed>(&origin)) there = placed->unit;
                    const Unit* now = unit_at(after, *p);
                    if (there && same_unit(*there, unit) && !(now && same_unit(*now, unit))) return true;
                }
            }
            return false;
        },
        true);
}

// The origin of the paratroops, by their kind and name, that met a hidden enemy on a drop tile next to `p` and
// landed on `p`.
std::optional<Origin> landed_beside_failed_drop(const Campaign& before, const Trace& trace, const Unit& unit,
                                                const MapPosition& p)
{
    for (const auto& [drop, origin] : trace.failed_drops) {
        if (std::abs(drop.x - p.x) > 1 || std::abs(drop.y - p.y) > 1) continue;
        const Unit* dropped = nullptr;
        if (const auto* from = std::get_if<MovedFrom>(&origin)) dropped = unit_at(before, from->start);
        if (const auto* placed = std::get_if<Placed>(&origin)) dropped = placed->unit;
        if (dropped && same_unit(*dropped, unit)) return origin;
    }
    return std::nullopt;
}

// The strongest a unit of the type may come from a scripted event of the campaign.
int32_t strongest_event_unit(const Campaign& campaign, const Unit& unit)
{
    int32_t strongest = 0;
    for (const auto& event : campaign.unit_event_list)
        if (event)
            for (const auto& model : event->unit_list)
                if (model && model->id == unit.id) strongest = std::max(strongest, model->strength);
    return strongest;
}

float experience_ceiling(const Campaign& campaign)
{
    // The combat values' entry 12 is the most experience a unit gathers.
    return campaign.combat_list.valid_index(12) ? campaign.combat_list.i_th(12) : 0.0f;
}

int32_t entrenchment_ceiling(const Campaign& campaign)
{
    int32_t most = 0;
    for (const auto& entry : campaign.terrain_defence_list)
        if (entry) most = std::max(most, entry->me);
    return most;
}

constexpr int32_t full_strength = 10;
constexpr int32_t full_supply = 10;

// The first value of the unit out of what the turn allows, given the unit it was at the turn's start (none for
// a new one), the points the turn's records reinforced it by and whether a landing record brought it ashore.
std::string unit_value_refusal(const Campaign& before, const Unit& unit, const Unit* was, int32_t reinforced,
                               bool landed, const MapPosition& p)
{
    const float most_experience = std::max(experience_ceiling(before), was ? was->experience : 0.0f);
    if (!(unit.experience >= 0.0f && unit.experience <= most_experience + 0.001f))
        return unit_text(unit, p) + " has experience " + std::to_string(unit.experience) + ", more than a unit gathers";
    // Reinforcement restores to full strength; an elite point above it needs a point of experience beyond the
    // strength above full, with no experience lost.
    const int32_t elite = full_strength + std::max(0, int32_t(std::floor(unit.experience + 0.001f)));
    int32_t strongest = std::max(elite, strongest_event_unit(before, unit));
    // A unit that was on the map grows only by the points its records reinforced it by.
    if (was) strongest = std::max(was->strength, std::min(strongest, was->strength + reinforced));
    if (unit.strength > strongest)
        return unit_text(unit, p) + " has strength " + std::to_string(unit.strength) +
               ", more than its turn gave it (" + std::to_string(strongest) + ")";
    // Troops that land from an amphibious transport come ashore with a point of supply more than it had: the
    // transport they started the turn aboard, or the one they boarded in the turn, which has full supply.
    int32_t most_supply = was ? was->supply : 0;
    if (landed && !is_transport_unit_id(unit.id))
        most_supply = (was && is_transport_unit_id(was->id) ? was->supply : full_supply) + 1;
    if (unit.supply < 0 || unit.supply > std::max(full_supply, most_supply))
        return unit_text(unit, p) + " has supply " + std::to_string(unit.supply) + ", out of its range";
    if (const auto* land = dynamic_cast<const LandUnit*>(&unit)) {
        const auto* land_was = dynamic_cast<const LandUnit*>(was);
        const int32_t most = std::max(entrenchment_ceiling(before), land_was ? land_was->entrenchment : 0);
        if (land->entrenchment < 0 || land->entrenchment > most)
            return unit_text(unit, p) + " has entrenchment " + std::to_string(land->entrenchment) +
                   ", out of its range";
    }
    return {};
}

bool same_kind(const Unit& a, const Unit& b) { return a.id == b.id && a.country_id == b.country_id; }

// Takes the first unit of the list like the unit out of it; false when there is none.
bool take_like(std::vector<const Unit*>& units, const Unit& unit)
{
    const auto found = std::find_if(units.begin(), units.end(), [&](const Unit* u) { return same_kind(*u, unit); });
    if (found == units.end()) return false;
    units.erase(found);
    return true;
}

std::vector<const Unit*> production_of_side(const Campaign& campaign, Alignment side)
{
    std::vector<const Unit*> units;
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
        const Country* country = country_at(campaign, id);
        if (!country || country->alignment != side) continue;
        for (int32_t n = 1; n <= country->production_list.count(); ++n)
            if (const auto& entry = country->production_list.i_th(n); entry && entry->unit)
                units.push_back(entry->unit.get());
    }
    return units;
}

// The least the side paid in the turn for units: those that joined its production lists, and those placed on
// the map that came from none of them, from no loop and from no unit the turn took off the map (a submarine
// that dives away comes back as a placement).
int64_t least_paid_for_units(const Campaign& before, const Campaign& after, const Trace& trace, Alignment side)
{
    std::vector<const Unit*> waiting = production_of_side(before, side);
    std::vector<const Unit*> travelling = trace.left;
    for (const auto& circuit : before.loop_list)
        if (circuit)
            for (const auto& traveller : circuit->unit_list)
                if (traveller && traveller->unit) travelling.push_back(traveller->unit.get());
    int64_t paid = 0;
    for (const Unit* unit : trace.placed) {
        if (!side_of(after, *unit, side) || country_changed(before, after, unit->country_id)) continue;
        if (take_like(waiting, *unit) || take_like(travelling, *unit)) continue;
        paid += std::max(unit->cost, 0);
    }
    for (const Unit* unit : production_of_side(after, side))
        if (!take_like(waiting, *unit)) paid += std::max(unit->cost, 0);
    return paid;
}

// The most the side's stock may gain in one turn: the income of every resource on a tile one of its majors held
// at the turn's start or end, at its strongest, with the best industry any major has (the side's convoys pass on
// what its majors and its minors' tiles earn; a minor collects no income of its own), the plunder of every
// country that surrendered for the first time in the turn, what disbanding the units the turn took off the map
// pays back (to a minor for its own units), and half the price of the research chits the side's majors held.
int64_t most_gained(const Campaign& before, const Campaign& after, const Trace& trace, Alignment side)
{
    double industry = 1.0;
    for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
        const Country* major = country_at(before, id);
        if (!major) continue;
        double factor = major->industrial_modifier / 100.0;
        if (major->research)
            for (int32_t area = major->research->increment_array.lower();
                 area <= major->research->increment_array.upper(); ++area)
                if (major->research->max_level_array.valid_index(area))
                    factor += major->research->increment_array.item(area) * 0.01 *
                              std::max(major->research->max_level_array.item(area), 0);
        industry = std::max(industry, factor);
    }
    auto held_by_side = [&](const Campaign& campaign, int32_t x, int32_t y) {
        if (!campaign.tile_map.valid_position(x, y) || !campaign.tile_map.item(x, y)) return false;
        const int32_t controller = campaign.tile_map.item(x, y)->control_id;
        return is_major_country_id(controller) && alignment_of(campaign, controller) == side;
    };
    double income = 0.0;
    const auto& map = before.resource_map;
    for (int32_t x = 0; x < map.width(); ++x)
        for (int32_t y = 0; y < map.height(); ++y) {
            const Resource* resource = map.item(x, y).get();
            if (!resource || !before.resource_list.valid_index(resource->id + 1)) continue;
            if (!held_by_side(before, x, y) && !held_by_side(after, x, y)) continue;
            const ResourceStruct* kind = before.resource_list.i_th(resource->id + 1).get();
            if (!kind) continue;
            const Resource* now =
                after.resource_map.valid_position(x, y) ? after.resource_map.item(x, y).get() : nullptr;
            const int32_t strength = std::max({resource->strength, kind->max_strength, now ? now->strength : 0, 0});
            income += double(std::max(kind->value, 0)) * strength * industry;
        }
    if (before.economy && before.economy->normalized && before.economy->normalization_period > 0)
        income = income *
                 std::max(before.economy->turn_length_of(before.date), before.economy->turn_length_of(after.date)) /
                 before.economy->normalization_period;
    int64_t gained = int64_t(std::ceil(income)) + CountryIdConstants::last_major;

    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
        const Country* was = country_at(before, id);
        const Country* is = country_at(after, id);
        if (!was || !is || was->surrendered_once || !is->surrendered) continue;
        // Its worth: the most it was counted at, or what its resources and units are worth now.
        double worth = std::max(was->id, 0);
        double counted = 0.0;
        for (int32_t x = 0; x < map.width(); ++x)
            for (int32_t y = 0; y < map.height(); ++y) {
                const Resource* resource = map.item(x, y).get();
                if (resource && before.tile_map.item(x, y) && before.tile_map.item(x, y)->country_id == id &&
                    before.resource_list.valid_index(resource->id + 1))
                    counted += before.resource_list.i_th(resource->id + 1)->value * 7.5 + 1;
                if (const Unit* unit = before.unit_map.item(x, y).get(); unit && unit->country_id == id)
                    counted += unit->cost * 0.005 * std::max(unit->strength, 0) + 1;
            }
        worth = std::max(worth, counted);
        gained += int64_t(std::ceil(2.0 * worth)) + 1;
    }
    for (const Unit* unit : trace.left)
        if (side_of(before, *unit, side)) gained += std::max(unit->cost, 0);
    for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
        const Country* major = country_at(before, id);
        if (!major || major->alignment != side || !major->research) continue;
        const Research& research = *major->research;
        for (int32_t area = research.chit_array.lower(); area <= research.chit_array.upper(); ++area)
            gained +=
                int64_t(std::max(research.cost_array.item(area), 0)) * std::max(research.chit_array.item(area), 0) / 2 +
                1;
    }
    return gained;
}

// The sum of `paid(was, is)` over the majors of the side, each as the turn found it and as it left it.
template <class Paid>
int64_t summed_over_side_majors(const Campaign& before, const Campaign& after, Alignment side, Paid&& paid)
{
    int64_t total = 0;
    for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
        const Country* was = country_at(before, id);
        const Country* is = country_at(after, id);
        if (was && is && is->alignment == side) total += paid(*was, *is);
    }
    return total;
}

// The lower of a price at the turn's start and at its end, each reckoned on the game and the country as they
// stood then: what it was at the moment of the purchase lies between them. A country missing from either
// paid nothing.
template <class Price>
int64_t lower_at_start_or_end(const Campaign& before, const Country* was, const Campaign& after, const Country* is,
                              Price&& price)
{
    if (!was || !is) return 0;
    return std::min<int64_t>(price(before, *was), price(after, *is));
}

// The least the side paid for research in the turn: the chits its majors hold more of.
int64_t least_paid_for_research(const Campaign& before, const Campaign& after, Alignment side)
{
    return summed_over_side_majors(before, after, side, [](const Country& was, const Country& is) {
        if (!was.research || !is.research) return int64_t(0);
        const Research& then = *was.research;
        const Research& now = *is.research;
        int64_t paid = 0;
        for (int32_t area = now.chit_array.lower(); area <= now.chit_array.upper(); ++area)
            if (then.chit_array.valid_index(area) && now.cost_array.valid_index(area))
                paid += int64_t(std::max(now.chit_array.item(area) - then.chit_array.item(area), 0)) *
                        std::max(now.cost_array.item(area), 0);
        return paid;
    });
}

// The least the side paid for diplomacy in the turn: the chits its majors placed more of, each at the lower of
// its prices as the country stood to the major at the turn's start and at its end.
int64_t least_paid_for_diplomacy(const Campaign& before, const Campaign& after, Alignment side)
{
    return summed_over_side_majors(before, after, side, [&](const Country& was, const Country& is) {
        if (!was.diplomacy || !is.diplomacy) return int64_t(0);
        const Diplomacy& now = *is.diplomacy;
        int64_t paid = 0;
        for (int32_t target = 1; target <= CountryIdConstants::highest_id; ++target) {
            const int32_t more = now.chits_on(target) - was.diplomacy->chits_on(target);
            if (more <= 0) continue;
            const int64_t price =
                lower_at_start_or_end(before, &was, after, &is, [&](const Campaign& campaign, const Country& major) {
                    return now.chit_price(target, alignment_of(campaign, target) == major.alignment);
                });
            paid += more * std::max<int64_t>(price, 0);
        }
        return paid;
    });
}

// What the HQ's new commander cost its country, at the lower of its prices at the turn's start and end: no
// rule but a new commander changes the rating of an HQ on the map.
int64_t paid_for_commander(const Campaign& before, const Campaign& after, const Unit& hq, const Unit& was)
{
    const auto* rated = dynamic_cast<const LandUnit*>(&hq);
    const auto* rated_before = dynamic_cast<const LandUnit*>(&was);
    if (hq.id != UnitIdConstants::hq || was.id != UnitIdConstants::hq || !rated || !rated_before ||
        rated->hq_rating == rated_before->hq_rating)
        return 0;
    return lower_at_start_or_end(before, country_at(before, hq.country_id), after, country_at(after, hq.country_id),
                                 [&](const Campaign&, const Country& country) -> int64_t {
                                     if (!country.unit_build_info ||
                                         !country.unit_build_info->cost_array.valid_index(hq.id))
                                         return 0;
                                     return std::max(country.commander_cost(hq.id, rated->hq_rating), 0);
                                 });
}

// The unit a transport carries, or the unit itself: boarding and landing keep the carried unit's levels and
// values.
const Unit& carried(const Unit& unit)
{
    const auto* transport = dynamic_cast<const Transport*>(&unit);
    return transport && transport->unit ? *transport->unit : unit;
}

// The first of the unit's combat values and its price that is not `due`'s, as "combat value sa 9.5 (4.5 due)"
// or "price 120 (110 due)"; empty when all are due.
std::string undue_value(const Unit& has, const Unit& due)
{
    auto text = [](const AttributeValue& value) {
        if (const auto* real = std::get_if<float>(&value)) return std::to_string(*real);
        if (const auto* integer = std::get_if<int32_t>(&value)) return std::to_string(*integer);
        return std::string("?");
    };
    for (const AttributeDescription& attribute : CombatTargetStruct::description().attributes()) {
        if (!attribute.binding) continue;
        const AttributeValue is = attribute.binding->value(*has.combat_target_info);
        const AttributeValue should = attribute.binding->value(*due.combat_target_info);
        if (!(is == should)) return "combat value " + attribute.name + " " + text(is) + " (" + text(should) + " due)";
    }
    if (has.cost != due.cost) return "price " + std::to_string(has.cost) + " (" + std::to_string(due.cost) + " due)";
    return {};
}

// What upgrading a unit from what it was at the turn's start cost its side's stock, and what the check found
// out of the rules: a level above what its research reached, combat values and a price other than its levels
// give, or a picture that did not step with its first level. The research country, the prices and the values are read from the game the turn began on
// (the research country as the turn found it or left it): the side's own research steps on only at the end of
// its turn, after its upgrades.
struct Upgrade {
    std::string refusal;
    int64_t paid = 0;
};

Upgrade upgrade_of(const Campaign& before, const Campaign& after, const Unit& unit, const Unit& was,
                   const MapPosition& p, Alignment side)
{
    const Unit& is = carried(unit);
    const Unit& then = carried(was);
    if (is.id != then.id || is.country_id != then.country_id || !is.combat_target_info || !then.combat_target_info)
        return {};
    if (picture_follows_first_level(is.id) && is.index - then.index != is.level_1 - then.level_1)
        return {unit_text(unit, p) + " has picture " + std::to_string(is.index) + " at level 1 " +
                std::to_string(is.level_1) + ", not the " + std::to_string(then.index + is.level_1 - then.level_1) +
                " its first level gives"};
    bool raised = false;
    for (int32_t k = 1; k <= 3; ++k) {
        // An upgrade raises levels; nothing lowers one.
        if (is.level(k) < then.level(k))
            return {unit_text(unit, p) + " has level " + std::to_string(k) + " at " + std::to_string(is.level(k)) +
                    ", below the " + std::to_string(then.level(k)) + " it had"};
        raised = raised || is.level(k) > then.level(k);
    }
    if (!raised) {
        // No rule of the turn changes a unit's values or price but a level raised.
        if (std::string undue = undue_value(is, then); !undue.empty())
            return {unit_text(unit, p) + " has " + undue + " with no level raised"};
        return {};
    }
    const Country* own = country_at(before, is.country_id);
    if (!own || !own->research || !own->unit_build_info || !own->unit_build_info->cost_array.valid_index(is.id))
        return {unit_text(unit, p) + " has levels its country's records do not price"};
    const int32_t research_countries[] = {research_country_id(before, then), research_country_id(after, is)};
    for (int32_t k = 1; k <= 3; ++k) {
        int most = then.level(k);
        if (const ResearchSlot* slot = unit_research_slot(is.id, k))
            for (const int32_t id : research_countries)
                if (const Country* country = country_at(before, id); country && country->research)
                    most = std::max(most, country->research->level_array.item(slot->area));
        if (is.level(k) > most)
            return {unit_text(unit, p) + " has level " + std::to_string(k) + " at " + std::to_string(is.level(k)) +
                    ", above the " + std::to_string(most) + " its research reached"};
    }
    const int32_t base_cost = own->unit_build_info->cost_array.item(is.id);
    const Research& own_research = *own->research;
    if (!own_research.upgrade_list.valid_index(is.id))
        return {unit_text(unit, p) + " has levels its country's records do not price"};
    // The computer pays each step at its own country's price of the level; the unit dialog the price at the new
    // levels less the price at the old, by the research country's percents. The values and the price due are
    // those of the new levels.
    int64_t least = 0;
    for (int32_t k = 1; k <= 3; ++k)
        least += int64_t(is.level(k) - then.level(k)) *
                 unit_level_price(base_cost, own_research.upgrade_list.i_th(is.id).item(k), own_research.relative_cost);
    std::string undue = "levels no research country prices";
    for (const int32_t id : research_countries) {
        const Country* country = country_at(before, id);
        if (!country || !country->research || !country->research->upgrade_list.valid_index(is.id)) continue;
        const std::shared_ptr<Unit> due = deep_copy(then);
        set_unit_values_at_levels(*due, *own, *country->research, base_cost);
        const int32_t old_price = due->cost;
        due->set_level_1(is.level_1);
        due->set_level_2(is.level_2);
        due->set_level_3(is.level_3);
        set_unit_values_at_levels(*due, *own, *country->research, base_cost);
        least = std::min<int64_t>(least, due->cost - old_price);
        if (!undue.empty()) undue = undue_value(is, *due);
    }
    if (!undue.empty()) return {unit_text(unit, p) + " has " + undue + " for its levels"};
    // The unit dialog charges the unit's controller, the computer a minor for its own land units: the side's
    // stock pays either way, unless one of them is not of it.
    const int32_t computer_payer = unit_kinds::is_warship(is.id) ? is.control_id : is.country_id;
    for (const int32_t payer : {is.control_id, computer_payer})
        if (!country_at(before, payer) || !in_side_stock(before, after, payer, side)) return {};
    return {{}, std::max<int64_t>(least, 0)};
}

// What raising resources' levels cost the side's stock in the turn, and what the check found out of the rules:
// a level raised where no country of the side held the resource, or above the anti-aircraft research of those
// that held it (research steps on only at the end of the turn, after the upgrades). The holder pays at the
// owner's price of a level. A capture sets a level to 0, so a level may fall; land handed back may change
// holder after the raise.
struct ResourceUpgrades {
    std::string refusal;
    int64_t paid = 0;
};

ResourceUpgrades resource_upgrades(const Campaign& before, const Campaign& after, Alignment side)
{
    ResourceUpgrades found;
    for (int32_t x = 0; x < after.resource_map.width(); ++x)
        for (int32_t y = 0; y < after.resource_map.height(); ++y) {
            const Resource* is = after.resource_map.item(x, y).get();
            const Resource* was =
                before.resource_map.valid_position(x, y) ? before.resource_map.item(x, y).get() : nullptr;
            const Tile* tile_then = before.tile_map.valid_position(x, y) ? before.tile_map.item(x, y).get() : nullptr;
            const Tile* tile_now = after.tile_map.valid_position(x, y) ? after.tile_map.item(x, y).get() : nullptr;
            const int32_t raised =
                is && was && tile_then && tile_now ? is->resource_level() - was->resource_level() : 0;
            if (raised <= 0) continue;
            const std::string text = "a resource of kind " + std::to_string(is->id) + " at (" + std::to_string(x) +
                                     ',' + std::to_string(y) + ") has level " + std::to_string(is->resource_level());
            int32_t most = -1;
            for (const int32_t holder_id : {tile_then->control_id, tile_now->control_id}) {
                const Country* holder = country_at(before, holder_id);
                if (!holder || alignment_of(after, holder_id) != side) continue;
                most = std::max(most, holder->research
                                          ? holder->research->level_array.item(ResearchConstants::anti_aircraft_radar)
                                          : 0);
            }
            if (most < 0)
                return {text + ", raised from " + std::to_string(was->resource_level()) +
                        " where no country of the side held it"};
            if (is->resource_level() > most)
                return {text + ", above the " + std::to_string(most) + " its holder's research reached"};
            const int64_t price = lower_at_start_or_end(
                before, country_at(before, tile_then->country_id), after, country_at(after, tile_now->country_id),
                [&](const Campaign&, const Country& owner) {
                    return owner.research ? owner.research->resource_level_price(is->id) : 0;
                });
            found.paid += raised * std::max<int64_t>(price, 0);
        }
    return found;
}

// The first table of the country's research, diplomacy and builds that the turn changed beyond its rules,
// named with what it holds now and held at the start. The research phase at the end of the side's turn raises
// an area of each of its majors by a level at most, below the top and the country's ceiling, where chits are
// placed; the chits come and go with what the turn paid; no rule of a turn changes anything else of them.
std::string tables_refusal(const Campaign& before, const Campaign& after, Alignment side)
{
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
        const Country* was = country_at(before, id);
        const Country* is = country_at(after, id);
        if (!was || !is) continue;
        const std::string who = "country " + std::to_string(id) + " has ";
        std::string refusal;
        auto check = [&](const char* table, bool same) {
            if (refusal.empty() && !same) refusal = who + table + " other than at the turn's start";
        };
        check("research records", bool(was->research) == bool(is->research));
        if (was->research && is->research) {
            const Research& then = *was->research;
            const Research& now = *is->research;
            const bool researches = is_major_country_id(id) && (was->alignment == side || is->alignment == side) &&
                                    !(was->surrendered && is->surrendered);
            for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area) {
                if (!then.level_array.valid_index(area) || !now.level_array.valid_index(area)) break;
                const int32_t from = then.level_array.item(area);
                const int32_t to = now.level_array.item(area);
                const bool may_rise = researches && from < ResearchConstants::highest_level &&
                                      then.max_level_array.valid_index(area) &&
                                      from < then.max_level_array.item(area) &&
                                      (before.consumable_research_chits ||
                                       (now.chit_array.valid_index(area) && now.chit_array.item(area) > 0));
                if (to != from && !(may_rise && to == from + 1))
                    return who + "research level " + std::to_string(to) + " in area " + std::to_string(area) +
                           ", from " + std::to_string(from) + " at the turn's start";
            }
            check("research levels", then.level_array.count() == now.level_array.count());
            check("research chit prices", then.cost_array == now.cost_array);
            check("research ceilings", then.max_level_array == now.max_level_array);
            check("research chit limits", then.max_chits_array == now.max_chits_array);
            check("research combat increments",
                  then.combat_target_values_increment_array == now.combat_target_values_increment_array);
            check("research increments", then.increment_array == now.increment_array);
            check("research chances", then.progression_array == now.progression_array);
            check("upgrade percents", then.upgrade_list == now.upgrade_list);
            check("a relative cost of research", then.relative_cost == now.relative_cost);
            check("research rules", then.upgradeable_minors == now.upgradeable_minors && then.max_mpp == now.max_mpp &&
                                        then.initial_dive == now.initial_dive &&
                                        then.raid_multiplier == now.raid_multiplier &&
                                        then.initial_bombardment == now.initial_bombardment &&
                                        then.artillery_accuracy_loss == now.artillery_accuracy_loss &&
                                        then.rockets_accuracy_loss == now.rockets_accuracy_loss);
        }
        check("diplomacy records", bool(was->diplomacy) == bool(is->diplomacy));
        if (was->diplomacy && is->diplomacy) {
            const Diplomacy& then = *was->diplomacy;
            const Diplomacy& now = *is->diplomacy;
            check("diplomacy chit prices", then.minor_friendly_cost == now.minor_friendly_cost &&
                                               then.minor_enemy_cost == now.minor_enemy_cost &&
                                               then.major_friendly_cost == now.major_friendly_cost &&
                                               then.major_enemy_cost == now.major_enemy_cost);
            check("diplomacy rules", then.max_chits == now.max_chits && then.influence == now.influence &&
                                         then.effect_min == now.effect_min && then.effect_max == now.effect_max &&
                                         then.bonus == now.bonus && then.bonus_min == now.bonus_min &&
                                         then.bonus_max == now.bonus_max);
        }
        check("build records", bool(was->unit_build_info) == bool(is->unit_build_info));
        if (was->unit_build_info && is->unit_build_info) {
            const UnitBuildStruct& then = *was->unit_build_info;
            const UnitBuildStruct& now = *is->unit_build_info;
            check("build costs", then.cost_array == now.cost_array);
            check("build limits", then.limit_array == now.limit_array);
            check("build delays", then.delay_array == now.delay_array);
        }
        if (!refusal.empty()) return refusal;
    }
    return {};
}

std::string mpp_refusal(const Campaign& before, const Campaign& after, const Trace& trace, Alignment side,
                        int64_t paid_on_the_map)
{
    int64_t stock_before = 0, stock_after = 0;
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
        const Country* was = country_at(before, id);
        const Country* is = country_at(after, id);
        if (!is || !in_side_stock(before, after, id, side)) continue;
        // No rule stores more than the limit; a campaign may start a country above it.
        if (is->mpp > std::max(Country::mpp_limit, was ? was->mpp : 0))
            return "country " + std::to_string(id) + " has " + std::to_string(is->mpp) +
                   " MPP, more than a country holds";
        if (was) stock_before += std::max(was->mpp, 0);
        stock_after += is->mpp;
    }
    const int64_t paid = least_paid_for_units(before, after, trace, side) +
                         least_paid_for_research(before, after, side) + least_paid_for_diplomacy(before, after, side) +
                         paid_on_the_map;
    const int64_t most = stock_before + most_gained(before, after, trace, side);
    if (stock_after + paid > most)
        return "the side's countries hold " + std::to_string(stock_after) + " MPP after paying at least " +
               std::to_string(paid) + ", more than the " + std::to_string(most) +
               " their stock and the most one turn yields allow";
    return {};
}

} // namespace
} // namespace own_side_turn_checks

std::string own_side_turn_refusal(const Campaign& before, const LinkedList<std::shared_ptr<ReplayStruct>>& records,
                                  const Campaign& after, Alignment side)
{
    using namespace own_side_turn_checks;
    if (before.unit_map.width() != after.unit_map.width() || before.unit_map.height() != after.unit_map.height())
        return "the map is not the one the turn began on";
    if (std::string refusal = tables_refusal(before, after, side); !refusal.empty()) return refusal;
    const ResourceUpgrades resources = resource_upgrades(before, after, side);
    if (!resources.refusal.empty()) return resources.refusal;
    const Trace trace = trace_records(before, records);
    // New commanders and upgrades of the side's units on the map.
    int64_t paid_on_the_map = resources.paid;
    for (int32_t x = 0; x < after.unit_map.width(); ++x)
        for (int32_t y = 0; y < after.unit_map.height(); ++y) {
            const Unit* unit = after.unit_map.item(x, y).get();
            if (!unit || !side_of(after, *unit, side)) continue;
            const MapPosition p(x, y);
            Origin origin = origin_of(trace, p);
            if (const auto stopped = trace.on_the_way.find(key(p));
                stopped != trace.on_the_way.end() && !unit_at(before, p))
                origin = MovedFrom{stopped->second};
            else if (!trace.origins.contains(key(p)) && !unit_at(before, p))
                if (const std::optional<Origin> dropped = landed_beside_failed_drop(before, trace, *unit, p))
                    origin = *dropped;
            const Unit* was = nullptr;
            int32_t reinforced = 0;
            bool landed = false;
            if (const auto* from = std::get_if<MovedFrom>(&origin)) {
                was = unit_at(before, from->start);
                landed = trace.landed.contains(key(from->start));
                if (const auto found = trace.reinforced.find(key(from->start)); found != trace.reinforced.end())
                    reinforced = found->second;
                // Boarding and landing turn a unit into its transport and back; no other change of type is a
                // move of the turn.
                if (was && (was->country_id != unit->country_id ||
                            (was->id != unit->id && !is_transport_unit_id(was->id) && !is_transport_unit_id(unit->id))))
                    was = nullptr;
            }
            if (!was && !std::holds_alternative<Placed>(origin) && !arrival_explained(before, after, *unit, p) &&
                !moved_off_handed_over_land(before, after, trace, *unit))
                return unit_text(*unit, p) + " stands where no record of the turn moved, placed or landed it";
            if (std::string refusal = unit_value_refusal(before, *unit, was, reinforced, landed, p); !refusal.empty())
                return refusal;
            if (!was) continue;
            const Upgrade upgrade = upgrade_of(before, after, *unit, *was, p, side);
            if (!upgrade.refusal.empty()) return upgrade.refusal;
            paid_on_the_map += paid_for_commander(before, after, *unit, *was) + upgrade.paid;
        }
    return mpp_refusal(before, after, trace, side, paid_on_the_map);
}

} // namespace qvk
