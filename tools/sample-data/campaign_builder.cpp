/*
 * Turns the sample data (map marks, rule tables and countries) into a finished Campaign, and makes
 * the template lists of units, resources, tiles and links. Control runs through build_campaign:
 * the countries come first, then the sized map layers and their tiles, then units, weather and the
 * rule tables, with add_campaign_history last. The template functions go through the same small
 * helpers (make_unit, feature, resource), so pictures, side bits and type ids agree with those on
 * the map. Rule rows are read by position, so their order matters, and many row lengths are
 * checked, with std::runtime_error on a mismatch. No state is kept between calls except constant
 * tables.
 */
#include "campaign_builder.h"

#include "art.h"
#include "campaign_history.h"

#include "model/air_fleet.h"
#include "model/campaign_map_layers.h"
#include "model/carrier.h"
#include "model/engineers.h"
#include "model/fortification.h"
#include "model/hq.h"
#include "model/land_unit.h"
#include "model/map_text.h"
#include "model/paratroops.h"
#include "model/sub.h"
#include "model/transport.h"
#include "model/unit_classes.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/terrain_ids.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

#include <map>
#include <set>
#include <stdexcept>

namespace qvk::sample {

namespace {

using Ids = CountryIdConstants;
using Units = UnitIdConstants;
// The upper bound, itself included, of the arrays indexed by unit type; they start at 0.
constexpr int last_type = Units::highest_id;
// The last research area: the arrays run from 0 to 17, so [research] has to supply eighteen rows.
constexpr int last_area = 17;

// The row of pictures and templates of a country: a major's own, the Allied (and neutral) minors', the Axis minors'.
int nation_set(const CountryInfo& country)
{
    // An id outside the major range is sorted by alignment alone, so whatever is not Axis lands in
    // row 7.
    if (country.id >= Ids::first_major && country.id <= Ids::last_major) return country.id;
    return country.alignment == PoliticalAlignmentConstants::axis ? 8 : 7;
}

// Both bounds are included: filled(1, 20, 0) has twenty entries, 1 to 20, and filled(0, 17, 0) has
// eighteen. Note that put takes the value before the index.
template <class T>
Array<T> filled(int lower, int upper, T value)
{
    Array<T> a(lower, upper);
    for (int i = lower; i <= upper; ++i) a.put(value, i);
    return a;
}

std::shared_ptr<MapPosition> position(int x, int y) { return std::make_shared<MapPosition>(x, y); }

// Copies the rule values by position, so the order of the numbers in the unit's rule row is the
// order of the fields here. Each call makes a new struct; a unit and its country therefore never
// share one, and changing one leaves the other alone.
std::shared_ptr<CombatTargetStruct> combat_values(const UnitTypeInfo& u)
{
    auto v = std::make_shared<CombatTargetStruct>();
    const auto& c = u.combat;
    v->tt = c[0];
    v->sl = c[1];
    v->sn = c[2];
    v->ap = c[3];
    v->sr = c[4];
    v->srk = c[5];
    v->opr = c[6];
    v->de = c[7];
    v->dm = c[8];
    v->spla = c[9];
    v->spld = c[10];
    v->spna = c[11];
    v->spnd = c[12];
    v->sa = u.attack[0];
    v->ta = u.attack[1];
    v->aa = u.attack[2];
    v->ba = u.attack[3];
    v->na = u.attack[4];
    v->ca = u.attack[5];
    v->ua = u.attack[6];
    v->ra = u.attack[7];
    v->sd = u.defence[0];
    v->td = u.defence[1];
    v->ad = u.defence[2];
    v->bd = u.defence[3];
    v->nd = u.defence[4];
    v->cd = u.defence[5];
    v->ud = u.defence[6];
    // The summaries: the best attack and the mean defence.
    v->o = *std::max_element(u.attack.begin(), u.attack.end());
    // The mean is taken over the whole array, zeros included, so a type with one strong defence
    // and otherwise zeros still shows a low figure.
    float sum = 0;
    for (float d : u.defence) sum += d;
    v->d = sum / static_cast<float>(u.defence.size());
    return v;
}

// A complete unit of the type: the country's template values, full strength and supply.
std::shared_ptr<Unit> make_unit(const SampleData& data, int type, const CountryInfo& country, const std::string& name)
{
    // The type is used as a position, so rules.units has to stand in id order with no gaps.
    // make_country goes by u.id instead and would not notice a wrong order.
    const UnitTypeInfo& info = data.rules.units[static_cast<size_t>(type)];
    std::shared_ptr<Unit> unit = new_unit_of_type(type);
    // The row comes from the country, the column from the kind of unit. unit_templates replaces
    // this number afterwards, because there the slot, not the type, decides the picture.
    unit->index = unit_picture(nation_set(country), unit_kind_slot(type));
    unit->name = name;
    unit->country_id = country.id;
    // A minor's units take orders from the major power that leads it.
    unit->control_id = country.id <= Ids::last_major ? country.id : country.parent;
    unit->edge_id = country.mirrored ? EdgeSet::faces_west : EdgeSet::faces_east;
    unit->strength = 10;
    // Entries 3 and 5 are the same numbers that combat_values stores as ap and srk, so the unit
    // starts with its full action points and strikes.
    unit->action_points = info.combat[3];
    unit->strikes = info.combat[5];
    unit->supply = 10;
    unit->cost = info.cost;
    unit->morale = 10.0f;
    unit->combat_target_info = combat_values(info);
    // The cast gives null for a unit that is not a LandUnit, hence the test of land before it is
    // used.
    if (auto* land = dynamic_cast<LandUnit*>(unit.get()); land && type == Units::hq)
        land->hq_rating = country.id <= Ids::last_major ? 5 : 3;
    return unit;
}

// Who holds a country's land at the start: its occupier when it is annexed, the major power that leads it
// when it is a minor at war (as its land passes to that power when it joins the war in play), else itself.
int land_controller(const CountryInfo& country)
{
    // Annexation is tested first and wins over the leading power: a minor with controller 3 and
    // parent 2 gives 3. Without an occupier, the same minor gives 2 when at war and its own id
    // otherwise. This differs from make_unit, where a minor's units answer to the parent whether
    // it is at war or not.
    if (country.controller != country.id) return country.controller;
    const bool minor = country.id > Ids::last_major && country.id != Ids::neutral;
    return minor && country.activation == Country::at_war ? country.parent : country.id;
}

// Builds one country with its own build, research, diplomacy and combat tables. The capitals and
// industrial centres are not set here: build_campaign adds them while it reads the map, so the
// country must already be in country_array by then. A rule row of the wrong length throws and ends
// the whole build.
std::shared_ptr<Country> make_country(const SampleData& data, const CountryInfo& info)
{
    auto c = std::make_shared<Country>();
    const bool major = info.id >= Ids::first_major && info.id <= Ids::last_major;
    c->id = info.id;
    c->alignment = info.alignment;
    c->parent_id = info.parent;
    c->allied_parent_id = info.allied_parent;
    c->axis_parent_id = info.axis_parent;
    // A country is annexed exactly when its controller is not itself; occupier_id stays 0
    // otherwise.
    c->annexed = info.controller != info.id;
    c->occupier_id = c->annexed ? info.controller : 0;
    c->activation = info.activation;
    c->prepared_for_war = info.activation == Country::at_war;
    c->mirrored_units = info.mirrored;
    c->set_mpp(info.mpp);
    c->industrial_modifier = info.industry;
    c->max_occupational_efficiency = 50;
    c->build_penalty = 10;
    c->fortification_delay = 14;
    c->paratroops_supply = 5;
    c->max_hq_attachments = major ? 4 : 2;
    c->max_hq_attachment_range = major ? 3 : 2;

    c->losses = std::make_shared<LossesStruct>();
    // One counter for each unit type, all starting at zero.
    c->losses->unit_losses_array = filled(0, last_type, 0);

    auto build = std::make_shared<UnitBuildStruct>();
    build->limit_array = Array<int>(0, last_type);
    build->cost_array = Array<int>(0, last_type);
    build->delay_array = Array<int>(0, last_type);
    build->name_array = Array<SortedTwoWayList<std::string>>(0, last_type);
    for (const auto& u : data.rules.units) {
        // Minor countries raise their own few units; the majors build to the full limits.
        build->limit_array.put(major ? u.limit : std::min(u.limit, 2), u.id);
        build->cost_array.put(u.cost, u.id);
        build->delay_array.put(u.delay, u.id);
        // Headquarters get no ordinals here, since their names come with a rating from hq_list
        // below.
        if (u.id == Units::hq) continue;
        // Ordinals alone: a unit is shown by its name followed by its kind ("11th Corps").
        for (int n = 1; n <= std::max(12, u.limit); ++n) {
            static const char* suffix[] = {"th", "st", "nd", "rd"};
            // Numbers start at 11 and there are at least twelve of them, so a type with a limit of
            // 5 still gets "11th" to "22nd", and one with a limit of 20 runs to "30th". The
            // minors' lower limit does not shorten the list.
            int number = 10 + n;
            // The last digit picks the suffix when it is below 4 and the tens digit is not 1;
            // otherwise entry 0, "th", is used. So 21 gives "21st" and 22 "22nd", while 11 and 12
            // give "th" because of the tens digit, and 24 because its last digit is too high.
            build->name_array.item(u.id).extend(std::to_string(number) +
                                                suffix[number % 10 < 4 && (number / 10) % 10 != 1 ? number % 10 : 0]);
        }
    }
    // The ordinal is the rating less two: a major gets "1st Army Group" with rating 3 up to "5th
    // Army Group" with rating 7, a minor just the first two.
    for (int rating = 3; rating <= (major ? 7 : 4); ++rating) {
        auto hq = std::make_shared<HqStruct>();
        hq->make_hq_struct(std::to_string(rating - 2) +
                               (rating == 3   ? "st"
                                : rating == 4 ? "nd"
                                : rating == 5 ? "rd"
                                              : "th") +
                               " Army Group",
                           rating);
        build->hq_list.extend(hq);
    }
    c->unit_build_info = build;

    auto research = std::make_shared<Research>();
    research->cost_array = Array<int>(0, last_area);
    research->level_array = filled(0, last_area, 0);
    research->max_level_array = Array<int>(0, last_area);
    research->chit_array = filled(0, last_area, 0);
    research->max_chits_array = Array<int>(0, last_area);
    research->combat_target_values_increment_array = Array<float>(0, last_area);
    research->increment_array = Array<int>(0, last_area);
    research->progression_array = Array<int>(0, last_area);
    for (int area = 0; area <= last_area; ++area) {
        // The six columns are cost, highest level, most chits, the combat value increment (the one
        // real number), the increment and the progression. A value that is not a number makes
        // std::stoi or std::stof throw.
        const auto& row = data.rules.row("research", static_cast<size_t>(area));
        if (row.size() != 6) throw std::runtime_error("rules: a [research] row needs six values");
        research->cost_array.put(std::stoi(row[0]), area);
        research->max_level_array.put(std::stoi(row[1]), area);
        research->max_chits_array.put(std::stoi(row[2]), area);
        research->combat_target_values_increment_array.put(std::stof(row[3]), area);
        research->increment_array.put(std::stoi(row[4]), area);
        research->progression_array.put(std::stoi(row[5]), area);
    }
    // Entries 1 to 18 price the level slots of unit types 1 to 18; entries 19 to 26 the levels of the eight
    // resource types (port first).
    const std::vector<int> slots = data.rules.integers("upgrades", 0);
    // The second row has one price for each resource type in id order, so its length must follow
    // highest_id when a type is added.
    const std::vector<int> resource_levels = data.rules.integers("upgrades", 1);
    if (slots.size() != 3) throw std::runtime_error("rules: the first [upgrades] row needs three percents");
    if (resource_levels.size() != ResourceIdConstants::highest_id + 1)
        throw std::runtime_error("rules: the second [upgrades] row needs a cost for each of the eight resource types");
    // The list is addressed by position, so the eighteen unit entries have to go in before the
    // resource entries. The inner arrays start at 1, one place for each of the three level slots.
    for (int type = 1; type <= UnitIdConstants::sub; ++type)
        research->upgrade_list.extend(Array<int>(1, {slots[0], slots[1], slots[2]}));
    // A resource has one price, repeated in all three slots so that its entries have the same
    // shape as those of the units.
    for (int cost : resource_levels) research->upgrade_list.extend(Array<int>(1, {cost, cost, cost}));
    research->upgradeable_minors = !major;
    auto r = data.rules.integers("research_rules");
    if (r.size() != 7) throw std::runtime_error("rules: [research_rules] needs seven values");
    // A minor may spend nothing on research; its upgradeable_minors flag is set just above.
    research->max_mpp = major ? r[0] : 0;
    // The addresses stand in the order of the [research_rules] values after the first: r[1] goes
    // to initial_dive and r[6] to relative_cost. Moving a line here changes which number a field
    // gets, with no error to show it.
    int* research_fields[6] = {&research->initial_dive,          &research->raid_multiplier,
                               &research->initial_bombardment,   &research->artillery_accuracy_loss,
                               &research->rockets_accuracy_loss, &research->relative_cost};
    for (size_t i = 0; i < 6; ++i) *research_fields[i] = r[i + 1];
    c->research = research;

    auto diplomacy = std::make_shared<Diplomacy>();
    // Indexed by the id of the other country, hence the bound of highest_id rather than the number
    // of majors.
    diplomacy->chit_array = filled(0, Ids::highest_id, 0);
    auto d = data.rules.integers("diplomacy");
    if (d.size() != 11) throw std::runtime_error("rules: [diplomacy] needs eleven values");
    diplomacy->max_chits = major ? d[0] : 0;
    // Works like the research fields: d[0] is the chit limit, and d[1] to d[10] fill these ten in
    // the order written.
    int* diplomacy_fields[10] = {&diplomacy->minor_friendly_cost, &diplomacy->minor_enemy_cost,
                                 &diplomacy->major_friendly_cost, &diplomacy->major_enemy_cost,
                                 &diplomacy->influence,           &diplomacy->effect_min,
                                 &diplomacy->effect_max,          &diplomacy->bonus,
                                 &diplomacy->bonus_min,           &diplomacy->bonus_max};
    for (size_t i = 0; i < 10; ++i) *diplomacy_fields[i] = d[i + 1];
    c->diplomacy = diplomacy;

    // The country holds its own set of values for each type, apart from the ones its units carry.
    c->combat_target_info = Array<std::shared_ptr<CombatTargetStruct>>(0, last_type);
    for (const auto& u : data.rules.units) c->combat_target_info.put(combat_values(u), u.id);
    return c;
}

// A mark that is not listed, such as that of open ground, gives -1, and build_campaign then lays
// no feature. The letters belong to the terrain layer alone: 'F' is forest and 'M' mountain here,
// but fortress and mine in resource_id.
int terrain_id(char mark)
{
    switch (mark) {
    case 'F': return TerrainIdConstants::forest;
    case 'S': return TerrainIdConstants::marsh;
    case 'c': return TerrainIdConstants::field;
    case 'b': return TerrainIdConstants::bocage;
    case 'h': return TerrainIdConstants::hill;
    case 'M': return TerrainIdConstants::mountain;
    case 'o': return TerrainIdConstants::oasis;
    case 'D': return TerrainIdConstants::desert;
    case 'q': return TerrainIdConstants::depression;
    default: return -1;
    }
}

// No letter stands for a fortification, so the map text cannot place one; the fortification
// templates come from resource_templates.
int resource_id(char mark)
{
    using R = ResourceIdConstants;
    switch (mark) {
    case 'P': return R::port;
    case 'O': return R::oil;
    case 'M': return R::mine;
    case 'v': return R::village;
    case 'C': return R::city;
    case 'K': return R::capital;
    case 'F': return R::fortress;
    default: return -1;
    }
}

// The movement cost of entering a tile with the feature; [movement_costs] is clear, the nine features,
// road, rail, river (the rest of the list holds the campaign's other movement costs).
int movement_cost(const RuleTables& rules, int column)
{
    // For the nine features the column equals the terrain id; 10 is road, 11 rail and 12 river.
    // The check covers columns 0 to 12 only, so a higher column must not be passed.
    auto costs = rules.integers("movement_costs");
    if (costs.size() < 13) throw std::runtime_error("rules: [movement_costs] needs at least thirteen values");
    return costs[static_cast<size_t>(column)];
}

// Shared by terrain, rivers, roads and rails. Here index is the picture and edge_id the bits of
// the sides it touches, 0 for terrain that has no sides.
std::shared_ptr<Terrain> feature(int id, int index, int edge_id, int cost)
{
    auto t = std::make_shared<Terrain>();
    t->type_id = TypeIdConstants::land;
    t->id = id;
    t->index = index;
    t->edge_id = edge_id;
    t->movement_cost = cost;
    return t;
}

std::shared_ptr<Resource> resource(const RuleTables& rules, int id, const std::string& name)
{
    auto r = std::make_shared<Resource>();
    // A port gets the same type as the tile under it in build_campaign, so both count as land and
    // water.
    r->type_id = id == ResourceIdConstants::port ? TypeIdConstants::land_and_water : TypeIdConstants::land;
    r->id = id;
    r->index = resource_picture(id);
    r->name = name;
    r->movement_cost = 1;
    // The second number of the [resources] row is the full strength, also stored as max_strength
    // in resource_list. The row is found by id, so the section has to stand in id order; at()
    // throws if the row is too short.
    r->strength = rules.integers("resources", static_cast<size_t>(id)).at(1);
    return r;
}

// The river mark's sides (1 north east, 2 south east, 4 south west, 8 north west) as direction bits.
int river_edges(int mark)
{
    // Side n moves to bit 2n + 1, because the eight directions take one bit each and a river uses
    // just the odd ones. Mark 5 (sides 1 and 4) sets bits 1 and 5, giving 2 + 32 = 34; mark 15
    // gives 170.
    int edges = 0;
    for (int side = 0; side < 4; ++side)
        if (mark & (1 << side)) edges |= 1 << (2 * side + 1);
    return edges;
}

std::shared_ptr<MapText> label(const std::string& text, int size, bool italic)
{
    auto t = std::make_shared<MapText>();
    t->text = text;
    t->font.face_name = "Arial";
    t->font.italic = italic;
    t->font.size = size;
    t->font.weight = 700;
    t->color = ColorReference(200, 220, 255);
    t->background = ColorReference(20, 40, 80);
    t->shade = true;
    t->center_horizontal = true;
    t->vertical = 64;
    t->horizontal = 64;
    return t;
}

} // namespace

const std::array<int, 16>& fortification_masks()
{
    // The order is part of the contract: resource_templates numbers the pictures 8 to 23 along
    // this list, so a mask that is moved or inserted shifts the pictures of those after it.
    static const std::array<int, 16> masks = {0x01, 0x04, 0x10, 0x40, 0x07, 0x1C, 0x70, 0xC1,
                                              0x1F, 0x7C, 0xF1, 0xC7, 0x7F, 0xFD, 0xF7, 0xDF};
    return masks;
}

// Fortress and fortification are matched by id before the general rule, so their picture numbers
// do not depend on where their ids fall.
int resource_picture(int resource_type)
{
    // 1 port, 2 oil, 3 mine, 4 village, 5 city, 6 capital, 7 fortress; fortifications from 8 on.
    return resource_type == ResourceIdConstants::fortress        ? 7
           : resource_type == ResourceIdConstants::fortification ? 8
                                                                 : resource_type + 1;
}

// The order of the steps matters. Tiles look up their countries, resources read the tile just
// placed, the weather neighbours read the filled weather_map, and add_campaign_history receives a
// campaign whose map and countries are complete.
std::shared_ptr<Campaign> build_campaign(const SampleData& data)
{
    const SampleMap& map = data.map;
    const RuleTables& rules = data.rules;
    auto campaign = std::make_shared<Campaign>();
    const int w = map.width, h = map.height;

    campaign->country_array = Array<std::shared_ptr<Country>>(0, Ids::highest_id);
    std::map<char, const CountryInfo*> by_letter;
    for (const auto& info : data.countries) {
        campaign->country_array.put(make_country(data, info), info.id);
        // The pointers lead into data.countries, which stays unchanged during the build. A country
        // marked '-' owns no land on the map; if two share a letter, the later one gets the land.
        if (info.map_letter != '-') by_letter[info.map_letter] = &info;
    }

    // Has to come before the first put below, which writes into these layers by x and y.
    make_empty_map_layers(*campaign, w, h);

    std::map<std::pair<int, int>, std::string> names;
    // Keyed by position, so a resource finds its name by its own tile; a second name for the same
    // tile replaces the first.
    for (const auto& n : map.names) names[{n.x, n.y}] = n.name;

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto tile = std::make_shared<Tile>();
            const bool sea = map.is_sea(x, y);
            const char resource_mark = map.at(map.resources, x, y);
            tile->index = tile_picture(map, x, y);
            tile->movement_cost = 1;
            if (sea) {
                tile->type_id = TypeIdConstants::water;
            } else {
                // at() throws std::out_of_range when a land tile carries an owner letter that no
                // country has, so a wrong mark in the owners layer stops the build here.
                const CountryInfo& owner = *by_letter.at(map.at(map.owners, x, y));
                // Ports are where land and water meet: ships put in there.
                tile->type_id = resource_mark == 'P' ? TypeIdConstants::land_and_water : TypeIdConstants::land;
                // The owner and the holder are kept apart: country_id stays with the country the
                // land belongs to, even when an occupier or leading power has control_id.
                tile->country_id = owner.id;
                tile->control_id = land_controller(owner);
                // Land along all four sides of the diamond: the bits the border pictures look at.
                tile->edge_id = 0xF0000;
            }
            campaign->tile_map.put(tile, x, y);
            // The mark is one digit, so '3' becomes zone 3 and zones beyond 9 cannot be written.
            // This stands before the sea test because sea tiles have weather too.
            campaign->weather_map.put(map.at(map.weather, x, y) - '0', x, y);
            // Whatever terrain, river, road, rail or resource mark stands on a sea tile is ignored
            // from here on.
            if (sea) continue;

            // Each terrain has sixteen looks, and the position picks one, so the same map gives
            // the same pictures each time. For id 2 at x 10, y 4: 30 + 20 = 50, remainder 2,
            // picture 16 + 2 + 1 = 19, within that terrain's range of 17 to 32.
            if (int id = terrain_id(map.at(map.terrain, x, y)); id >= 0)
                campaign->terrain_map.put(
                    feature(id, (id - 1) * 16 + (x * 3 + y * 5) % 16 + 1, 0, movement_cost(rules, id)), x, y);
            if (char r = map.at(map.rivers, x, y); r != '.') {
                // The mark is one hexadecimal digit in lower case: '7' is 7 and 'b' is 11, the
                // sides 1, 2 and 8. It serves as the picture number, while river_edges turns it
                // into direction bits.
                int mark = r <= '9' ? r - '0' : r - 'a' + 10;
                campaign->river_map.put(
                    feature(TerrainIdConstants::river, mark, river_edges(mark), movement_cost(rules, 12)), x, y);
            }
            // The mask of linked neighbours is both the picture and the sides. A lone '+' with no
            // linked neighbour has mask 0, for which there is no template, so no road is laid.
            if (map.at(map.roads, x, y) == '+')
                if (int mask = link_mask(map, map.roads, x, y); mask != 0)
                    campaign->road_map.put(feature(TerrainIdConstants::road, mask, mask, movement_cost(rules, 10)), x,
                                           y);
            if (map.at(map.rails, x, y) == '+')
                if (int mask = link_mask(map, map.rails, x, y); mask != 0)
                    campaign->rail_map.put(feature(TerrainIdConstants::rail, mask, mask, movement_cost(rules, 11)), x,
                                           y);
            if (int id = resource_id(resource_mark); id >= 0) {
                auto it = names.find({x, y});
                campaign->resource_map.put(resource(rules, id, it != names.end() ? it->second : std::string()), x, y);
                // The centres go to the country that owns the land, not to the one that controls
                // it, so an annexed country keeps its own capital in its lists.
                Country& owner = *campaign->country_array.item(campaign->tile_map.item(x, y)->country_id);
                // A capital goes into both lists; cities and mines go into the industrial one
                // alone, and the other resources into neither.
                if (id == ResourceIdConstants::capital) owner.capitals_list.extend(position(x, y));
                if (id == ResourceIdConstants::capital || id == ResourceIdConstants::city ||
                    id == ResourceIdConstants::mine)
                    owner.industrial_centers_list.extend(position(x, y));
            }
        }

