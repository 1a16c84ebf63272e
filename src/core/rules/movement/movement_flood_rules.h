// What a movement flood asks at every cell it meets, answered once a flood, and the rules of the cell entered
// for the flood's mover. The floods read a cell's tile facts from the rules object's kept layers when those
// hold the whole map (no tile is followed through its pointer); the step tests, and the floods over a map the
// kept layers do not hold, read them from the tile, through the checked reads, which report what is missing.
// Included only by the floods' and the step tests' own source files.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/campaign.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/tile_facts.h"
#include "rules/movement/movement_cell_facts.h"
#include "rules/movement/movement_costs.h"
#include "rules/movement/movement_flood.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/months_and_seasons.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/weather_states.h"

namespace qvk {

// The things standing on the neighbours of (x, y) (units, resources), of any kind, in a layer of that size.
// `index` is the cell's map index, y * width + x.
template <class T>
int things_around(const std::shared_ptr<T>* cells, int32_t width, int32_t height, int32_t x, int32_t y, size_t index)
{
    if (x >= 2 && x < width - 2 && y >= 1 && y < height - 1) {
        // Every neighbour lies on the map: four in the cell's row, three in the row above and one below it in
        // an even column, the other way round in an odd one.
        const std::shared_ptr<T>* here = cells + index;
        const ptrdiff_t row = x % 2 == 0 ? -ptrdiff_t(width) : ptrdiff_t(width);
        const std::shared_ptr<T>* three = here + row;
        const std::shared_ptr<T>* one = here - row;
        auto bits = [](const std::shared_ptr<T>& thing) { return reinterpret_cast<uintptr_t>(thing.get()); };
        // Most cells have nothing around.
        if ((bits(three[-1]) | bits(three[0]) | bits(three[1]) | bits(here[-2]) | bits(here[-1]) | bits(here[1]) |
             bits(here[2]) | bits(one[0])) == 0)
            return 0;
        return (three[-1] != nullptr) + (three[0] != nullptr) + (three[1] != nullptr) + (here[-2] != nullptr) +
               (here[-1] != nullptr) + (here[1] != nullptr) + (here[2] != nullptr) + (one[0] != nullptr);
    }
    int standing = 0;
    walk_neighbours(x, y, width, height, NeighbourBounds::whole_map, adjacency_walk, [&](int nx, int ny, int) {
        standing += cells[size_t(ny) * size_t(width) + size_t(nx)] != nullptr;
    });
    return standing;
}
template <class T>
int things_around(const Map<std::shared_ptr<T>>& layer, const MapPosition& at)
{
    return things_around(layer.cells().data(), layer.width(), layer.height(), at.x, at.y,
                         size_t(at.y) * size_t(layer.width()) + size_t(at.x));
}

// A cell's tile facts read through its tile and the flood's layers (the cell's other layers through the
// checked reads, when the flood's layers are not read by index).
class TileReads {
public:
    static constexpr bool by_index = false;
    TileReads(const Campaign& campaign, const CellLayers& layers, const Tile& tile, const MapPosition& at)
        : campaign_(campaign), layers_(layers), tile_(tile), at_(at)
    {}
    const MapPosition& position() const { return at_; }
    int32_t x() const { return at_.x; }
    int32_t y() const { return at_.y; }
    TypeId kind() const { return tile_.type_id; }
    int32_t owner() const { return tile_.country_id; }
    int32_t controller() const { return tile_.control_id; }
    int32_t cost() const { return tile_.movement_cost; }
    // What the terrain costs (0 without terrain).
    int32_t terrain_cost() const
    {
        const Terrain* terrain = layers_.item(campaign_.terrain_map, at_).get();
        return terrain ? terrain->movement_cost : 0;
    }
    int32_t road_exits() const
    {
        const Terrain* road = layers_.item(campaign_.road_map, at_).get();
        return road ? road->edge_id : 0;
    }
    void take_shape(const CrossingExitTable& exits, CellFacts& facts) const { take_shape_facts(tile_, exits, facts); }

private:
    const Campaign& campaign_;
    const CellLayers& layers_;
    const Tile& tile_;
    const MapPosition& at_;
};

// The kept layers a flood reads by cell of their grid, taken once a flood.
struct KeptCells {
    const KeptTileFacts::Ground* ground;
    const uint8_t* road_exits;
    const uint8_t* river_here;
    const int32_t* owner;
    const int32_t* controller;
    KeptCells(const KeptTileFacts& facts, const KeptTileControl& control)
        : ground(facts.ground.data()), road_exits(facts.road_exits.data()), river_here(facts.river_here.data()),
          owner(control.owner.data()), controller(control.controller.data())
    {}
};

// The same facts from the kept layers, by cell of their grid, for a flood whose layers are all read by the map's
// index.
class KeptReads {
public:
    static constexpr bool by_index = true;
    KeptReads(const KeptCells& kept, int32_t cell, int32_t x, int32_t y, size_t index)
        : ground_(kept.ground[size_t(cell)]), kept_(kept), cell_(cell), x_(x), y_(y), index_(index)
    {}
    MapPosition position() const { return MapPosition(x_, y_); }
    int32_t x() const { return x_; }
    int32_t y() const { return y_; }
    size_t index() const { return index_; }
    TypeId kind() const { return static_cast<TypeId>(ground_.kind); }
    int32_t owner() const { return kept_.owner[size_t(cell_)]; }
    int32_t controller() const { return kept_.controller[size_t(cell_)]; }
    int32_t cost() const { return ground_.cost; }
    int32_t terrain_cost() const { return ground_.terrain; }
    int32_t road_exits() const { return kept_.road_exits[size_t(cell_)]; }
    void take_shape(const CrossingExitTable&, CellFacts& facts) const
    {
        facts.type_id = int8_t(ground_.kind);
        facts.land_exits = ground_.land_exits;
        facts.sea_entries = ground_.sea_entries;
    }

private:
    const KeptTileFacts::Ground& ground_;
    const KeptCells& kept_;
    int32_t cell_, x_, y_;
    size_t index_;
};

class UnitMovementCalculations::FloodRules {
public:
    FloodRules(const UnitMovementCalculations& rules, const Mover& mover, FloodSides sides, CellLayers layers)
        : mover(mover), sides(sides), layers(layers),
          own_alignment(sides == FloodSides::own ? rules.friendly_alignment() : rules.enemy_alignment()),
          other_alignment(sides == FloodSides::own ? rules.enemy_alignment() : rules.friendly_alignment()),
          rules_(rules), campaign_(*rules.campaign), options_(*rules.options),
          unit_cells_(rules.campaign->unit_map.cells().data()),
          resource_cells_(rules.campaign->resource_map.cells().data()), river_cells_(rules.campaign->river_map.cells()),
          weather_cells_(rules.campaign->weather_map.cells().data()),
          fog_cells_(rules.campaign->fog_of_war_map.cells().data()), width_(rules.map_width), height_(rules.map_height),
          mover_type_(mover.unit.type_id), mover_country_(mover.unit.country_id), mover_control_(mover.unit.control_id),
          units_by_index_(rules.campaign->unit_map.width() == rules.map_width &&
                          rules.campaign->unit_map.height() == rules.map_height),
          units_around_(units_by_index_ ? rules.units_around().cells() : nullptr),
          resources_around_(mover.unit.type_id == TypeIdConstants::water &&
                                    rules.campaign->resource_map.width() == rules.map_width &&
                                    rules.campaign->resource_map.height() == rules.map_height
                                ? rules.resources_around().cells()
                                : nullptr),
          weather_may_charge_(sides == FloodSides::own &&
                              !(layers.by_index() && (!rules.options->weather || mover.unit.action_points == 1)))
    {
        ground_open_.fill(-1);
    }

