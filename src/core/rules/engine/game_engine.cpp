/*
 * Builds the state a game is played on (campaign, options, sprite lists, area and supply maps,
 * random generator) and answers the basic questions the rules ask of cells, sides and lists. Units
 * enter and leave the map through put_unit, which carries the unit caches along with the write
 * where it can; the cache getters compare versions and rebuild when a cache no longer matches. The
 * side questions start from the alignment of a country id, and the friendly and enemy forms choose
 * between the axis and allied forms by whose turn it is. Most public questions run inside
 * guarded_engine under their own name.
 */
#include "rules/engine/game_engine.h"

#include <string>

#include "model/map_access.h"
#include "platform/clock.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/storage.h"
#include "support/stored_graph.h"
#include "support/weather_states.h"

namespace qvk {

namespace {

// The sprite data list stored in the file under the program folder; none when there is no such list or it
// fails its check.
std::shared_ptr<SpriteDataList> sprite_data_list(const std::string& execution_path, const char* file_name)
{
    // The file name is appended as it stands, so execution_path must already end with its
    // separator.
    return checked_sprite_data_list(read_sprite_data_file(execution_path + file_name));
}

constexpr const char* road_file = "Snf\\road.snf";
constexpr const char* rail_file = "Snf\\rail.snf";
constexpr const char* resource_file = "Snf\\resource.snf";
constexpr const char* unit_file = "Snf\\unit.snf";

} // namespace

// Loads each list only to test it and names the first file whose list is absent or empty, in the
// order road, rail, resource, unit. A result without a value means that all four can be used.
std::optional<std::string> first_unusable_sprite_data_file(const std::string& execution_path)
{
    for (const char* file : {road_file, rail_file, resource_file, unit_file}) {
        const std::shared_ptr<SpriteDataList> list = sprite_data_list(execution_path, file);
        const bool usable = list && !list->is_empty();
        // Released before the return below, so the list is given up on both outcomes; nothing of
        // this trial load is kept.
        if (list) release_graph(*list);
        if (!usable) return file;
    }
    return std::nullopt;
}

GameEngine::~GameEngine()
{
    // A list that did not load is null and is passed over.
    for (const auto* list :
         {&road_sprite_data_list, &rail_sprite_data_list, &resource_sprite_data_list, &unit_sprite_data_list}) {
        if (*list) release_graph(**list);
    }
}

// Throws on every call, so control never comes back to the caller.
void GameEngine::fail_missing_country(int32_t country_id)
{
    throw Failure("No country with id " + std::to_string(country_id) + " in the campaign.");
}

// The campaign must not be null, since its tile map is read for the size. A sprite list that fails
// to load does not stop the construction: its member stays null, and
// first_unusable_sprite_data_file is the way to find out which file was at fault.
GameEngine::GameEngine(std::shared_ptr<Campaign> campaign_, std::shared_ptr<Options> options_,
                       std::string execution_path_)
{
    campaign = std::move(campaign_);
    options = std::move(options_);
    execution_path = std::move(execution_path_);

    // From here on the member is read, not the parameter, which was emptied by the move above.
    road_sprite_data_list = sprite_data_list(execution_path, road_file);
    rail_sprite_data_list = sprite_data_list(execution_path, rail_file);
    resource_sprite_data_list = sprite_data_list(execution_path, resource_file);
    unit_sprite_data_list = sprite_data_list(execution_path, unit_file);

    // The size has to be known before the maps below are made from it; make_map takes the height
    // first.
    map_width = campaign->tile_map.width();
    map_height = campaign->tile_map.height();

    // Every tile in no area until the path calculations number them.
    land_connection_map = make_map<int32_t>(map_height, map_width);
    naval_connection_map = make_map<int32_t>(map_height, map_width);
    supply_map = make_map<int32_t>(map_height, map_width);

    // Only the time of day goes into the seed, not the date.
    const clock::LocalTime now = clock::local_time();
    rnd.set_seed(seed_from_time_of_day(now.hour, now.minute, now.second));
}

// ---------------------------------------------------------------------------------------------- random

int32_t GameEngine::random_integer(int32_t low, int32_t high)
{
    // Each call takes one number from rnd, as random_boolean does, so adding, dropping or
    // reordering calls changes what later draws give.
    return guarded_engine("random_integer", [&] { return integer_from_draw(low, high, rnd.next_real()); });
}

bool GameEngine::random_boolean(int32_t percentage)
{
    return guarded_engine("random_boolean", [&] { return boolean_from_draw(percentage, rnd.next_real()); });
}

// ---------------------------------------------------------------------------------------------- cells

bool GameEngine::has_unit(const MapPosition& position) const
{
    return guarded_engine("has_unit", [&] { return campaign->unit_map.item(position.x, position.y) != nullptr; });
}

bool GameEngine::has_resource(const MapPosition& position) const
{
    return guarded_engine("has_resource",
                          [&] { return campaign->resource_map.item(position.x, position.y) != nullptr; });
}

void GameEngine::add_unit(std::shared_ptr<Unit> unit, const MapPosition& position)
{
    guarded_engine("add_unit", [&] { put_unit(std::move(unit), position); });
}

void GameEngine::remove_unit(const MapPosition& position)
{
    guarded_engine("remove_unit", [&] { put_unit(nullptr, position); });
}

// Replaces whatever stands on the cell; a null unit clears it. The order matters: ask the caches
// whether they are current, open the cell for writing, tell them the old and new unit, store, then
// give them the new version.
void GameEngine::put_unit(std::shared_ptr<Unit> unit, const MapPosition& position)
{
    // What is kept of the units follows the write only when it held the state before it; else the next reader
    // takes it anew.
    Map<std::shared_ptr<Unit>>& units = campaign->unit_map;
    // Taken before the write, because a cache can be updated in step only if it matched the map as
    // it was until now. Patching an outdated one and marking it current would hide its earlier
    // gaps.
    const uint64_t before = units.version();
    const bool index_follows = unit_index.describes(units, before);
    const bool around_follows = units_around_each_cell.describes(units, before);
    std::shared_ptr<Unit>& cell = units.write(position.x, position.y);
    // The cell still holds the old unit here and the parameter still holds the new one; after the
    // move below neither could be read this way.
    if (index_follows) unit_index.replaced(position.x, position.y, cell.get(), unit.get());
    // Only presence counts for this cache: one unit replacing another is passed as true and true,
    // a removal as true and false.
    if (around_follows) units_around_each_cell.replaced(position.x, position.y, cell != nullptr, unit != nullptr);
    cell = std::move(unit);
    // Read again after the store, so that the caches are marked with the version that includes
    // this write and the next getter need not rebuild them.
    const uint64_t after = units.version();
    if (index_follows) unit_index.followed(units, after);
    if (around_follows) units_around_each_cell.followed(units, after);
}

// Null means that the cell lies in no weather zone. A zone number whose record is null throws
// instead, so the two cases cannot be confused. The pointer does not own the record, which belongs
// to the campaign's list.
const Weather* GameEngine::weather_zone_at(const MapPosition& position) const
{
    const int32_t zone = campaign->weather_map.item(position.x, position.y);
    if (zone == no_weather_zone) return nullptr;
    const Weather* weather = campaign->weather_zone_list.i_th(zone).get();
    if (!weather) throw Failure("The weather zone " + std::to_string(zone) + " has no record.");
    return weather;
}

// Rebuilds on demand: after a put_unit that the index followed, the versions agree and nothing is
// done. The reference is to the engine's own index, so its contents change with later unit writes.
const UnitIndex& GameEngine::units_by_type() const
{
    const uint64_t version = campaign->unit_map_version();
    if (!unit_index.describes(campaign->unit_map, version)) unit_index.rebuild(campaign->unit_map, version);
    return unit_index;
}

const UnitsAround& GameEngine::units_around() const
{
    const uint64_t version = campaign->unit_map_version();
    if (!units_around_each_cell.describes(campaign->unit_map, version))
        units_around_each_cell.rebuild(campaign->unit_map, version);
    return units_around_each_cell;
}

// Two versions are checked, and a change in either one, the resources or the map layers, brings a
// rebuild. Unlike the unit caches, this one is not updated by put_unit.
const ResourcesAround& GameEngine::resources_around() const
{
    const uint64_t resources_version = campaign->resources_version();
    const uint64_t layers_version = campaign->map_layers_version();
    if (!resources_around_each_cell.describes(campaign->resource_map, resources_version, layers_version))
        resources_around_each_cell.rebuild(campaign->resource_map, resources_version, layers_version);
    return resources_around_each_cell;
}

// ---------------------------------------------------------------------------------------------- sides

Alignment GameEngine::friendly_alignment() const
{
    // The side to move is always axis or allied, never neutral.
    return campaign->axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
}

Alignment GameEngine::enemy_alignment() const
{
    return campaign->axis_turn ? PoliticalAlignmentConstants::allied : PoliticalAlignmentConstants::axis;
}

// A neutral country is refused here and by allied_country alike, so a false answer does not mean
// that the country is on the other side.
bool GameEngine::axis_country(int32_t country_id) const
{
    return guarded_engine("axis_country",
                          [&] { return alignment_of(country_id) == PoliticalAlignmentConstants::axis; });
}

bool GameEngine::allied_country(int32_t country_id) const
{
    return guarded_engine("allied_country",
                          [&] { return alignment_of(country_id) == PoliticalAlignmentConstants::allied; });
}

// Goes by who controls the tile, not by the country it belongs to, so a captured tile counts for
// its captor.
bool GameEngine::axis_tile(const Tile& tile) const
{
    return guarded_engine("axis_tile",
                          [&] { return alignment_of(tile.control_id) == PoliticalAlignmentConstants::axis; });
}

bool GameEngine::allied_tile(const Tile& tile) const
{
    return guarded_engine("allied_tile",
                          [&] { return alignment_of(tile.control_id) == PoliticalAlignmentConstants::allied; });
}

// The resource itself is not consulted: it belongs to the side controlling the tile under it.
bool GameEngine::axis_resource(const Resource&, const MapPosition& position) const
{
    return guarded_engine("axis_resource", [&] { return axis_tile(*campaign->tile_map.item(position.x, position.y)); });
}

bool GameEngine::allied_resource(const Resource&, const MapPosition& position) const
{
    return guarded_engine("allied_resource",
                          [&] { return allied_tile(*campaign->tile_map.item(position.x, position.y)); });
}

bool GameEngine::axis_unit(const Unit& unit) const
{
    return guarded_engine("axis_unit",
                          [&] { return alignment_of(unit.control_id) == PoliticalAlignmentConstants::axis; });
}

bool GameEngine::allied_unit(const Unit& unit) const
{
    return guarded_engine("allied_unit",
                          [&] { return alignment_of(unit.control_id) == PoliticalAlignmentConstants::allied; });
}

bool GameEngine::friendly_country(int32_t country_id) const
{
    return guarded_engine("friendly_country",
                          [&] { return campaign->axis_turn ? axis_country(country_id) : allied_country(country_id); });
}

bool GameEngine::friendly_tile(const Tile& tile) const
{
    return guarded_engine("friendly_tile", [&] { return campaign->axis_turn ? axis_tile(tile) : allied_tile(tile); });
}

bool GameEngine::friendly_resource(const Resource& resource, const MapPosition& position) const
{
    return guarded_engine("friendly_resource", [&] {
        return campaign->axis_turn ? axis_resource(resource, position) : allied_resource(resource, position);
    });
}

bool GameEngine::friendly_unit(const Unit& unit) const
{
    return guarded_engine("friendly_unit", [&] { return campaign->axis_turn ? axis_unit(unit) : allied_unit(unit); });
}

// Not the opposite of friendly_tile: a tile under neutral control is neither friendly nor enemy.
bool GameEngine::enemy_tile(const Tile& tile) const
{
    return guarded_engine("enemy_tile", [&] { return campaign->axis_turn ? allied_tile(tile) : axis_tile(tile); });
}

bool GameEngine::enemy_resource(const Resource& resource, const MapPosition& position) const
{
    return guarded_engine("enemy_resource", [&] {
        return campaign->axis_turn ? allied_resource(resource, position) : axis_resource(resource, position);
    });
}

bool GameEngine::enemy_unit(const Unit& unit) const
{
    return guarded_engine("enemy_unit", [&] { return campaign->axis_turn ? allied_unit(unit) : axis_unit(unit); });
}

// Compares alignments, not ids: a tile of country 3 controlled by country 5 is occupied only when
// the two stand on different sides.
bool GameEngine::occupied_tile(const Tile& tile) const
{
    return guarded_engine("occupied_tile",
                          [&] { return alignment_of(tile.country_id) != alignment_of(tile.control_id); });
}

bool GameEngine::unit_tile_alignment_match(const Unit& unit, const Tile& tile) const
{
    return guarded_engine("unit_tile_alignment_match", [&] {
        if (alignment_of(unit.control_id) != alignment_of(tile.control_id)) return false;
        // With both countries at war, a unit matches any tile controlled by its side. If either is
        // not yet at war, only tiles of the unit's own country match, so a unit of country 3 is
        // refused on an ally's tile.
        if (country(tile.country_id).activation == Country::at_war &&
            country(unit.country_id).activation == Country::at_war)
            return true;
        return tile.country_id == unit.country_id;
    });
}

// ---------------------------------------------------------------------------------------------- lists

bool GameEngine::active_units() const
{
    return guarded_engine("active_units", [&] {
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                const Unit* unit = campaign->unit_map.item(x, y).get();
                // A unit counts as spent only when both are 0; one with 0 action points and 1
                // strike left is still active.
                if (!unit || (unit->action_points == 0 && unit->strikes == 0)) continue;
                if (campaign->axis_turn ? axis_unit(*unit) : allied_unit(*unit)) return true;
            }
        }
        return false;
    });
}

// Indices count from 1, so 0 is free to mean not found. With several edges to the same position
// the first one wins: matches at 3 and 5 give 3.
int32_t GameEngine::return_edge_list_index(const EdgeList& list, const MapPosition& position) const
{
    return guarded_engine("return_edge_list_index", [&] {
        for (int32_t i = 1; i <= list.count(); ++i)
            if (*list.i_th(i)->node2 == position) return i;
        return 0;
    });
}

float GameEngine::return_edge_list_weight(const EdgeList& list, const MapPosition& position) const
{
    // A position the list does not reach is a caller's fault: index 0 fails as outside the list.
    return guarded_engine("return_edge_list_weight",
                          [&] { return list.i_th(return_edge_list_index(list, position))->weight; });
}

} // namespace qvk
