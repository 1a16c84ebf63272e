// What a self-played game counts of each side-turn.
#include "side_turn_count.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/diplomacy.h"
#include "model/research.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/unit.h"
#include "rules/game.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/localization_text.h"
#include "support/political_alignments.h"

namespace qvk::autoplay {

namespace {

using Clock = std::chrono::steady_clock;

// The diplomacy chits a major power has placed, by target country.
std::vector<int32_t> placed_chits(const Country& country)
{
    std::vector<int32_t> chits;
    // Every id from 1 on gets a place, with 0 for those the array does not hold. Two lists taken
    // at different times thus have the same length and can be compared by position, the place
    // being the id less one.
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id)
        chits.push_back(country.diplomacy->chit_array.valid_index(id) ? country.diplomacy->chit_array.item(id) : 0);
    return chits;
}

// The side of an alignment in a SidePair: 0 the Axis, 1 the Allies; -1 for the neutrals.
int side_of(Alignment alignment)
{
    return alignment == PoliticalAlignmentConstants::axis     ? 0
           : alignment == PoliticalAlignmentConstants::allied ? 1
                                                              : -1;
}

// The side (0 Axis, 1 Allies, 2 neutral) of the country that controls a tile, when it is at war.
int holding_side(const Campaign& campaign, const MapPosition& at)
{
    // Goes by who controls the tile, not by who owns the land, so an occupied town counts for the
    // occupier. A country with an alignment but not yet at war gives 2, as does a tile whose
    // controller is no valid country.
    const int32_t id = campaign.tile_map.item(at.x, at.y)->control_id;
    const auto& country = campaign.country_array.valid_index(id) ? campaign.country_array.item(id) : nullptr;
    const int side = country && country->is_at_war() ? side_of(country->alignment) : -1;
    return side < 0 ? 2 : side;
}

std::optional<MapPosition> city_named(const Campaign& campaign, std::string_view name)
{
    // Takes the first resource of that name, column by column. A map without the city gives no
    // position, and the caller then does not follow it.
    for (int32_t x = 0; x < campaign.resource_map.width(); ++x)
        for (int32_t y = 0; y < campaign.resource_map.height(); ++y)
            if (const Resource* resource = campaign.resource_map.item(x, y).get(); resource && resource->name == name)
                return MapPosition(x, y);
    return std::nullopt;
}

// What a strike may change on a tile: the unit there (a transport's cargo) and its strength, or the strength of
// the resource when no unit stands there.
struct StruckPlace {
    // Holding the unit keeps it alive while the strike is resolved, even if the strike takes it
    // off the map, so its address cannot pass to another unit before the two places are compared.
    std::shared_ptr<const Unit> unit;
    int32_t strength = 0;

    // Units compare by address, not by content. The strength is copied when the place is read, so
    // a loss shows although both places point at the same unit.
    bool operator==(const StruckPlace&) const = default;
};

StruckPlace struck_place(const Campaign& campaign, const MapPosition& at)
{
    std::shared_ptr<const Unit> unit = campaign.unit_map.item(at.x, at.y);
    if (const auto* transport = dynamic_cast<const Transport*>(unit.get()); transport && transport->unit)
        unit = transport->unit;
    if (unit) return {unit, unit->strength};
    const auto& resource = campaign.resource_map.item(at.x, at.y);
    // A tile with neither unit nor resource gives no unit and strength 0, so an empty place
    // compares equal to itself after a strike.
    return {nullptr, resource ? resource->strength : 0};
}

// The countries that own land, by the tiles' owners.
std::set<int32_t> owners_of_land(const Campaign& campaign)
{
    std::set<int32_t> owners;
    for (int32_t x = 0; x < campaign.tile_map.width(); ++x)
        for (int32_t y = 0; y < campaign.tile_map.height(); ++y)
            if (const Tile* tile = campaign.tile_map.item(x, y).get();
                tile && tile->country_id != CountryIdConstants::sea)
                owners.insert(tile->country_id);
    return owners;
}

} // namespace