    for (const auto& u : map.units) {
        // u.country serves as a position in data.countries here and as a country id in
        // country_array below, so the countries must be listed in id order, starting with id 0.
        const CountryInfo& info = data.countries[static_cast<size_t>(u.country)];
        campaign->unit_map.put(make_unit(data, u.type, info, u.name), u.x, u.y);
        // The units a country fields when it joins the war: its starting units again.
        auto entry = std::make_shared<DataMapEntry>();
        // A second unit is made instead of sharing the one on the map, so losses or moves of that
        // unit cannot change what the country fields later.
        entry->object = make_unit(data, u.type, info, u.name);
        entry->x = u.x;
        entry->y = u.y;
        campaign->country_array.item(u.country)->initial_units_list.extend(entry);
    }

    // Weather zones, with their neighbours found on the map.
    std::vector<std::set<int>> adjacent(rules.weather_zones.size() + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int d = 0; d < 8; ++d) {
                // Filled in by neighbour() for direction d; the result may lie off the map, so it
                // is tested before any layer is read.
                int nx, ny;
                neighbour(x, y, d, nx, ny);
                if (!map.on_map(nx, ny)) continue;
                int a = campaign->weather_map.item(x, y), b = campaign->weather_map.item(nx, ny);
                // Zone 0 counts as no zone, and a zone without a row in the rules has no slot to
                // write to. The set keeps one entry however many tiles the two zones share along
                // their border.
                if (a > 0 && b > 0 && a != b && a < static_cast<int>(adjacent.size()))
                    adjacent[static_cast<size_t>(a)].insert(b);
            }
    for (const auto& z : rules.weather_zones) {
        auto weather = std::make_shared<Weather>();
        weather->name = z.name;
        weather->zone = qvk::Climate(z.climate);
        // Seasons 1 to 4, then the four changes of season: early summer, early fall, early winter, early spring.
        static const int period_season[8] = {0, 1, 2, 3, 0, 2, 3, 0};
        weather->primary_seasonal_array = Array<Array<int>>(1, 8);
        weather->secondary_seasonal_array = Array<Array<int>>(1, 8);
        weather->sea_seasonal_array = Array<Array<int>>(1, 8);
        for (int period = 1; period <= 8; ++period) {
            // Periods 1 to 4 have their own set of chances. The changes of season borrow: periods
            // 5 and 8 use the first set again, 6 the third and 7 the fourth.
            const auto& c = z.chances[static_cast<size_t>(period_season[period - 1])];
            // The ten chances of a season are split three, four and three. The periods count from
            // 1 but the chances within them from 0.
            weather->primary_seasonal_array.put(Array<int>(0, {c[0], c[1], c[2]}), period);
            weather->secondary_seasonal_array.put(Array<int>(0, {c[3], c[4], c[5], c[6]}), period);
            weather->sea_seasonal_array.put(Array<int>(0, {c[7], c[8], c[9]}), period);
        }
        // Looked up by the zone's number, not its place in the list; the set yields the neighbours
        // in rising order.
        for (int other : adjacent[static_cast<size_t>(z.number)]) weather->adjacent_zone_list.extend(other);
        campaign->weather_zone_list.extend(weather);
    }

