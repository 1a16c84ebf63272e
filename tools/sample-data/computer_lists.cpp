#include "computer_lists.h"

#include "events/diplomacy_event.h"
#include "events/plan_event.h"
#include "events/purchase_event.h"
#include "events/research_event.h"
#include "model/tile.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/political_alignments.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

#include <string>
#include <utility>
#include <vector>

namespace qvk::sample {

namespace {

using C = CountryIdConstants;
using A = PoliticalAlignmentConstants;
using P = PlanIdConstants;
using T = EventTypeConstants;
using U = UnitIdConstants;

// A country's state that an event waits for: at war on its side, or fallen.
struct Condition {
    int country_id;
    Alignment alignment;
    bool surrendered = false;
};

LinkedList<std::shared_ptr<Stored>> conditions(const std::vector<Condition>& wanted)
{
    LinkedList<std::shared_ptr<Stored>> list;
    for (const Condition& c : wanted) {
        auto record = leaning(c.country_id, c.alignment, 100);
        record->flag = c.surrendered;
        list.extend(record);
    }
    return list;
}

Alignment alignment_of(int country_id)
{
    return country_id == C::germany || country_id == C::italy ? A::axis : A::allied;
}

// The capital of each major power: where its computer events look for its own units.
const char* capital_of(int country_id)
{
    switch (country_id) {
    case C::uk: return "London";
    case C::france: return "Paris";
    case C::usa: return "Washington";
    case C::ussr: return "Moscow";
    case C::germany: return "Berlin";
    default: return "Rome";
    }
}

// Any side will do: the condition holds wherever the armies stand.
LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> always(const Places& at, int country_id)
{
    return {units_near(at(capital_of(country_id)), 0, 0, A::neutral, 0)};
}

struct Chance {
    int area_or_type, percent, count = 1;
};

// What a major power buys in one stage of the war: each turn every row is bought with its chance.
struct Programme {
    const char* name;
    int country_id;
    Date date;
    std::vector<Condition> waits_for;
    std::vector<Chance> rows;
};

// The stages of each power latest first: the latest stage whose date and conditions have come is the one
// in force (one purchase plan a country a turn), the earlier ones stand behind it. Each stage also asks, at
// small chances, for the kinds a power still may build once its main ones reach their limits, so that no
// treasury piles up.
void purchases(Campaign& campaign, const Places& at)
{
    const Programme programmes[] = {
        {"German total war",
         C::germany,
         Date(1943, 2, 1),
         {},
         {{U::corps, 50, 2},
          {U::tank_group, 50},
          {U::anti_tank, 30},
          {U::anti_air, 30},
          {U::air_fleet, 35},
          {U::rockets, 20},
          {U::artillery, 20},
          {U::hq, 10},
          {U::sub, 30},
          {U::army, 20},
          {U::tactical_bombers, 20},
          {U::engineers, 5},
          {U::paratroops, 5},
          {U::commando, 5},
          {U::destroyer, 5}}},
        {"The war in the east",
         C::germany,
         Date(1941, 6, 22),
         {{C::ussr, A::allied}},
         {{U::corps, 50, 2},
          {U::army, 30},
          {U::tank_group, 50},
          {U::air_fleet, 40},
          {U::tactical_bombers, 20},
          {U::anti_tank, 20},
          {U::artillery, 20},
          {U::hq, 10},
          {U::sub, 25},
          {U::anti_air, 15},
          {U::rockets, 5},
          {U::engineers, 5},
          {U::paratroops, 5},
          {U::commando, 5},
          {U::destroyer, 5},
          {U::cruiser, 3}}},
        {"Germany arms for the east",
         C::germany,
         Date(1940, 7, 1),
         {},
         {{U::corps, 30},
          {U::army, 30},
          {U::tank_group, 50},
          {U::air_fleet, 40},
          {U::tactical_bombers, 20},
          {U::hq, 10},
          {U::sub, 35},
          {U::anti_air, 10},
          {U::engineers, 5},
          {U::paratroops, 5},
          {U::anti_tank, 10},
          {U::artillery, 10},
          {U::rockets, 5},
          {U::destroyer, 5},
          {U::cruiser, 3}}},
        {"German rearmament",
         C::germany,
         Date(1939, 9, 1),
         {},
         {{U::corps, 25},
          {U::army, 20},
          {U::tank_group, 45},
          {U::air_fleet, 40},
          {U::tactical_bombers, 20},
          {U::sub, 30},
          {U::hq, 5},
          {U::anti_tank, 10},
          {U::artillery, 10},
          {U::anti_air, 5},
          {U::destroyer, 5}}},
        {"Italy's war",
         C::italy,
         Date(1940, 6, 10),
         {{C::italy, A::axis}},
         {{U::corps, 40},
          {U::army, 20},
          {U::tank_group, 15},
          {U::air_fleet, 20},
          {U::sub, 25},
          {U::cruiser, 10},
          {U::destroyer, 20},
          {U::hq, 5},
          {U::anti_tank, 10},
          {U::artillery, 5},
          {U::anti_air, 5},
          {U::tactical_bombers, 5},
          {U::engineers, 3}}},
        {"Italy's non-belligerence",
         C::italy,
         Date(1939, 9, 1),
         {},
         {{U::corps, 20}, {U::sub, 20}, {U::air_fleet, 10}}},
        {"Britain goes over to the offensive",
         C::uk,
         Date(1942, 1, 1),
         {},
         {{U::strategic_bombers, 30},
          {U::tank_group, 30},
          {U::army, 25},
          {U::carrier, 10},
          {U::destroyer, 30},
          {U::air_fleet, 30},
          {U::commando, 10},
          {U::paratroops, 10},
          {U::hq, 10},
          {U::corps, 40, 2},
          {U::artillery, 30},
          {U::tactical_bombers, 30},
          {U::anti_tank, 20},
          {U::anti_air, 20},
          {U::rockets, 15},
          {U::cruiser, 10},
          {U::sub, 10}}},
        {"Britain alone",
         C::uk,
         Date(1940, 6, 1),
         {{C::france, A::allied, true}},
         {{U::air_fleet, 40},
          {U::corps, 40},
          {U::army, 15},
          {U::destroyer, 30},
          {U::anti_air, 20},
          {U::tank_group, 15},
          {U::strategic_bombers, 10}}},
        {"The British Expeditionary Force",
         C::uk,
         Date(1939, 9, 1),
         {},
         {{U::corps, 30},
          {U::air_fleet, 30},
          {U::destroyer, 30},
          {U::cruiser, 10},
          {U::strategic_bombers, 10},
          {U::anti_air, 10},
          {U::hq, 5}}},
        {"France mobilises",
         C::france,
         Date(1939, 9, 1),
         {},
         {{U::corps, 25},
          {U::army, 10},
          {U::tank_group, 5},
          {U::anti_tank, 10},
          {U::air_fleet, 10},
          {U::artillery, 5},
          {U::destroyer, 5}}},
        {"The arsenal of democracy at war",
         C::usa,
         Date(1941, 12, 8),
         {{C::usa, A::allied}},
         {{U::corps, 40, 2},
          {U::army, 25},
          {U::tank_group, 35},
          {U::air_fleet, 35},
          {U::strategic_bombers, 35},
          {U::tactical_bombers, 20},
          {U::carrier, 15},
          {U::battleship, 5},
          {U::destroyer, 35},
          {U::cruiser, 10},
          {U::hq, 10},
          {U::paratroops, 10},
          {U::commando, 10},
          {U::engineers, 10}}},
        {"American preparedness",
         C::usa,
         Date(1940, 6, 15),
         {},
         {{U::corps, 15}, {U::air_fleet, 15}, {U::destroyer, 15}}},
        {"The great patriotic war",
         C::ussr,
         Date(1943, 1, 1),
         {{C::ussr, A::allied}},
         {{U::tank_group, 60, 2},
          {U::army, 60, 2},
          {U::rockets, 35},
          {U::tactical_bombers, 40},
          {U::air_fleet, 40},
          {U::artillery, 40},
          {U::hq, 20},
          {U::corps, 60, 2},
          {U::anti_tank, 30},
          {U::anti_air, 20}}},
        {"The Soviet Union fights for its life",
         C::ussr,
         Date(1941, 6, 22),
         {{C::ussr, A::allied}},
         {{U::corps, 70, 2},
          {U::army, 50, 2},
          {U::tank_group, 40},
          {U::anti_tank, 40},
          {U::artillery, 40},
          {U::rockets, 20},
          {U::air_fleet, 35},
          {U::tactical_bombers, 20},
          {U::hq, 15},
          {U::anti_air, 15}}},
        {"The third five-year plan",
         C::ussr,
         Date(1939, 9, 1),
         {},
         {{U::corps, 25}, {U::tank_group, 10}, {U::air_fleet, 10}, {U::artillery, 10}}},
    };
    for (const Programme& p : programmes) {
        auto buy = event<PurchaseEvent>(p.name, "", 100, T::repeating, link_to(), conditions(p.waits_for));
        buy->unit_array = Array<Array<int32_t>>(U::hq, U::highest_id);
        for (int type = U::hq; type <= U::highest_id; ++type) buy->unit_array.put(Array<int32_t>(0, {0, 0}), type);
        for (const Chance& row : p.rows)
            buy->unit_array.put(Array<int32_t>(0, {row.percent, row.count}), row.area_or_type);
        buy->date = p.date;
        buy->country_id = p.country_id;
        buy->activate_list = always(at, p.country_id);
        campaign.master_purchase_event_list.extend(buy);
    }
}

// Research areas: 0 infantry weapons, 1 heavy tanks, 2 jets, 3 heavy bombers, 4 gun laying radar, 5 long range
// aircraft, 6 advanced subs, 7 artillery, 8 rockets, 9 anti-tank weapons, 10 motorization, 11 anti-submarine
// warfare, 12 anti-aircraft radar, 13 amphibious warfare, 14 intelligence, 15 infrastructure, 16 production
// technology, 17 industrial technology.
void research(Campaign& campaign, const Places& at)
{
    const Programme programmes[] = {
        {"German wonder weapons",
         C::germany,
         Date(1943, 1, 1),
         {},
         {{2, 50}, {8, 50}, {1, 40}, {12, 20}, {9, 30}, {17, 20}}},
        {"German research",
         C::germany,
         Date(1939, 9, 1),
         {},
         {{0, 40}, {1, 40}, {10, 40}, {6, 30}, {16, 30}, {17, 30}, {2, 10}, {8, 10}}},
        {"Italian research", C::italy, Date(1939, 9, 1), {}, {{6, 30}, {0, 30}, {10, 30}, {16, 20}}},
        {"British research for the invasion",
         C::uk,
         Date(1942, 6, 1),
         {},
         {{13, 40}, {3, 40}, {11, 40}, {5, 30}, {17, 20}}},
        {"British research", C::uk, Date(1939, 9, 1), {}, {{4, 40}, {11, 50}, {12, 40}, {3, 30}, {14, 30}, {17, 30}}},
        {"French research", C::france, Date(1939, 9, 1), {}, {{0, 20}, {9, 20}, {7, 15}, {17, 10}}},
        {"American research", C::usa, Date(1939, 9, 1), {}, {{17, 50}, {16, 50}, {3, 40}, {5, 30}, {13, 30}, {11, 30}}},
        {"Soviet research", C::ussr, Date(1939, 9, 1), {}, {{17, 40}, {1, 40}, {7, 40}, {8, 30}, {9, 30}, {0, 30}}},
    };
    for (const Programme& p : programmes) {
        auto study = event<ResearchEvent>(p.name, "", 100, T::repeating, link_to(), conditions(p.waits_for));
        study->research_array = Array<Array<int32_t>>(0, 17);
        for (int area = 0; area <= 17; ++area) study->research_array.put(Array<int32_t>(0, {0}), area);
        for (const Chance& row : p.rows) study->research_array.put(Array<int32_t>(0, {row.percent}), row.area_or_type);
        study->date = p.date;
        study->country_id = p.country_id;
        study->activate_list = always(at, p.country_id);
        campaign.master_research_event_list.extend(study);
    }
}

// The countries each power courts; a power at war invests, in a country not yet at war.
void diplomacy(Campaign& campaign, const Places& at)
{
    struct Courting {
        int country_id;
        Date date;
        int trigger;
        std::vector<int> targets;
    };
    const Courting courtings[] = {
        {C::germany, Date(1939, 9, 1), 60, {C::italy, C::romania, C::hungary, C::bulgaria, C::finland, C::spain}},
        {C::italy, Date(1940, 6, 10), 40, {C::spain, C::bulgaria, C::hungary}},
        {C::uk, Date(1939, 9, 1), 60, {C::usa, C::turkey, C::greece, C::yugoslavia, C::portugal}},
        {C::france, Date(1939, 9, 1), 50, {C::benelux, C::yugoslavia, C::romania}},
        {C::usa, Date(1941, 12, 8), 50, {C::portugal, C::turkey, C::iran}},
        {C::ussr, Date(1941, 6, 22), 40, {C::turkey, C::iran, C::bulgaria}},
    };
    for (const Courting& c : courtings)
        for (int target : c.targets) {
            auto court = event<DiplomacyEvent>("", "", c.trigger, T::repeating);
            court->date = c.date;
            court->country_id = c.country_id;
            court->diplomacy_id = target;
            court->activate_list = always(at, c.country_id);
            campaign.master_diplomacy_event_list.extend(court);
        }
}

// Where a plan looks for the units it starts with. The count of units near a tile runs over tiles of that
// tile's own surface, and from a coast (a port) over coast tiles only; so a plan that sets out from a port
// counts from the land beside it, and a fleet from the sea beside it, where its troops and ships stand.
MapPosition off_the_coast(const Campaign& campaign, const MapPosition& home, TypeId surface)
{
    if (campaign.tile_map.item(home.x, home.y)->type_id != TypeIdConstants::land_and_water) return home;
    for (int direction = 0; direction < 8; ++direction) {
        int x = 0, y = 0;
        neighbour(home.x, home.y, direction, x, y);
        if (campaign.tile_map.valid_position(x, y) && campaign.tile_map.item(x, y)->type_id == surface)
            return MapPosition(x, y);
    }
    return home;
}

// A place of a plan: a named place of the map, or a sea tile written "x,y".
std::shared_ptr<MapPosition> place(const Places& at, const std::string& name)
{
    const auto comma = name.find(',');
    if (comma == std::string::npos) return at.shared(name);
    return std::make_shared<MapPosition>(std::stoi(name.substr(0, comma)), std::stoi(name.substr(comma + 1)));
}

LinkedList<std::shared_ptr<MapPosition>> places(const Places& at, const std::vector<std::string>& names)
{
    LinkedList<std::shared_ptr<MapPosition>> list;
    for (const auto& name : names) list.extend(place(at, name));
    return list;
}

// So many units of a side (at least) within the distance of a place.
struct Crowd {
    const char* place;
    int distance, units;
    Alignment side;
};

// A plan of the computer. Its goals: the objective first; a landing adds the sea tile off the objective last;
// a fleet's further goals are the waypoints it sails by, in order, before it makes for the objective. It
// starts once the date and its conditions have come and `gathered` of the country's units stand within `reach`
// of its first friendly position (of its goal, for a plan without one); while one of the crowds it is held
// back by stands, it does not start, and one under way is given up.
struct Plan {
    const char* name;
    int country_id, id;
    Date date;
    std::vector<std::string> goals, friendly;
    int size, build_length, length, reach;
    std::vector<Condition> waits_for = {};
    int type = T::until_fired, trigger = 100, steal = 3;
    const char* popup = "";
    int gathered = 1;
    std::vector<Crowd> held_back_by = {};
};

// The wars of the sample campaign as the computer fights them: each side holds its capital, Germany opens
// on Poland, France pushes into the Saar; then the build-ups that carry the war to the Low Countries, France,
// Denmark and Norway, the Balkans and the Soviet Union (declaring the war where the country is still neutral),
// the crossing to Britain and the drive on Moscow; the Allied answers by sea (the armies in Britain shipped
// to Egypt and to France, landings in North Africa, Italy and France, and the occupation of Iran), and the
// fleets that put to sea.
void plans(Campaign& campaign, const Places& at)
{
    const Plan plans[] = {
        {"Hold Berlin", C::germany, P::garrison, Date(1939, 9, 1), {"Berlin"}, {"Berlin"}, 1, 0, 10, 4},
        {"Case White", C::germany, P::offensive, Date(1939, 9, 1), {"Warsaw"}, {"Berlin"}, 4, 0, 10, 6},
        {"Hold Paris", C::france, P::garrison, Date(1939, 9, 1), {"Paris"}, {"Paris"}, 1, 0, 10, 1},
        {"The Saar offensive", C::france, P::offensive, Date(1939, 9, 1), {"Saar"}, {"Paris"}, 3, 0, 10, 3},

        {"Case Yellow: Belgium",
         C::germany,
         P::build_up_offensive,
         Date(1940, 3, 1),
         {"Brussels"},
         {"Cologne"},
         4,
         2,
         12,
         4},
        {"Case Yellow: the Netherlands",
         C::germany,
         P::build_up_offensive,
         Date(1940, 3, 1),
         {"Amsterdam"},
         {"Bremen"},
         2,
         2,
         12,
         4},
        {"Case Yellow: Sedan", C::germany, P::build_up_offensive, Date(1940, 4, 1), {"Reims"}, {"Cologne"}, 5, 1, 8, 6},
        {"Case Yellow: the Channel",
         C::germany,
         P::build_up_offensive,
         Date(1940, 4, 1),
         {"Lille"},
         {"Essen"},
         4,
         1,
         8,
         6},
        {"Case Red",
         C::germany,
         P::build_up_offensive,
         Date(1940, 4, 1),
         {"Paris"},
         {"Cologne"},
         7,
         1,
         14,
         6,
         {},
         T::repeating},
        {"Weserubung: Denmark",
         C::germany,
         P::build_up_offensive,
         Date(1940, 3, 15),
         {"Copenhagen"},
         {"Kiel"},
         2,
         1,
         8,
         4},
        {"Weserubung: Norway",
         C::germany,
         P::build_up_amphibious,
         Date(1940, 3, 15),
         {"Oslo", "64,15"},
         {"Kiel"},
         2,
         2,
         10,
         6},
        {"Operation Marita: Yugoslavia",
         C::germany,
         P::build_up_offensive,
         Date(1941, 1, 15),
         {"Belgrade"},
         {"Munich"},
         4,
         2,
         10,
         6},
        {"Operation Marita: Greece",
         C::germany,
         P::build_up_offensive,
         Date(1941, 1, 15),
         {"Athens"},
         {"Munich"},
         3,
         3,
         10,
         6},
        {"Italy invades Greece",
         C::italy,
         P::build_up_offensive,
         Date(1940, 9, 1),
         {"Athens"},
         {"Tirana"},
         2,
         2,
         10,
         6,
         {{C::italy, A::axis}}},
        // Across the Channel while Britain is weak, and on to Moscow: the Axis's two roads to victory.
        {"Operation Sea Lion",
         C::germany,
         P::build_up_amphibious,
         Date(1940, 7, 1),
         {"London", "46,26"},
         {"Wilhelmshaven"},
         8,
         2,
         10,
         6,
         {{C::france, A::allied, true}},
         T::repeating,
         100,
         3,
         "",
         1,
         {{"London", 3, 9, A::allied}}},
        {"Operation Typhoon",
         C::germany,
         P::build_up_offensive,
         Date(1941, 8, 15),
         {"Moscow"},
         {"Koenigsberg"},
         8,
         1,
         14,
         10,
         {{C::ussr, A::allied}},
         T::repeating},
        {"Barbarossa: Army Group North",
         C::germany,
         P::build_up_offensive,
         Date(1941, 5, 20),
         {"Leningrad"},
         {"Koenigsberg"},
         5,
         2,
         12,
         8},
        {"Barbarossa: Army Group Centre",
         C::germany,
         P::build_up_offensive,
         Date(1941, 5, 20),
         {"Minsk"},
         {"Berlin"},
         6,
         2,
         12,
         10},
        {"Barbarossa: Army Group South",
         C::germany,
         P::build_up_offensive,
         Date(1941, 5, 20),
         {"Kiev"},
         {"Breslau"},
         5,
         2,
         12,
         10},

        {"The British Expeditionary Force",
         C::uk,
         P::build_up_transport,
         Date(1939, 9, 15),
         {"Cherbourg"},
         {"Portsmouth"},
         2,
         1,
         6,
         4,
         {{C::france, A::allied}}},
        {"The Norwegian campaign",
         C::uk,
         P::build_up_transport,
         Date(1940, 3, 1),
         {"Trondheim"},
         {"Newcastle"},
         2,
         1,
         6,
         6,
         {{C::norway, A::allied}}},
        // The Americans ship their armies to Britain until it holds enough for the landings.
        {"Operation Bolero",
         C::usa,
         P::build_up_transport,
         Date(1942, 2, 1),
         {"Liverpool"},
         {"New York"},
         3,
         1,
         8,
         4,
         {{C::usa, A::allied}},
         T::repeating,
         50,
         3,
         "",
         1,
         {{"Liverpool", 6, 24, A::allied}}},
        {"Operation Torch",
         C::usa,
         P::build_up_amphibious,
         Date(1942, 10, 1),
         {"Algiers", "50,44"},
         {"Norfolk"},
         4,
         2,
         10,
         6,
         {{C::usa, A::allied}, {C::france, A::allied, true}}},
        {"Operation Avalanche",
         C::uk,
         P::build_up_amphibious,
         Date(1943, 1, 1),
         {"Naples", "69,39"},
         {"Portsmouth"},
         4,
         2,
         10,
         6,
         {{C::italy, A::axis}}},
        {"Operation Overlord",
         C::uk,
         P::build_up_amphibious,
         Date(1944, 3, 1),
         {"Le Havre", "46,27"},
         {"Portsmouth"},
         6,
         3,
         10,
         6,
         {{C::france, A::allied, true}},
         T::repeating,
         50},
        {"Operation Overlord: the American beaches",
         C::usa,
         P::build_up_amphibious,
         Date(1944, 3, 1),
         {"Cherbourg", "43,27"},
         {"Liverpool"},
         5,
         3,
         10,
         6,
         {{C::usa, A::allied}, {C::france, A::allied, true}},
         T::repeating,
         50},
        // Once a French port is the Allies' again, the armies still in Britain follow the landings.
        {"The Mulberry harbours",
         C::uk,
         P::build_up_transport,
         Date(1944, 3, 1),
         {"Le Havre"},
         {"Portsmouth"},
         3,
         1,
         8,
         6,
         {{C::france, A::allied, true}},
         T::repeating,
         60},
        {"The Americans cross to France",
         C::usa,
         P::build_up_transport,
         Date(1944, 3, 1),
         {"Cherbourg"},
         {"Liverpool"},
         3,
         1,
         8,
         6,
         {{C::usa, A::allied}, {C::france, A::allied, true}},
         T::repeating,
         60},
        // While Britain holds more than it needs at home, divisions sail round to Egypt, where the war is.
        {"Reinforcing the Middle East",
         C::uk,
         P::build_up_transport,
         Date(1940, 8, 1),
         {"Alexandria"},
         {"Liverpool"},
         3,
         1,
         8,
         6,
         {{C::italy, A::axis}},
         T::repeating,
         40,
         3,
         "",
         10},
        {"The invasion of Iran",
         C::ussr,
         P::build_up_offensive,
         Date(1941, 8, 1),
         {"Tabriz"},
         {"Baku"},
         2,
         1,
         10,
         6,
         {{C::ussr, A::allied}}},
        {"The winter counteroffensive",
         C::ussr,
         P::build_up_offensive,
         Date(1941, 12, 1),
         {"Smolensk"},
         {"Moscow"},
         5,
         2,
         10,
         6,
         {{C::ussr, A::allied}},
         T::repeating,
         50},
        {"Operation Bagration",
         C::ussr,
         P::build_up_offensive,
         Date(1944, 6, 1),
         {"Minsk"},
         {"Smolensk"},
         6,
         2,
         10,
         6,
         {{C::ussr, A::allied}},
         T::repeating,
         50},

        {"The Home Fleet sails",
         C::uk,
         P::build_up_fleet,
         Date(1939, 9, 15),
         {"55,18", "47,12"},
         {"Scapa Flow"},
         3,
         1,
         6,
         4,
         {},
         T::repeating,
         40},
        {"The Mediterranean Fleet sails",
         C::uk,
         P::build_up_fleet,
         Date(1940, 6, 15),
         {"72,45", "85,47"},
         {"Alexandria"},
         2,
         1,
         6,
         4,
         {{C::italy, A::axis}},
         T::repeating,
         40},
        {"The Kriegsmarine raids the Atlantic",
         C::germany,
         P::build_up_fleet,
         Date(1939, 10, 1),
         {"30,20", "47,12"},
         {"Wilhelmshaven"},
         2,
         1,
         8,
         4,
         {},
         T::repeating,
         40},
        {"The U-boats hunt the convoys",
         C::germany,
         P::build_up_fleet,
         Date(1939, 9, 15),
         {"12,27", "20,24"},
         {"Wilhelmshaven"},
         3,
         1,
         8,
         30,
         {},
         T::repeating,
         60},
        {"The Regia Marina sails",
         C::italy,
         P::build_up_fleet,
         Date(1940, 6, 15),
         {"70,46", "75,46"},
         {"Taranto"},
         3,
         1,
         6,
         4,
         {{C::italy, A::axis}},
         T::repeating,
         40},
        {"The French fleet sails",
         C::france,
         P::build_up_fleet,
         Date(1939, 10, 1),
         {"58,42", "60,42"},
         {"Toulon"},
         2,
         1,
         6,
         4,
         {},
         T::repeating,
         40},
        {"The Atlantic patrol",
         C::usa,
         P::build_up_fleet,
         Date(1941, 12, 8),
         {"20,24", "12,27"},
         {"Norfolk"},
         3,
         1,
         8,
         6,
         {{C::usa, A::allied}},
         T::repeating,
         40},
    };
    for (const Plan& p : plans) {
        auto plan = std::make_shared<PlanEvent>();
        const MapPosition home = p.friendly.empty() ? *place(at, p.goals.front()) : *place(at, p.friendly.front());
        const MapPosition near =
            off_the_coast(campaign, home, p.id == P::build_up_fleet ? TypeIdConstants::water : TypeIdConstants::land);
        LinkedList<std::shared_ptr<Activation2ConditionEventStruct>> held_back;
        for (const Crowd& crowd : p.held_back_by)
            held_back.extend(units_near(*place(at, crowd.place), crowd.distance, crowd.units, crowd.side, 0));
        plan->make_plan_event(conditions(p.waits_for), p.name, p.popup, p.trigger, true, p.type, p.country_id, 0, p.id,
                              p.size, p.build_length, p.length, 0, places(at, p.goals), p.date, p.steal,
                              places(at, p.friendly), {},
                              {units_near(near, p.reach, p.gathered, alignment_of(p.country_id), p.country_id)},
                              std::move(held_back), any_variable(), link_to());
        plan->initial_size = p.size;
        campaign.master_plan_event_list.extend(plan);
    }
}

} // namespace

void add_computer_lists(Campaign& campaign, const Places& at)
{
    purchases(campaign, at);
    research(campaign, at);
    diplomacy(campaign, at);
    plans(campaign, at);
}

} // namespace qvk::sample