SideTurnCount::SideTurnCount(const SelfPlaySettings& settings_, SelfPlaySummary& summary_,
                             const LocalizationText& texts_)
    : settings(settings_), summary(summary_), texts(texts_)
{}

std::string SideTurnCount::country_name(int32_t id) const { return texts.localized_text(country_text_key(id)); }

void SideTurnCount::note_plans_in_play(const Campaign& campaign)
{
    plans_in_play.clear();
    for (const std::shared_ptr<PlanEvent>& plan : campaign.plan_event_list)
        if (plan && !plan->name.empty()) plans_in_play[plan.get()] = plan;
}

// Compares the campaign with what was noted at the side-turn before and then notes the new state,
// so each change is reported once. What begins and is undone within one side-turn goes unseen.
void SideTurnCount::follow_countries_and_plans(const Campaign& campaign, const std::string& date)
{
    for (int32_t id = campaign.country_array.lower(); id <= campaign.country_array.upper(); ++id) {
        const auto& country = campaign.country_array.item(id);
        if (!country) continue;
        // A reference to the state last noted, which is overwritten after both tests. A country
        // that surrenders, is freed and surrenders again is listed twice among the surrenders and
        // once among the liberations.
        bool& was = surrendered[id];
        if (country->surrendered && !was) summary.surrenders.push_back({date, country_name(id)});
        if (!country->surrendered && was) summary.liberations.push_back({date, country_name(id)});
        was = country->surrendered;
    }
    for (const int32_t owner : owners_of_land(campaign))
        if (land_owners.insert(owner).second) summary.appearances.push_back({date, country_name(owner)});
    // The campaign's own plans have names; those the computer makes up as it plays have none.
    for (const std::shared_ptr<PlanEvent>& plan : campaign.plan_event_list)
        if (plan && !plan->name.empty() && !plans_in_play.contains(plan.get()))
            summary.plans_started.push_back({date, plan->name});
    // Must follow the loop above: noted any earlier, every plan would already be known and none
    // would be reported as started.
    note_plans_in_play(campaign);
}

void SideTurnCount::note_war_end(const Game& game)
{
    // While the war is undecided the summary keeps its defaults, the winner "none" and no
    // stalemate.
    if (!game.war_end.decided()) return;
    const WarEnd& end = game.war_end;
    summary.stalemate = end.outcome == WarEnd::Outcome::stalemate;
    summary.winner = end.outcome != WarEnd::Outcome::victory           ? "none"
                     : end.winner == PoliticalAlignmentConstants::axis ? "Axis"
                                                                       : "Allies";
}

void SideTurnCount::note_last_state(const Campaign& campaign)
{
    // The number of the last side-turn recorded, on the same scale as the numbers in last_moved:
    // opened after 20 with 40 played since gives 60.
    const int32_t last = settings.opened_after + int32_t(summary.side_turns.size());
    // Cleared first, since the loops below only add: a second call would otherwise count
    // everything twice.
    summary.idle_units = summary.units = {};
    summary.idle_by_area = {};
    for (const auto& [unit, standing] : standing_units(campaign)) {
        const auto& country = campaign.country_array.item(unit->country_id);
        const int side = country ? side_of(country->alignment) : -1;
        if (standing.transport || side < 0) continue;
        ++summary.units[size_t(side)];
        const auto moved = last_moved.find(unit);
        // With the last side-turn 60, a unit that last moved in 10 has stood for 50 and is idle,
        // while one that moved in 11 has stood for 49 and is not. A unit without a record still
        // counts among the units, but not as idle.
        if (moved == last_moved.end() || last - moved->second < idle_side_turns) continue;
        ++summary.idle_units[size_t(side)];
        ++summary.idle_by_area[size_t(side)]
                              [country_name(campaign.tile_map.item(standing.at.x, standing.at.y)->country_id)];
    }
    summary.minors_at_war = {};
    for (int32_t id = CountryIdConstants::first_minor; id <= CountryIdConstants::last_minor; ++id) {
        const auto& country = campaign.country_array.valid_index(id) ? campaign.country_array.item(id) : nullptr;
        // A fallen country fights no more.
        const int side = country && country->is_at_war() && !country->surrendered ? side_of(country->alignment) : -1;
        if (side >= 0) summary.minors_at_war[size_t(side)].push_back(country_name(id));
    }
}