    campaign->set_date(Date(1939, 9, 1));
    campaign->start_date = Date(1939, 9, 1);
    campaign->end_date = Date(1945, 12, 31);
    // The players are told how many turns are left over the last six pairs of turns.
    campaign->show_countdown = true;
    campaign->countdown_start = 6;
    campaign->name = "Europe 1939";
    campaign->description_text = "September 1939: Germany strikes at Poland; Britain and France stand by their ally.";
    campaign->author = "The qvk sample data";
    // The view opens on Berlin when the map names it, otherwise on the middle tile, so
    // center_position is never left null.
    for (const auto& n : map.names)
        if (n.name == "Berlin") campaign->center_position = position(n.x, n.y);
    if (!campaign->center_position) campaign->center_position = position(w / 2, h / 2);

    auto economy = std::make_shared<Economy>();
    auto e = rules.integers("economy");
    if (e.size() != 10) throw std::runtime_error("rules: [economy] needs ten values");
    // Four switches, where any value but 0 means on, then the turn length, the four season lengths
    // and the normalization period.
    economy->seasonal = e[0] != 0;
    economy->alternate = e[1] != 0;
    economy->collect = e[2] != 0;
    economy->normalized = e[3] != 0;
    economy->turn_length = e[4];
    economy->spring_length = e[5];
    economy->summer_length = e[6];
    economy->fall_length = e[7];
    economy->winter_length = e[8];
    economy->normalization_period = e[9];
    campaign->economy = economy;