    // Whether the flood may read the cells' tile facts from the rules object's kept layers: they hold the whole
    // map, and every layer is read by the map's index.
    bool kept_layers_hold_the_map() const
    {
        if (!layers.by_index()) return false;
        const KeptTileFacts& facts = rules_.static_tile_facts();
        return facts.tiles_complete && facts.ground_complete && rules_.kept_tile_control_facts().complete;
    }

    bool at_war(int32_t country_id) const { return answer(country_id).at_war; }
    // Whether the mover's own country is at war, asked at every cell.
    bool mover_at_war() const
    {
        if (mover_at_war_ < 0) mover_at_war_ = at_war(mover_country_) ? 1 : 0;
        return mover_at_war_ != 0;
    }
    Alignment alignment(int32_t country_id) const { return answer(country_id).alignment; }
    // unit_tile_alignment_match for the mover, of a tile of that controller and owner.
    bool mover_matches(int32_t controller, int32_t owner) const
    {
        if (alignment(mover_control_) != alignment(controller)) return false;
        if (at_war(owner) && mover_at_war()) return true;
        return owner == mover_country_;
    }
    bool mover_matches(const Tile& tile) const { return mover_matches(tile.control_id, tile.country_id); }
    // Whether the ground of that owner is the mover's to enter: its own country's, or a country's at war when
    // the mover's is at war too. Worked out at an owner's first question: a range meets few owners.
    bool mover_may_enter_ground_of(int32_t owner) const
    {
        auto answer = [&] { return (mover_at_war() && at_war(owner)) || mover_country_ == owner; };
        if (uint32_t(owner) >= uint32_t(kept_answers)) return answer();
        int8_t& kept = ground_open_[size_t(owner)];
        if (kept < 0) kept = answer() ? 1 : 0;
        return kept != 0;
    }