// Moves the address-keyed records of units over to the opened game, whose units are new objects.
// Without this the next line would count every old unit as lost and every copy as bought. The
// strike count and the records kept by country id need no change and stay as they are.
void SideTurnCount::game_reopened(const StandingUnits& sent, const Campaign& opened)
{
    // Each unit of the opened game is the copy of the one that stood on its tile (as cargo, or not) when the
    // turn was sent.
    using Place = std::tuple<int32_t, int32_t, bool>;
    const StandingUnits now = standing_units(opened);
    // The flag is part of the key because a transport and its cargo share a tile. With it each
    // place has at most one unit, as the map holds one unit a tile.
    std::map<Place, const Unit*> copies;
    for (const auto& [unit, standing] : now) copies[{standing.at.x, standing.at.y, standing.transport}] = unit;
    std::map<const Unit*, const Unit*> copy_of;
    for (const auto& [unit, standing] : sent)
        if (const auto copy = copies.find({standing.at.x, standing.at.y, standing.transport}); copy != copies.end())
            copy_of[unit] = copy->second;
    StandingUnits units;
    for (auto& [unit, standing] : last_units) {
        const auto copy = copy_of.find(unit);
        // A unit gone before the turn was sent stays under its own address: the line counts it lost.
        if (copy == copy_of.end())
            units[unit] = standing;
        else
            units[copy->second] = {now.at(copy->second).unit, standing.at, standing.transport};
    }
    last_units = std::move(units);
    std::map<const Unit*, int32_t> moved;
    // Records of units without a copy are dropped: those units are no longer on the map and can
    // never become idle.
    for (const auto& [unit, side_turn] : last_moved)
        if (const auto copy = copy_of.find(unit); copy != copy_of.end()) moved[copy->second] = side_turn;
    last_moved = std::move(moved);
    // The opened game's plans are new objects too. Without noting them again, each plan already
    // running would be reported as started once more.
    note_plans_in_play(opened);
}

// Keeps a second picture of wars and chits, apart from the one take_stock makes. The line compares
// with this one for the declarations and chits, and with the older one for all wars begun, so a
// war that began between the two counts as begun but not as declared.
void SideTurnCount::computer_turn_begins(const Campaign& campaign)
{
    at_war_before_turn.clear();
    chits_before_turn.clear();
    for (int32_t id = campaign.country_array.lower(); id <= campaign.country_array.upper(); ++id) {
        const auto& country = campaign.country_array.item(id);
        if (!country) continue;
        at_war_before_turn[id] = country->activation == Country::at_war;
        if (is_major_country_id(id) && country->diplomacy) chits_before_turn[id] = placed_chits(*country);
    }
}

// Sets the starting point of the next side-turn: units, wars, strikes and clock. It must run after
// side_turn_line has compared with the old stock, and before anything happens that the next line
// should count.
void SideTurnCount::take_stock(const Campaign& campaign)
{
    last_units = standing_units(campaign);
    last_at_war.clear();
    for (int32_t id = campaign.country_array.lower(); id <= campaign.country_array.upper(); ++id)
        if (const auto& country = campaign.country_array.item(id))
            last_at_war[id] = country->activation == Country::at_war;
    strikes = 0;
    side_turn_start = Clock::now();
    // Only the first call fills these. They are carried forward by the follow functions
    // afterwards, and filling them again would lose the history they hold.
    if (!first_stock_taken) {
        // What the game began with: the watched cities' holders, who had surrendered, who owned land, and
        // the plans already in play.
        first_stock_taken = true;
        for (const std::string_view name : watched_cities)
            if (const std::optional<MapPosition> at = city_named(campaign, name))
                cities.push_back({std::string(name), *at, -1});
        // Only fills in the controllers: as they are all still -1, no change is recorded and the
        // empty date is never written.
        follow_cities(campaign, "");
        // Without these starting values, countries already fallen when play begins would be
        // reported as surrendering in the first side-turn.
        for (int32_t id = campaign.country_array.lower(); id <= campaign.country_array.upper(); ++id)
            if (const auto& country = campaign.country_array.item(id)) surrendered[id] = country->surrendered;
        land_owners = owners_of_land(campaign);
        note_plans_in_play(campaign);
        // Each name is listed once, in the order of the master list, even when several plans share
        // it.
        for (const std::shared_ptr<PlanEvent>& plan : campaign.master_plan_event_list)
            if (plan && !plan->name.empty() &&
                std::ranges::find(summary.campaign_plans, plan->name) == summary.campaign_plans.end())
                summary.campaign_plans.push_back(plan->name);
    }
}