    auto morale = std::make_shared<Morale>();
    auto m = rules.integers("morale");
    if (m.size() != 19) throw std::runtime_error("rules: [morale] needs nineteen values");
    // The order of the addresses is the order of the [morale] row: land before naval values, then
    // the operational losses, with the initial morale last.
    int* fields[19] = {&morale->liberation_land_min_bonus,
                       &morale->liberation_land_max_bonus,
                       &morale->liberation_land_min_loss,
                       &morale->liberation_land_max_loss,
                       &morale->surrender_land_min_bonus,
                       &morale->surrender_land_max_bonus,
                       &morale->surrender_land_min_loss,
                       &morale->surrender_land_max_loss,
                       &morale->liberation_naval_min_bonus,
                       &morale->liberation_naval_max_bonus,
                       &morale->liberation_naval_min_loss,
                       &morale->liberation_naval_max_loss,
                       &morale->surrender_naval_min_bonus,
                       &morale->surrender_naval_max_bonus,
                       &morale->surrender_naval_min_loss,
                       &morale->surrender_naval_max_loss,
                       &morale->operational_min_loss,
                       &morale->operational_max_loss,
                       &morale->initial_morale};
    for (size_t i = 0; i < 19; ++i) *fields[i] = m[i];
    campaign->morale = morale;