    // Whether the mover may stand on the cell at all, and the cell's surface and crossings.
    template <class Reads>
    void fill_entry_facts(const Reads& cell, CellFacts& facts) const
    {
        fill_entry_facts(cell, mover_type_ == TypeIdConstants::water, mover.flies(), facts);
    }
    // The same for a flood that knows whether its mover is a ship and whether it flies: a flood of one class of
    // mover passes constants, so that its meeting of a cell tests only the rules of that class.
    template <class Reads>
    __attribute__((always_inline)) void fill_entry_facts(const Reads& cell, bool ship, bool flier,
                                                         CellFacts& facts) const
    {
        cell.take_shape(*rules_.crossing_exits, facts);
        if (ship) {
            facts.enterable = water_cell_enterable(cell);
            return;
        }
        switch (mover_type_) {
        case TypeIdConstants::land: {
            if (cell.terrain_cost() == impassable_terrain_cost) {
                facts.enterable = false;
            } else if (flier) {
                facts.enterable = true;
            } else {
                // A unit of a country not at war stays on its own ground; a country not at war is entered by
                // none but its own units. Who controls the tile does not matter here.
                const int32_t owner = cell.owner();
                const TypeId kind = cell.kind();
                facts.enterable = (kind == TypeIdConstants::land || kind == TypeIdConstants::land_and_water) &&
                                  mover_may_enter_ground_of(owner) && unit_lets_through(cell);
            }
            return;
        }
        default: facts.enterable = false;
        }
    }

    // The computer's naval rules: the ship's own rules, and optionally keeping clear of cells next to the
    // enemy's resources or next to the enemy's ships.
    template <class Reads>
    void fill_naval_entry_facts(const Reads& cell, bool avoid_enemy_resources, bool avoid_enemy_ships,
                                CellFacts& facts) const
    {
        cell.take_shape(*rules_.crossing_exits, facts);
        facts.enterable =
            water_cell_enterable(cell) && !(avoid_enemy_resources && enemy_resource_around(cell)) &&
            !(avoid_enemy_ships && units_around(cell) &&
              rules_.adjacent_units(1, cell.position(), TypeIdConstants::water, TypeIdConstants::water, true, false));
    }

