/*
 * Fills the campaign's event lists from tables written into the code. Most helpers hold one table,
 * turn each row into an event, set its date, countries and conditions, and append it to the list
 * for that kind of event. One place finder, built from the map, is shared by the helpers that need
 * towns. The campaign must already hold its countries with their alignments, its end date and its
 * tile map, because some helpers read them while they build events. The lists that steer the
 * computer players are added last.
 */
#include "campaign_history.h"
#include "computer_lists.h"

#include "events/activation_3_event.h"
#include "events/annexation_event.h"
#include "events/convoy_event.h"
#include "events/decision_event.h"
#include "events/free_unit_event.h"
#include "events/partisan_event.h"
#include "events/popup_event.h"
#include "events/surrender_1_event.h"
#include "events/surrender_2_event.h"
#include "events/territory_event.h"
#include "events/victory_event.h"
#include "events/war_entry_event.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"

#include <string>
#include <vector>

namespace qvk::sample {

namespace {

using C = CountryIdConstants;
using A = PoliticalAlignmentConstants;
using T = EventTypeConstants;

// Packs the bounds and the side of one push into a new record. Each call allocates its own, so
// changing the record of one event does not alter another.
std::shared_ptr<ActivationEventStruct> push(int min, int max, Alignment alignment)
{
    auto a = std::make_shared<ActivationEventStruct>();
    a->min = min;
    a->max = max;
    a->alignment = alignment;
    return a;
}

// Builds the dated entries into the war. A row may also wait for another country to have taken a
// side: Romania's row has the same date as Barbarossa but asks for the Soviet Union on the Allied
// side, so the date alone is not enough for it.
void war_entries(Campaign& campaign)
{
    struct Entry {
        const char* name;
        Date date;
        int country_id;
        Alignment alignment;
        const char* popup;
        int condition_country; // a country that must be at war first (0 for none)
        Alignment condition_alignment;
    };
    const Entry entries[] = {
        {"Italy enters the war", Date(1940, 6, 10), C::italy, A::axis,
         "Italy declares war on France and the United Kingdom.", 0, A::neutral},
        {"Greece is attacked", Date(1940, 10, 28), C::greece, A::allied,
         "Italy invades Greece: the Greeks join the Allies.", C::italy, A::axis},
        {"Yugoslavia resists", Date(1941, 4, 6), C::yugoslavia, A::allied,
         "Yugoslavia refuses the Axis and is drawn into the war.", C::italy, A::axis},
        {"Barbarossa", Date(1941, 6, 22), C::ussr, A::allied, "Germany invades the Soviet Union.", 0, A::neutral},
        {"Romania marches east", Date(1941, 6, 22), C::romania, A::axis, "Romania joins the war on the Axis side.",
         C::ussr, A::allied},
        {"Finland's war of continuation", Date(1941, 6, 26), C::finland, A::axis,
         "Finland takes up arms against the Soviet Union.", C::ussr, A::allied},
        {"Hungary joins the crusade", Date(1941, 6, 27), C::hungary, A::axis,
         "Hungary declares war on the Soviet Union.", C::ussr, A::allied},
        {"Pearl Harbor", Date(1941, 12, 8), C::usa, A::allied, "Pearl Harbor: the United States enter the war.", 0,
         A::neutral},
        {"Bulgaria declares war", Date(1941, 12, 13), C::bulgaria, A::axis,
         "Bulgaria declares war on the United Kingdom and the United States.", C::usa, A::allied},
    };
    for (const Entry& e : entries) {
        // A fresh list is needed for each row because it is moved into the event below. With
        // condition_country 0 it stays empty and condition_alignment is not used, as in the rows
        // for Italy, the Soviet Union and the United States.
        LinkedList<std::shared_ptr<Stored>> conditions;
        if (e.condition_country != 0) conditions.extend(leaning(e.condition_country, e.condition_alignment, 100));
        auto entry = event<WarEntryEvent>(e.name, e.popup, 100, T::until_fired, link_to(), std::move(conditions));
        entry->date = e.date;
        entry->country_id = e.country_id;
        entry->alignment = e.alignment;
        campaign.war_entry_event_list.extend(entry);
    }
}

// The neutral countries drift towards a side before they enter the war, and the player's answers push some.
void activations(Campaign& campaign)
{
    // The decision number must match an id in the table of decisions(): 1 is the alliance with
    // Spain, 2 the bases for destroyers, 3 the revolt in Iraq. The three rows that name a decision
    // carry the same date as the decision itself, so a change of date or id has to be made in both
    // tables.
    struct Push {
        const char* name;
        Date date;
        int country_id, min, max;
        Alignment alignment;
        int decision; // the decision whose yes starts it (0 for none)
        const char* popup;
    };
    const Push pushes[] = {
        {"Greece turns to Britain", Date(1940, 10, 1), C::greece, 30, 40, A::allied, 0, ""},
        {"Romania's Iron Guard", Date(1940, 11, 23), C::romania, 40, 50, A::axis, 0,
         "Romania signs the Tripartite Pact."},
        {"Hungary signs the pact", Date(1940, 11, 20), C::hungary, 40, 50, A::axis, 0,
         "Hungary signs the Tripartite Pact."},
        {"Bulgaria signs the pact", Date(1941, 3, 1), C::bulgaria, 50, 60, A::axis, 0,
         "Bulgaria signs the Tripartite Pact."},
        {"The Belgrade coup", Date(1941, 3, 27), C::yugoslavia, 40, 50, A::allied, 0,
         "A coup in Belgrade turns Yugoslavia against the Axis."},
        {"Finland looks to Germany", Date(1941, 6, 1), C::finland, 40, 50, A::axis, 0, ""},
        {"Destroyers for bases", Date(1940, 9, 2), C::usa, 10, 15, A::allied, 2,
         "Fifty American destroyers sail for Britain."},
        {"Franco's price", Date(1940, 10, 23), C::spain, 15, 25, A::axis, 1, "Spain edges towards the Axis."},
        {"The Iraqi revolt", Date(1941, 4, 1), C::iraq, 30, 50, A::axis, 3, "Rashid Ali seizes power in Baghdad."},
    };
    for (const Push& p : pushes) {
        // The link ties the push to its decision. Rows with decision 0 hang on no answer and
        // depend on their date.
        auto change = event<Activation3Event>(p.name, p.popup, 100, T::until_fired, link_to(p.decision));
        change->date = p.date;
        change->activation = push(p.min, p.max, p.alignment);
        change->country_id = p.country_id;
        campaign.activation_3_event_list.extend(change);
    }
    // The fall of France shakes the United States.
    auto shock = event<Activation3Event>("The fall of France", "", 100, T::until_fired);
    auto fallen = leaning(C::france, A::allied, 100);
    // The flag turns the condition from "France is at war on the Allied side" into "France has
    // fallen". Without it the push could come while France is still fighting.
    fallen->flag = true;
    shock->list.extend(fallen);
    shock->date = Date(1940, 5, 1);
    shock->activation = push(10, 20, A::allied);
    shock->country_id = C::usa;
    campaign.activation_3_event_list.extend(shock);
}

// Builds the questions put to a country. Each event carries its text twice over: the question for
// a player, and a separate message for when the computer answers yes in the player's place.
void decisions(Campaign& campaign)
{
    struct Decision {
        int id;
        const char* name;
        Date date;
        int country_id, ai_response;
        const char* question;
        const char* computer_yes;
    };
    const Decision asked[] = {
        {1, "An alliance with Spain", Date(1940, 10, 23), C::germany, 50,
         "Franco will join the war in exchange for Gibraltar and French North Africa.%NOffer him the alliance?",
         "Germany courts Franco."},
        {2, "Bases for destroyers", Date(1940, 9, 2), C::uk, 80,
         "The United States offer fifty old destroyers for bases in the Atlantic.%NAccept the bargain?",
         "Britain trades bases for American destroyers."},
        {3, "The revolt in Iraq", Date(1941, 4, 1), C::germany, 50,
         "Rashid Ali asks for German aircraft to hold Baghdad against the British.%NSend them?",
         "German aircraft land in Iraq."},
    };
    for (const Decision& d : asked) {
        auto decision = event<DecisionEvent>(d.name, d.question, 100, T::until_fired);
        decision->ai_response_popup = d.computer_yes;
        decision->date = d.date;
        decision->display_first = true;
        decision->country_id = d.country_id;
        decision->ai_response = d.ai_response;
        // This is the number that the pushes in activations() refer to through link_to. It has to
        // stay unique among the decisions, or one answer would stand for two questions.
        decision->decision = d.id;
        // Any place will do: no side needs to be anywhere.
        decision->list.extend(units_near(MapPosition(0, 0), 0, 0, A::neutral, 0));
        campaign.decision_event_list.extend(decision);
    }
}

void popups(Campaign& campaign, const Places& at)
{
    struct Popup {
        Date date;
        int country_id;
        const char* text;
    };
    const Popup told[] = {
        {Date(1939, 10, 15), C::germany, "The Phoney War: the West waits behind the Maginot Line."},
        {Date(1940, 5, 10), C::germany, "Germany turns west: the Low Countries and France are next."},
        {Date(1940, 8, 15), C::uk, "The Battle of Britain rages over southern England."},
        {Date(1941, 3, 11), C::usa, "Lend-Lease: the United States become the arsenal of democracy."},
    };
    for (const Popup& p : told) {
        // The text serves as both the event's name and its message, so editing a row changes both.
        auto popup = event<PopupEvent>(p.text, p.text, 100, T::until_fired);
        popup->date = p.date;
        popup->display_first = true;
        popup->country_id = p.country_id;
        // Zero units within distance zero is a condition that holds wherever the armies stand, so
        // Berlin is only a placeholder position here and the date decides.
        popup->list.extend(units_near(at("Berlin"), 0, 0, A::neutral, 0));
        campaign.popup_event_list.extend(popup);
    }
}

// Two kinds of transfer are built here. An annexation names just the two countries, country_id
// giving and transfer_id receiving, while the Vienna Award also carries a list of tiles and goes
// to the territory list, since Romania gives up only part of its land.
void annexations(Campaign& campaign, const Places& at)
{
    auto baltic = event<AnnexationEvent>("The Baltic States annexed", "The Soviet Union annexes the Baltic States.",
                                         100, T::until_fired);
    baltic->date = Date(1940, 6, 15);
    baltic->country_id = C::baltic_states;
    baltic->transfer_id = C::ussr;
    campaign.annexation_event_list.extend(baltic);

    // Operation Fork: British troops land in Reykjavik unopposed, and Iceland is out of the war for good.
    auto iceland =
        event<AnnexationEvent>("The British occupy Iceland", "British troops land in Reykjavik.", 100, T::until_fired);
    iceland->date = Date(1940, 5, 10);
    iceland->country_id = C::iceland;
    iceland->transfer_id = C::uk;
    campaign.annexation_event_list.extend(iceland);

    auto vienna = event<TerritoryEvent>("The Second Vienna Award", "Romania cedes northern Transylvania to Hungary.",
                                        100, T::until_fired, link_to(), at.list({"Cluj"}));
    vienna->date = Date(1940, 8, 30);
    vienna->country_id = C::romania;
    vienna->transfer_id = C::hungary;
    campaign.territory_event_list.extend(vienna);
}

// The south of France (east of Bordeaux, from Lyon's row down, Corsica with it) and the French colonies of
// Algeria, Tunisia and Syria: what Vichy France keeps. Lyon first, so that it becomes Vichy's capital.
LinkedList<std::shared_ptr<Stored>> vichy_zone(const SampleMap& map, const Places& at)
{
    // Both towns serve as boundary marks, so moving either of them on the map moves the border of
    // the zone as well.
    const MapPosition lyon = at("Lyon"), bordeaux = at("Bordeaux");
    LinkedList<std::shared_ptr<Stored>> tiles = at.list({"Lyon"});
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            const char owner = map.at(map.owners, x, y);
            // Rows count downwards, so y >= lyon.y means Lyon's row and everything south of it,
            // while the test on x leaves out Bordeaux's own column. If Lyon were at (50, 33) and
            // Bordeaux at (45, 34), the French tile (46, 33) would join the zone, but (45, 35) and
            // (60, 32) would not.
            const bool south = owner == 'F' && y >= lyon.y && x > bordeaux.x;
            const bool colony = owner == 'b' || owner == 'X' || owner == 'W'; // Algeria, Tunisia, Syria
            // The colonies count wherever they lie. Lyon already heads the list, so the scan
            // passes over it; otherwise the tile would be listed twice.
            if ((south || colony) && !(x == lyon.x && y == lyon.y)) tiles.extend(std::make_shared<MapPosition>(x, y));
        }
    return tiles;
}

// Builds three kinds of event: the armistice that hands a listed zone to Vichy France, the terms
// signed by smaller countries, and the escape of units to Britain. The country table of the
// campaign must be filled before this runs.
void surrenders(Campaign& campaign, const SampleMap& map, const Places& at)
{
    // France beaten by the Axis signs the armistice: the south and the colonies go to Vichy France, which
    // stays out of the war, and France's own treasury is gone with them.
    auto vichy = event<Surrender1Event>("Vichy France", "France signs the armistice: the Vichy regime rules the south.",
                                        100, T::until_fired, link_to(), vichy_zone(map, at));
    vichy->country_id = C::france;
    vichy->transfer_id = C::vichy_france;
    vichy->surrendered_to = A::axis;
    campaign.surrender_1_event_list.extend(vichy);

    // The small countries that sign terms once the conqueror's armies stand at the gates of a town (the capital
    // as a rule), whether or not they storm it: beaten, they do not hold out for years with their capital
    // besieged. France signs its armistice when Paris falls, as the rules make every other country fall.
    struct Fall {
        // The last two fields have defaults, so most rows stop after the popup and get two units
        // of the conqueror's own. Norway asks for one unit. Greece repeats the 2 only because
        // whole_side comes after it and the values are matched by position.
        const char* name;
        Date date;
        int country_id, conqueror;
        const char* gates;
        const char* popup;
        int units = 2;
        // Whose units at the gates count: the conqueror's own, or any of its side's (Greece, invaded by Italy
        // and conquered with Germany).
        bool whole_side = false;
    };
    const Fall falls[] = {
        {"Poland falls", Date(1939, 9, 25), C::poland, C::germany, "Warsaw", "Warsaw capitulates: Poland is overrun."},
        {"Denmark is occupied", Date(1940, 4, 9), C::denmark, C::germany, "Copenhagen",
         "Denmark accepts the German occupation."},
        {"The Netherlands capitulate", Date(1940, 5, 14), C::netherlands, C::germany, "Amsterdam",
         "Rotterdam is bombed: the Netherlands capitulate."},
        {"Belgium capitulates", Date(1940, 5, 28), C::benelux, C::germany, "Brussels",
         "King Leopold orders the Belgian army to lay down its arms."},
        {"Norway capitulates", Date(1940, 6, 10), C::norway, C::germany, "Oslo",
         "The Norwegian army capitulates; the King carries on the fight from London.", 1},
        {"Yugoslavia falls", Date(1941, 4, 10), C::yugoslavia, C::germany, "Belgrade", "Yugoslavia capitulates."},
        {"Greece falls", Date(1941, 4, 20), C::greece, C::germany, "Athens", "Athens falls: Greece is occupied.", 2,
         true},
        {"Iran is occupied", Date(1941, 8, 25), C::iran, C::ussr, "Tabriz",
         "Iran accepts the Soviet and British occupation: the Persian corridor is open."},
    };
    for (const Fall& f : falls) {
        // The conqueror's alignment is read from the campaign while the event is being built, so
        // it must be in place by then.
        const Alignment side = campaign.country_array.item(f.conqueror)->alignment;
        auto fall = event<Surrender2Event>(f.name, f.popup, 100, T::until_fired);
        // Counts units within two tiles of the town. For Poland that means two German units near
        // Warsaw; for Greece the country is given as C::none, so units of Germany's partners near
        // Athens count as well.
        fall->list.extend(units_near(at(f.gates), 2, f.units, side, f.whole_side ? C::none : f.conqueror));
        fall->date = f.date;
        fall->country_id = f.country_id;
        fall->transfer_id = f.conqueror;
        campaign.surrender_2_event_list.extend(fall);
    }
    // Ships escape to Britain, and the Polish army in part.
    struct Escape {
        // Shares of the units that change hands, in percent. The land share is 0 in all three
        // rows; the naval share is 100 for Poland and Greece but 40 for France, whose fleet
        // divides.
        const char* name;
        int country_id, land, naval;
    };
    const Escape escapes[] = {{"The Polish navy sails for Britain", C::poland, 0, 100},
                              {"The French fleet divides", C::france, 0, 40},
                              {"The Greek fleet escapes", C::greece, 0, 100}};
    for (const Escape& e : escapes) {
        auto escape = event<FreeUnitEvent>(e.name, "", 100, T::until_fired);
        escape->country_id = e.country_id;
        escape->transfer_id = C::uk;
        escape->land_percentage = e.land;
        escape->naval_percentage = e.naval;
        campaign.free_unit_event_list.extend(escape);
    }
}

// Builds the repeating supply routes between two countries. The ports are given by name and looked
// up on the map, so a renamed town must be renamed here too.
void convoys(Campaign& campaign, const Places& at)
{
    struct Route {
        const char* name;
        int source, destination;
        const char* from;
        const char* to;
        int source_activation, percentage, max_percentage;
        std::vector<int> seasons; // spring, summer, fall, winter
        std::vector<std::string> waypoints;
        const char* popup;
    };
    const Route routes[] = {
        {"Canada to Britain", C::canada, C::uk, "Halifax", "Liverpool", 100, 50, 100, {100, 100, 90, 70}, {}, ""},
        {"Lend-Lease to Britain",
         C::usa,
         C::uk,
         "New York",
         "Liverpool",
         30,
         20,
         60,
         {100, 100, 90, 70},
         {},
         "The first Lend-Lease convoy sails for Britain."},
        {"The Arctic convoys",
         C::usa,
         C::ussr,
         "Boston",
         "Murmansk",
         100,
         20,
         50,
         {80, 100, 60, 20},
         {},
         "The first Arctic convoy reaches Murmansk."},
    };
    for (const Route& r : routes) {
        // The source activation takes the place where most other events pass a fixed 100. The
        // Lend-Lease route to Britain sets it to 30, the other two routes to 100.
        auto convoy = event<ConvoyEvent>(r.name, r.popup, r.source_activation, T::repeating);
        // Waypoints keep the order of the row. All three routes leave them empty, so their lists
        // stay empty.
        for (const std::string& w : r.waypoints) convoy->list.extend(at.shared(w));
        convoy->source_position = at.shared(r.from);
        convoy->destination_position = at.shared(r.to);
        convoy->season_decrease_array = Array<int32_t>(1, 4);
        // The stored array counts seasons from 1 to 4 while the vector counts from 0, hence the
        // shift by one: for Canada, season 4 takes seasons[3], which is 70. A row needs all four
        // values, since the vector is indexed without a bounds check.
        for (int season = 1; season <= 4; ++season)
            convoy->season_decrease_array.put(r.seasons[size_t(season - 1)], season);
        convoy->country_id = r.source;
        convoy->transfer_id = r.destination;
        convoy->transfer_id_trigger = 100;
        convoy->percentage = r.percentage;
        convoy->max_percentage = r.max_percentage;
        campaign.convoy_event_list.extend(convoy);
    }
}

void partisans(Campaign& campaign, const Places& at)
{
    // The tiles are names of towns on the map, and the trigger differs from row to row, from 10
    // for Poland, Greece and France to 25 for Yugoslavia. Only the Yugoslav and Soviet rows set
    // add_unit.
    struct Rising {
        const char* name;
        int country_id, flag, trigger;
        std::vector<std::string> tiles;
        bool add_unit;
    };
    const Rising risings[] = {
        {"The Home Army", C::poland, 2, 10, {"Warsaw", "Krakow"}, false},
        {"Tito's partisans", C::yugoslavia, 2, 25, {"Sarajevo", "Belgrade"}, true},
        {"The Greek resistance", C::greece, 2, 10, {"Athens"}, false},
        {"Soviet partisans", C::ussr, 1, 20, {"Minsk", "Smolensk", "Kiev"}, true},
        {"The Maquis", C::france, 2, 10, {"Lyon", "Marseille"}, false},
    };
    for (const Rising& r : risings) {
        // The message is put together from the name, giving "The Maquis rise behind the lines.",
        // so names should read well as a plural subject. These events repeat, unlike the
        // surrenders, which fire once.
        auto rising = event<PartisanEvent>(r.name, std::string(r.name) + " rise behind the lines.", r.trigger,
                                           T::repeating, link_to(), at.list(r.tiles));
        rising->country_id = r.country_id;
        rising->partisan_flag = r.flag;
        rising->add_unit = r.add_unit;
        rising->range = 3;
        campaign.partisan_event_list.extend(rising);
    }
}

// Each side has an aim it can reach in a good war. The Axis wins by knocking out France and one of Britain or
// the Soviet Union (Paris with London, or Paris with Moscow), or by still holding Paris, Berlin and Rome when
// the war ends with 1945: the Allies have not freed Europe. The Allies win by taking Berlin. A war that
// ends with neither aim met is a stalemate.
void victories(Campaign& campaign, const Places& at)
{
    // The alignment is the side that wins, the held places are the towns it needs, and the date
    // belongs to the single aim. Towns in one row go together, while separate rows are
    // alternatives: that is why Paris with London and Paris with Moscow are two rows.
    struct Aim {
        const char* name;
        Alignment alignment;
        Date date;
        std::vector<std::string> held;
        const char* popup;
    };
    // The last row takes its date from the campaign, so end_date must be set beforehand. The value
    // is copied, and a later change of the end date would not move this aim.
    const Aim aims[] = {
        {"Axis victory in the west",
         A::axis,
         Date(1940, 7, 1),
         {"Paris", "London"},
         "France is beaten and London has fallen: the Axis has won the war."},
        {"Axis victory in the east",
         A::axis,
         Date(1941, 7, 1),
         {"Paris", "Moscow"},
         "France is beaten and Moscow has fallen: the Axis has won the war."},
        {"Allied victory", A::allied, Date(1942, 1, 1), {"Berlin"}, "Berlin has fallen: the Allies have won."},
        {"Axis victory at the end",
         A::axis,
         campaign.end_date,
         {"Paris", "Berlin", "Rome"},
         "The Allies could not free Europe: the Axis has won the war."},
    };
    for (const Aim& aim : aims) {
        auto victory = event<VictoryEvent>(aim.name, aim.popup, 100, T::until_fired, link_to(), at.list(aim.held));
        victory->date = aim.date;
        victory->alignment = aim.alignment;
        campaign.victory_event_list.extend(victory);
    }
}

} // namespace

// Entry point for the whole history. It appends and does not clear, so a second call on the same
// campaign would add every event again.
void add_campaign_history(Campaign& campaign, const SampleMap& map)
{
    const Places at(map);
    // Each helper writes to lists of its own and reads none that another fills, so the order of
    // these calls does not change what the lists contain. The order of rows inside a table does
    // set the order within its list.
    war_entries(campaign);
    activations(campaign);
    decisions(campaign);
    popups(campaign, at);
    annexations(campaign, at);
    surrenders(campaign, map, at);
    convoys(campaign, at);
    partisans(campaign, at);
    victories(campaign, at);
    add_computer_lists(campaign, at);
}

} // namespace qvk::sample