    // The rows are appended as they stand, so the place in the list is the place in the rules
    // section.
    for (size_t i = 0; i < rules.section("terrain_defence").size(); ++i) {
        auto v = rules.integers("terrain_defence", i);
        if (v.size() != 8) throw std::runtime_error("rules: a [terrain_defence] row needs eight values");
        auto t = std::make_shared<TerrainStruct>();
        t->tdb = v[0];
        t->sdb = v[1];
        t->adb = v[2];
        t->bdb = v[3];
        t->ndb = v[4];
        t->cdb = v[5];
        t->udb = v[6];
        t->me = v[7];
        campaign->terrain_defence_list.extend(t);
    }
    for (size_t i = 0; i < rules.section("resources").size(); ++i) {
        auto v = rules.integers("resources", i);
        auto r = std::make_shared<ResourceStruct>();
        r->value = v.at(0);
        r->max_strength = v.at(1);
        campaign->resource_list.extend(r);
    }
    // The whole row is passed on, including the costs after the thirteen that movement_cost checks
    // for.
    for (int cost : rules.integers("movement_costs")) campaign->movement_cost_list.extend(cost);
    for (float value : rules.reals("combat")) campaign->combat_list.extend(value);
    for (size_t i = 0; i < rules.section("damage").size(); ++i) {
        auto v = rules.integers("damage", i);
        auto d = std::make_shared<DamageStruct>();
        d->trigger = v.at(0);
        d->min_strength_loss = v.at(1);
        d->max_strength_loss = v.at(2);
        campaign->damage_list.extend(d);
    }
    // One entry for each unit type in the order of rules.units, so that a type finds its terms by
    // position.
    for (const auto& u : rules.units) {
        auto r = std::make_shared<ReinforceReformationStruct>();
        r->reformable = u.reformable != 0;
        r->reinforce_cost = u.reinforce_cost;
        r->elite_reinforce_cost = u.elite_reinforce_cost;
        r->min_supply = u.min_supply;
        r->reformation_cost = u.reformation_cost;
        r->reformation_delay = u.reformation_delay;
        campaign->reinforce_reformation_list.extend(r);
    }
    for (auto c : {ColorReference(255, 255, 255), ColorReference(255, 220, 120), ColorReference(200, 220, 255),
                   ColorReference(220, 60, 60)})
        campaign->text_color_list.extend(c);