void SideTurnCount::follow_cities(const Campaign& campaign, const std::string& date)
{
    // In the order of holding_side's results: 0, 1 and 2 are used directly as the index.
    static constexpr std::array<const char*, 3> names = {"Axis", "Allies", "neutral"};
    // A city changes hands when another country takes control of it: not when its own country enters the war.
    for (WatchedCity& city : cities) {
        const int32_t controller = campaign.tile_map.item(city.at.x, city.at.y)->control_id;
        // The side written is that of the new controller, so a city passing between two countries
        // of one side is recorded as well.
        if (city.controller >= 0 && controller != city.controller)
            summary.hand_overs[city.name].push_back({date, names[size_t(holding_side(campaign, city.at))]});
        city.controller = controller;
    }
}

// More than a reading: it also updates last_moved and adds hand-overs, surrenders, appearances and
// plans to the summary. Call it once a side-turn, after take_stock has set the starting point and
// before the next stock replaces it.
SideTurn SideTurnCount::side_turn_line(const Campaign& campaign)
{
    SideTurn turn;
    // The line is not yet in the summary, hence the one added: the first side-turn after opening
    // at 20 is number 21.
    turn.number = settings.opened_after + int32_t(summary.side_turns.size()) + 1;
    turn.date = iso_date(campaign.date);
    turn.axis = campaign.axis_turn;
    turn.strikes = strikes;
    turn.seconds = seconds_since(side_turn_start);

    for (int32_t x = 0; x < campaign.resource_map.width(); ++x)
        for (int32_t y = 0; y < campaign.resource_map.height(); ++y) {
            const Resource* resource = campaign.resource_map.item(x, y).get();
            const Tile* tile = campaign.tile_map.item(x, y).get();
            if (!resource || !tile || !is_city_resource_kind(resource->id)) continue;
            if (const int side = holding_side(campaign, MapPosition(x, y)); side < 2) ++turn.towns[size_t(side)];
        }
    // Sets, so that an area counts once for a side however many of its major powers have reached a
    // level. Levels 2 and 1 in the same area add 3 to the research but only 1 to the areas.
    std::array<std::set<int32_t>, 2> areas;
    const int moving_side =
        side_of(campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied);
    for (int32_t id = campaign.country_array.lower(); id <= campaign.country_array.upper(); ++id) {
        const auto& country = campaign.country_array.item(id);
        const int side = country ? side_of(country->alignment) : -1;
        if (side < 0) continue;
        // A country that only leans to a side, or has fallen, spends nothing of the side's.
        if (country->is_at_war() && !country->surrendered) turn.mpp[size_t(side)] += country->mpp;
        if (is_major_country_id(id) && country->research) {
            const Array<int>& levels = country->research->level_array;
            for (int32_t area = levels.lower(); area <= levels.upper(); ++area) {
                turn.research[size_t(side)] += levels.item(area);
                if (levels.item(area) > 0) areas[size_t(side)].insert(area);
            }
        }
        if (is_major_country_id(id) && side == moving_side && country->diplomacy && chits_before_turn.contains(id)) {
            const std::vector<int32_t> now = placed_chits(*country), &before = chits_before_turn[id];
            for (size_t target = 0; target < now.size() && target < before.size(); ++target)
                turn.chits += std::max(0, now[target] - before[target]);
        }
        const bool at_war = country->activation == Country::at_war;
        // A country absent from the last stock reads as not at war, so one that appears already
        // fighting counts as a war begun.
        if (at_war && !last_at_war[id]) ++turn.wars_begun;
        // Needs an entry from the beginning of the computer's turn. A country that came into being
        // during that turn has none and is not listed as declared on.
        if (at_war && at_war_before_turn.contains(id) && !at_war_before_turn[id]) turn.declared.push_back(id);
    }
    for (size_t side = 0; side < 2; ++side) turn.research_areas[side] = int32_t(areas[side].size());

    // Units by identity: where they stand now against where they stood; a transport comes and goes with
    // every embarking and landing, so only its cargo is counted.
    const StandingUnits now = standing_units(campaign);
    for (const auto& [unit, standing] : now) {
        const auto before = last_units.find(unit);
        if (before == last_units.end()) {
            if (!standing.transport) ++turn.bought;
            // Arriving counts as moving, so a new unit's idle time starts with the side-turn that
            // brought it.
            last_moved[unit] = turn.number;
        } else if (!(before->second.at == standing.at)) {
            ++turn.moved;
            last_moved[unit] = turn.number;
        } else {
            // Takes effect only for a unit without a record, one that stood there when the first
            // stock was taken. It is dated to the side-turn before this one, so in a new game a
            // unit that never moves has 0 and is idle once 50 have been played. An existing record
            // stays as it is.
            last_moved.try_emplace(unit, turn.number - 1);
        }
    }
    for (const auto& [unit, standing] : last_units)
        if (!now.contains(unit)) {
            if (!standing.transport) ++turn.lost;
            // The record must go while last_units still holds the unit. Afterwards its address may
            // be given to a new unit, which would inherit the old number.
            last_moved.erase(unit);
        }
    follow_cities(campaign, turn.date);
    follow_countries_and_plans(campaign, turn.date);
    return turn;
}