    // What entering the cell costs apart from the road leading back and the rivers on the side crossed.
    template <class Reads>
    void fill_cost_facts(const Reads& cell, CellFacts& facts) const
    {
        facts.base_cost = cell.cost();
        facts.road_edge = cell.road_exits();
        const int32_t terrain = cell.terrain_cost();
        if (terrain != 0) {
            facts.cancellable = terrain;
        } else if (weather_may_charge_) {
            const WeatherCharge weather = weather_step_charge(item(campaign_.weather_map, weather_cells_, cell));
            (weather.cancellable ? facts.cancellable : facts.base_cost) += weather.charge;
        }
        // A river where the unit's side does not hold the cell and the river runs open.
        const Terrain* river = item(campaign_.river_map, river_cells_, cell).get();
        if (river && !mover_matches(cell.controller(), cell.owner()) &&
            !frozen_river_at(campaign_, options_, cell.x(), cell.y())) {
            facts.river_edge = river->edge_id;
            facts.river_charge = movement_cost_entry(campaign_, MovementCostEntry::river);
        }
        facts.base_cost += zone_of_control(cell);
    }

    // zone_of_control_charge for the flood's mover, hostile meaning of the side the flood does not take.
    template <class Reads>
    int32_t zone_of_control(const Reads& cell) const
    {
        if (!mover_at_war()) return 0;
        // Most cells have fewer than two units of any kind around: no need to ask who they are. (A unit map
        // not of the map's size is left to the query, which reports it.)
        if (units_around_ && (units_around_[map_index(cell)] & UnitsAround::around) < 2) return 0;
        return hostile_zone_charge(cell.position());
    }

    // Which rules a plain cell's facts follow (plain_facts).
    enum class PlainRules { ground_unit, ship, computer_ship };
    // The facts of the kept layers' cell `cell` (map index `index`) for a mover that pays the tiles' costs, when
    // none of the rarer rules of a step applies to it; false, with `facts` unfinished, for any other cell, which
    // the full rules above work out. A plain cell holds no unit and no resource, no river runs through it, its
    // weather cannot charge or freeze the step, the zone of control of the units around it cannot charge, and
    // its owner's ground was asked about before. Most cells a flood meets are plain: it fills them in a few
    // reads. For the computer's ships, a cell they are asked to keep clear of is not plain when a resource or a
    // unit stands next to it.
    template <PlainRules kind>
    __attribute__((always_inline)) bool plain_facts(const KeptCells& kept, int32_t cell, int32_t x, int32_t y,
                                                    size_t index, CellFacts& facts, bool avoid_enemy_resources = false,
                                                    bool avoid_enemy_ships = false) const
    {
        const KeptTileFacts::Ground& ground = kept.ground[size_t(cell)];
        facts.type_id = int8_t(ground.kind);
        facts.land_exits = ground.land_exits;
        facts.sea_entries = ground.sea_entries;
        if constexpr (kind == PlainRules::ground_unit) {
            if (ground.terrain == impassable_terrain_cost ||
                !(ground.kind == type_id_index(TypeIdConstants::land) ||
                  ground.kind == type_id_index(TypeIdConstants::land_and_water)))
                return true; // closed whoever holds it
            const int32_t owner = kept.owner[size_t(cell)];
            if (uint32_t(owner) >= uint32_t(kept_answers) || ground_open_[size_t(owner)] < 0) return false;
            if (ground_open_[size_t(owner)] == 0) return true;
        } else {
            // Open water, or a coast of the ship's own side.
            if (ground.kind == type_id_index(TypeIdConstants::land_and_water)) {
                const int8_t matches = known_match(kept.controller[size_t(cell)], kept.owner[size_t(cell)]);
                if (matches <= 0) return matches == 0;
            } else if (ground.kind != type_id_index(TypeIdConstants::water)) {
                return true;
            }
            if (!resources_around_ || (resources_around_[index] & ResourcesAround::resource_here) != 0 ||
                (options_.weather && weather_cells_[index] != 0))
                return false;
        }
        if (!units_around_) return false;
        const uint8_t units = units_around_[index];
        if ((units & UnitsAround::unit_here) != 0) return false;
        if (mover_at_war_ < 0 || (mover_at_war_ != 0 && (units & UnitsAround::around) >= 2)) return false;
        facts.enterable = true;
        facts.base_cost = ground.cost;
        if constexpr (kind == PlainRules::computer_ship) {
            if (avoid_enemy_ships && (units & UnitsAround::around) != 0) return false;
            return !avoid_enemy_resources || (resources_around_[index] & ResourcesAround::around) == 0 ||
                   things_around(resource_cells_, width_, height_, x, y, index) == 0;
        }
        if (kept.river_here[size_t(cell)]) return false;
        if (kind == PlainRules::ground_unit && ground.terrain == 0 && weather_may_charge_ && weather_cells_[index] != 0)
            return false;
        facts.road_edge = kept.road_exits[size_t(cell)];
        facts.cancellable = ground.terrain;
        return true;
    }