    // The seas carry their names.
    struct Label {
        const char* text;
        int x, y;
    };
    static const Label labels[] = {{"Atlantic Ocean", 14, 36}, {"North Sea", 52, 16},  {"Mediterranean Sea", 80, 45},
                                   {"Black Sea", 104, 35},     {"Baltic Sea", 78, 16}, {"Caspian Sea", 130, 36},
                                   {"Norwegian Sea", 50, 4}};
    // The coordinates suit one particular map: on a map where the spot is off the edge or on land,
    // the name is left out without an error. on_map is tested first so that is_sea gets a valid
    // position.
    for (const auto& l : labels)
        if (map.on_map(l.x, l.y) && map.is_sea(l.x, l.y)) campaign->text_map.put(label(l.text, 16, true), l.x, l.y);

    // These four arrays count from 1, so their index 0 does not exist.
    campaign->ai_script_stamp_array = filled(1, 20, 0);
    campaign->event_script_stamp_array = filled(1, 20, 0);
    campaign->global_variables_array = filled(1, 10, 0);
    campaign->decision_variables_array = filled(1, 100, 0);

    // A country falls when the other side takes its seat of government (or its government moves, holds out a
    // while, or signs terms); one retaken is liberated. Victory is the victory events' alone.
    campaign->objectives = false;
    campaign->borders = true;
    campaign->show_convoy_map = true;
    campaign->show_war_map = true;
    campaign->research = true;
    campaign->diplomacy = true;
    // A success of diplomacy spends one of the chits that brought it: influence is bought again and again.
    campaign->consumable_diplomacy_chits = true;
    campaign->purchases = true;
    campaign->reinforcement = true;
    campaign->elite_reinforcement = true;
    campaign->upgrades = true;
    campaign->operational_movement_land = true;
    campaign->operational_movement_air = true;
    campaign->rail_operational_movement = true;
    campaign->transports = true;
    campaign->amphibious_transports = true;
    campaign->disbanding = true;
    campaign->rebasing = true;
    campaign->rail_resource_supply = true;
    campaign->axis_turn = true;
    campaign->axis_started = true;
    campaign->min_land_operational_supply = 5;
    campaign->min_land_connection_operational_supply = 5;
    campaign->min_air_operational_supply = 5;
    campaign->min_air_connection_operational_supply = 5;
    // Comes last, since it works on the campaign as filled in above.
    add_campaign_history(*campaign, map);
    return campaign;
}