// Records a line and returns true, or returns false and records nothing once play has reached an
// end. A finished game is tested first, so it is never marked as past its end date.
bool SideTurnCount::person_side_turn_ended(const Campaign& campaign)
{
    if (campaign.game_over) return false;
    const int32_t played = settings.opened_after + int32_t(summary.side_turns.size());
    // The limit counts from the start of the game, not from its reopening: a limit of 60 for a
    // game opened after 20 allows 40 more. Zero or less sets no limit.
    if (settings.side_turn_limit > 0 && played >= settings.side_turn_limit) return false;
    // The end date itself may still be played; only a later date stops the game, and that also
    // makes the summary count as failed.
    if (campaign.date > campaign.end_date) {
        summary.past_end_date = true;
        return false;
    }
    summary.side_turns.push_back(side_turn_line(campaign));
    return true;
}

void SideTurnCount::strike(const Campaign& campaign, const MapPosition& attacker, const MapPosition& defender,
                           const std::function<void()>& resolve)
{
    // Counts every strike for the line, even one whose striker is missing or belongs to neither
    // side. The summary's counts by side leave those out, so the two totals can differ.
    ++strikes;
    // Both places must be read before resolving, as the strike changes the units themselves.
    const StruckPlace striking = struck_place(campaign, attacker), struck = struck_place(campaign, defender);
    // Comes before every early return, so the strike is carried out exactly once whether or not it
    // is counted for a side.
    resolve();
    if (!striking.unit) return;
    // The country is taken from the unit held since before the strike, so a striker destroyed by
    // it is still counted for its side.
    const auto& country = campaign.country_array.item(striking.unit->country_id);
    const int side = country ? side_of(country->alignment) : -1;
    if (side < 0) return;
    ++summary.strikes[size_t(side)];
    // Futile means the same units at the same strength on both tiles. If the defender stays at 10
    // but the striker falls from 8 to 7, the strike has changed something and is not futile.
    if (struck_place(campaign, attacker) == striking && struck_place(campaign, defender) == struck)
        ++summary.futile_strikes[size_t(side)];
}

} // namespace qvk::autoplay