    // What plain_facts<kind> gives depends on besides the answers of the countries it asks about (note_answers):
    // none when the mover's countries lie beyond the answers kept, so that its facts are kept for no other flood.
    template <PlainRules kind>
    std::optional<PlainFactsKey> plain_facts_key(bool avoid_enemy_resources = false,
                                                 bool avoid_enemy_ships = false) const
    {
        static_assert(kept_answers == KeptCountryAnswers::count);
        if (uint32_t(mover_country_) >= uint32_t(kept_answers) || uint32_t(mover_control_) >= uint32_t(kept_answers))
            return std::nullopt;
        PlainFactsKey key;
        key.map_layers = campaign_.map_layers_version();
        key.tile_control = campaign_.tile_control_version();
        key.units = campaign_.unit_map_version();
        key.resources = campaign_.resources_version();
        key.weather_map = campaign_.weather_map.version();
        key.width = width_;
        key.height = height_;
        key.mover_type = mover_type_;
        key.mover_country = mover_country_;
        key.mover_control = mover_control_;
        key.rules = int32_t(kind) | (avoid_enemy_resources ? 4 : 0) | (avoid_enemy_ships ? 8 : 0);
        key.weather = options_.weather;
        key.weather_may_charge = weather_may_charge_;
        key.units_around = units_around_ != nullptr;
        key.resources_around = resources_around_ != nullptr;
        return key;
    }
    // The answers of the countries this flood asked about, added to `kept`.
    void note_answers(KeptCountryAnswers& kept) const
    {
        for (uint64_t asked = asked_ & ~kept.asked; asked != 0; asked &= asked - 1) {
            const int32_t id = std::countr_zero(asked);
            kept.at_war[size_t(id)] = answers_[size_t(id)].at_war;
            kept.alignment[size_t(id)] = answers_[size_t(id)].alignment;
        }
        kept.asked |= asked_;
    }
    // Every country of `kept` answers as it did (a country now missing does not).
    bool answers_hold(const KeptCountryAnswers& kept) const
    {
        const auto& countries = campaign_.country_array;
        for (uint64_t asked = kept.asked; asked != 0; asked &= asked - 1) {
            const int32_t id = std::countr_zero(asked);
            if (!countries.valid_index(id)) return false;
            const auto& country = countries.item(id);
            if (!country || (country->activation == Country::at_war) != kept.at_war[size_t(id)] ||
                country->alignment != kept.alignment[size_t(id)])
                return false;
        }
        return true;
    }