// One template for each mix of the eight directions, so template n has mask n. Mask 0 is left out,
// as build_campaign lays no link for it. The cost is a plain 1 here, while links on the map take
// theirs from the rules.
GameList<std::shared_ptr<GameObject>> link_templates(int terrain_id)
{
    GameList<std::shared_ptr<GameObject>> list;
    for (int mask = 1; mask <= 255; ++mask) list.extend(feature(terrain_id, mask, mask, 1));
    return list;
}

GameList<std::shared_ptr<GameObject>> resource_templates(const RuleTables& rules)
{
    // The list holds 23 entries: the seven resources other than the fortification, without names,
    // then the sixteen fortification shapes.
    GameList<std::shared_ptr<GameObject>> list;
    for (int id = 0; id <= ResourceIdConstants::highest_id; ++id)
        if (id != ResourceIdConstants::fortification) list.extend(resource(rules, id, ""));
    // One fortification for each shape engineers can build, its sides in edge_id.
    int picture = 8;
    for (int mask : fortification_masks()) {
        // A Fortification object rather than the Resource that resource() would make, with its
        // picture number counted up along the masks.
        auto f = std::make_shared<Fortification>();
        f->type_id = TypeIdConstants::land;
        f->id = ResourceIdConstants::fortification;
        f->index = picture++;
        f->edge_id = mask;
        f->movement_cost = 1;
        f->strength = rules.integers("resources", ResourceIdConstants::fortification).at(1);
        list.extend(f);
    }
    return list;
}

GameList<std::shared_ptr<GameObject>> unit_templates(const SampleData& data)
{
    // Eight rows of 45: the six majors, the Allied minors, the Axis minors; a template for every picture.
    GameList<std::shared_ptr<GameObject>> list;
    for (int set = 1; set <= 8; ++set) {
        CountryInfo stand_in;
        // This is a reference, so for rows 7 and 8 the alignment set on the next line is seen by
        // make_unit, and through it by nation_set. Rows 1 to 6 read data.countries by position,
        // which needs the majors at places 1 to 6.
        const CountryInfo& country = set <= 6 ? data.countries[static_cast<size_t>(set)] : stand_in;
        stand_in.alignment = set == 8 ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        for (int slot = 1; slot <= 45; ++slot) {
            int type = unit_type_at_slot(slot);
            // The slot of a picture without a unit type of its own comes back negative; it must be
            // replaced before make_unit, which uses the type as an array position.
            if (type < 0) type = Units::paratroops; // the paratroops' transport plane
            auto unit = make_unit(data, type, country, "");
            // Set again from the slot, since make_unit goes by type and would give the transport
            // plane the picture of the paratroops themselves.
            unit->index = unit_picture(set, slot);
            list.extend(unit);
        }
    }
    return list;
}

GameList<std::shared_ptr<GameObject>> arrow_templates()
{
    GameList<std::shared_ptr<GameObject>> list;
    for (int index = 1; index <= 16; ++index) {
        auto arrow = std::make_shared<GameObject>();
        arrow->type_id = TypeIdConstants::land_and_water;
        arrow->index = index;
        list.extend(arrow);
    }
    return list;
}

GameList<std::shared_ptr<GameObject>> river_templates()
{
    GameList<std::shared_ptr<GameObject>> list;
    // Marks 1 to 15 cover all mixes of the four sides, with the same picture and side bits as
    // rivers on the map; the cost is fixed at 2 instead of read from the rules.
    for (int mark = 1; mark <= 15; ++mark) list.extend(feature(TerrainIdConstants::river, mark, river_edges(mark), 2));
    return list;
}

GameList<std::shared_ptr<GameObject>> terrain_templates(const RuleTables& rules)
{
    GameList<std::shared_ptr<GameObject>> list;
    // The ids from forest to depression must follow one another without gaps. The picture formula
    // is the one build_campaign uses, with look in place of the remainder, so each picture the map
    // can choose has a template.
    for (int id = TerrainIdConstants::forest; id <= TerrainIdConstants::depression; ++id)
        for (int look = 0; look < 16; ++look)
            list.extend(feature(id, (id - 1) * 16 + look + 1, 0, movement_cost(rules, id)));
    return list;
}

GameList<std::shared_ptr<GameObject>> tile_templates()
{
    GameList<std::shared_ptr<GameObject>> list;
    for (int picture = 1; picture <= 80; ++picture) {
        auto tile = std::make_shared<Tile>();
        const char* shape = tile_shape(picture);
        int land = 0;
        // Adds one for each of the 25 marks of the shape that is '5' or higher, the ones that
        // count as land. All 25 make a land tile, none a water tile, and anything between, say 10,
        // a tile of both kinds.
        for (int i = 0; i < 25; ++i) land += shape[i] >= '5';
        tile->type_id = land == 25  ? TypeIdConstants::land
                        : land == 0 ? TypeIdConstants::water
                                    : TypeIdConstants::land_and_water;
        tile->index = picture;
        tile->movement_cost = 1;
        // A tile with any land at all gets the land bits on all four sides, as land tiles do in
        // build_campaign; pure water gets none.
        tile->edge_id = land > 0 ? 0xF0000 : 0;
        list.extend(tile);
    }
    return list;
}

} // namespace qvk::sample