    // The mark of a flood of this mover whose plain cells' facts follow `key` in `work` (0 for a flood that keeps
    // none): the kept one while the key and the answers hold.
    uint16_t plain_mark_in(MovementFloodWork& work, const std::optional<PlainFactsKey>& key) const
    {
        if (!key) return 0;
        return work.plain_mark_for(*key, [&](const KeptCountryAnswers& kept) { return answers_hold(kept); });
    }
    // After a flood that kept its plain cells' facts under `key`: the key, and the answers they depend on.
    void keep_plain_facts_in(MovementFloodWork& work, const std::optional<PlainFactsKey>& key) const
    {
        if (!key) return;
        work.plain_key = *key;
        note_answers(work.plain_answers);
    }

    // mover_matches when the answers it needs were looked up before: 1 or 0, else -1.
    int8_t known_match(int32_t controller, int32_t owner) const
    {
        if (!looked_up(mover_control_) || !looked_up(controller) || !looked_up(owner) || mover_at_war_ < 0) return -1;
        return mover_matches(controller, owner) ? 1 : 0;
    }

    // Whether a taking of `position` is listed: aircraft list the cells they may land on, prepared paratroops
    // those they may drop on (the start always), fortifying engineers none.
    bool records_movement_position(const MapPosition& start, const MapPosition& position, const Tile& tile) const;

    const Mover& mover;
    const FloodSides sides;
    const CellLayers layers;
    // The side whose view the flood takes (the side to move, or the other for the estimate), and the other.
    const Alignment own_alignment;
    const Alignment other_alignment;

private:
    struct WeatherCharge {
        int32_t charge = 0;
        bool cancellable = false; // by a road leading back
    };
    // The zone of control's charge at a cell with two units or more around (out of the floods' meetings).
    __attribute__((noinline)) int32_t hostile_zone_charge(const MapPosition& to) const
    {
        const bool count_enemy_units = sides == FloodSides::own;
        if (!two_hostile_units_next_to(to, count_enemy_units)) return 0;
        if (options_.fog_of_war && rules_.adjacent_hidden_unit(to, mover_type_, mover_type_, Fog::hidden)) return 0;
        return movement_cost_entry(campaign_, MovementCostEntry::zone_of_control);
    }
    // adjacent_units(2, to, the mover's surface twice, enemy, at war). Over a whole map of tiles and a unit
    // layer read by the map's index the same tests of every neighbour that holds a unit, without the checked
    // reads, and the coastline between (the dearest test) asked only of the hostile units at war: most cells
    // with units around are among the mover's own side's.
    bool two_hostile_units_next_to(const MapPosition& to, bool enemy) const
    {
        if (tiles_complete_ < 0) tiles_complete_ = rules_.static_tile_facts().tiles_complete ? 1 : 0;
        if (!units_by_index_ || tiles_complete_ == 0)
            return rules_.adjacent_units(2, to, mover_type_, mover_type_, enemy, true);
        return guarded_engine("adjacent_units", [&] {
            std::array<MovementRange::Cell, 8> hostile;
            size_t count = 0;
            walk_neighbours(to.x, to.y, width_, height_, NeighbourBounds::whole_map, adjacency_walk,
                            [&](int nx, int ny, int) {
                                const Unit* unit = unit_cells_[size_t(ny) * size_t(width_) + size_t(nx)].get();
                                if (!unit) return;
                                if (mover_type_ != TypeIdConstants::land_and_water && unit->type_id != mover_type_)
                                    return;
                                if (!(enemy ? rules_.enemy_unit(*unit) : rules_.friendly_unit(*unit))) return;
                                if (at_war(unit->country_id)) hostile[count++] = {nx, ny};
                            });
            if (count < 2) return false;
            int hits = 0;
            for (size_t k = 0; k < count; ++k)
                hits += rules_.valid_adjacent_tile(to, MapPosition(hostile[k]), mover_type_, mover_type_);
            return hits >= 2;
        });
    }
    // The charge of the weather zone of that number for the mover, worked out at the zone's first question.
    WeatherCharge weather_step_charge(int32_t zone_number) const
    {
        if (!options_.weather || zone_number == no_weather_zone || mover.unit.action_points == 1) return {};
        if (uint32_t(zone_number) >= uint32_t(kept_zones)) return zone_step_charge(zone_number);
        const uint32_t bit = uint32_t(1) << zone_number;
        if ((zones_known_ & bit) == 0) {
            zone_charges_[size_t(zone_number)] = zone_step_charge(zone_number);
            zones_known_ |= bit;
        }
        return zone_charges_[size_t(zone_number)];
    }
    WeatherCharge zone_step_charge(int32_t zone_number) const;

    // The layer's item at the cell: by the map's index (in the layer's `cells`) when every layer has the map's
    // size.
    template <class T, class Cells, class Reads>
    decltype(auto) item(const Map<T>& layer, const Cells& cells, const Reads& cell) const
    {
        if constexpr (Reads::by_index)
            return cells[cell.index()];
        else
            return layers.item(layer, cell.position());
    }

    // A unit on the cell lets the step through: one of the flood's own side, or one of the other side hidden
    // by the fog of war.
    template <class Reads>
    bool unit_lets_through(const Reads& cell) const
    {
        const Unit* standing = item(campaign_.unit_map, unit_cells_, cell).get();
        if (!standing) return true;
        const Alignment side = alignment(standing->control_id);
        if (side == own_alignment) return true;
        return side == other_alignment && options_.fog_of_war &&
               item(campaign_.fog_of_war_map, fog_cells_, cell) == Fog::hidden;
    }

    template <class Reads>
    bool water_cell_enterable(const Reads& cell) const
    {
        // Open water, or a coast of the ship's own side.
        const TypeId kind = cell.kind();
        if (kind != TypeIdConstants::water &&
            !(kind == TypeIdConstants::land_and_water && mover_matches(cell.controller(), cell.owner())))
            return false;
        // Of the resources only a port is entered: one's own, or one of the other side without strength.
        if (const Resource* resource = item(campaign_.resource_map, resource_cells_, cell).get()) {
            if (resource->id != ResourceIdConstants::port) return false;
            // A resource's side is that of its tile.
            const bool other_side = alignment(cell.controller()) == other_alignment;
            if (!mover_matches(cell.controller(), cell.owner()) && !(other_side && resource->strength == 0))
                return false;
        }
        if (!unit_lets_through(cell)) return false;
        // In winter the seas of frozen zones are closed.
        const int32_t zone_number = item(campaign_.weather_map, weather_cells_, cell);
        return !(options_.weather && zone_number != no_weather_zone && campaign_.season == SeasonConstants::winter &&
                 weather_zone(campaign_, zone_number).zone == Climate::frozen);
    }

    // adjacent_resource(position, water, enemy, not neutral) of the cell: over layers read by the map's index
    // the same tests of every neighbour that holds a resource, without the checked reads.
    template <class Reads>
    bool enemy_resource_around(const Reads& cell) const
    {
        if constexpr (Reads::by_index) {
            if (resources_around_
                    ? (resources_around_[cell.index()] & ResourcesAround::around) == 0
                    : things_around(resource_cells_, width_, height_, cell.x(), cell.y(), cell.index()) == 0)
                return false;
            return guarded_engine("adjacent_resource", [&] {
                const MapPosition at = cell.position();
                bool found = false;
                walk_neighbours(cell.x(), cell.y(), width_, height_, NeighbourBounds::whole_map, adjacency_walk,
                                [&](int nx, int ny, int) {
                                    const Resource* resource =
                                        resource_cells_[size_t(ny) * size_t(width_) + size_t(nx)].get();
                                    if (!resource) return;
                                    const MapPosition n(nx, ny);
                                    const bool hit =
                                        rules_.enemy_resource(*resource, n) &&
                                        rules_.valid_adjacent_tile(at, n, TypeIdConstants::water, resource->type_id);
                                    found = found || hit;
                                });
                return found;
            });
        } else {
            return something_around(campaign_.resource_map, cell) &&
                   rules_.adjacent_resource(cell.position(), TypeIdConstants::water, true, false);
        }
    }
    // Whether anything stands on a neighbour of the cell; true when the layer cannot be read by the map's index,
    // so that the query that follows reads it and reports what is wrong.
    template <class T, class Reads>
    bool something_around(const Map<std::shared_ptr<T>>& layer, const Reads& cell) const
    {
        return !layers.by_index() ||
               things_around(layer.cells().data(), width_, height_, cell.x(), cell.y(), map_index(cell)) != 0;
    }
    // Whether a unit stands on a neighbour of the cell; true when the unit layer cannot be read by the map's
    // index, so that the query that follows reads it and reports what is wrong.
    template <class Reads>
    bool units_around(const Reads& cell) const
    {
        return !layers.by_index() || (units_around_[map_index(cell)] & UnitsAround::around) != 0;
    }
    template <class Reads>
    size_t map_index(const Reads& cell) const
    {
        if constexpr (Reads::by_index)
            return cell.index();
        else
            return size_t(cell.y()) * size_t(width_) + size_t(cell.x());
    }

    struct Answer {
        bool at_war;
        Alignment alignment;
    };
    static constexpr int32_t kept_answers = 64;
    static constexpr int32_t kept_zones = 32;
    // A country's activation and alignment, looked up at its first question; a missing country fails.
    Answer answer(int32_t country_id) const
    {
        if (looked_up(country_id)) return answers_[size_t(country_id)];
        return first_answer(country_id);
    }
    bool looked_up(int32_t country_id) const
    {
        return uint32_t(country_id) < uint32_t(kept_answers) && ((asked_ >> country_id) & 1) != 0;
    }
    // Out of the floods' meetings: a flood asks about few countries.
    __attribute__((noinline)) Answer first_answer(int32_t country_id) const
    {
        const Country& country = rules_.country(country_id);
        const Answer found{country.activation == Country::at_war, country.alignment};
        if (uint32_t(country_id) < uint32_t(kept_answers)) {
            answers_[size_t(country_id)] = found;
            asked_ |= uint64_t(1) << country_id;
        }
        return found;
    }
    const UnitMovementCalculations& rules_;
    const Campaign& campaign_;
    const Options& options_;
    // The layers' cells, read by the map's index when every layer has the map's size.
    const std::shared_ptr<Unit>* const unit_cells_;
    const std::shared_ptr<Resource>* const resource_cells_;
    const ReadCells<Terrain> river_cells_;
    const int32_t* const weather_cells_;
    const Fog* const fog_cells_;
    const int32_t width_, height_; // of the map
    const TypeId mover_type_;
    const int32_t mover_country_, mover_control_;
    const bool units_by_index_;         // the unit layer has the map's size
    const uint8_t* const units_around_; // and the units on and around each cell, by the map's index
    // and the resources on and around each cell, by the map's index, for a ship's flood over a resource layer of
    // the map's size (else none)
    const uint8_t* const resources_around_;
    // Else a step is never charged for the weather: a flood of the other side's view never is, nor one whose
    // layer's read cannot fail while the weather cannot charge.
    const bool weather_may_charge_;
    mutable std::array<Answer, kept_answers> answers_;
    mutable uint64_t asked_ = 0;                           // bit c: answers_[c] was looked up
    mutable int8_t mover_at_war_ = -1;                     // not asked yet
    mutable int8_t tiles_complete_ = -1;                   // the kept tile facts hold every tile; -1 not asked yet
    mutable std::array<int8_t, kept_answers> ground_open_; // by owner, -1 not asked yet
    mutable uint32_t zones_known_ = 0;                     // the zones of zone_charges_ worked out
    mutable std::array<WeatherCharge, kept_zones> zone_charges_;
};

} // namespace qvk
