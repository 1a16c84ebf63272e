#pragma once
#include "model/country.h"
#include "model/damage_struct.h"
#include "model/economy.h"
#include "model/game_object.h"
#include "model/loop_circuit.h"
#include "model/map_position.h"
#include "model/map_text.h"
#include "model/morale.h"
#include "model/reinforce_reformation_struct.h"
#include "model/resource.h"
#include "model/resource_struct.h"
#include "model/terrain.h"
#include "model/terrain_struct.h"
#include "model/tile.h"
#include "model/unit.h"
#include "model/weather.h"
#include "support/fog_states.h"
#include "support/months_and_seasons.h"
#include "support/stored_containers.h"
#include <cstdint>
#include <memory>
#include <string>

namespace qvk {

// The scripted events (events/*_event.h): a file that reads one of the campaign's event lists includes its kind.
// Their lists, and the plan layer, are made once in campaign.cpp, where every kind is complete: a list's stored
// form names its kind's, which a compiler may make wherever the list's class is made.
#define QVK_CAMPAIGN_EVENT_KINDS(X)                                                                                    \
    X(Activation1Event)                                                                                                \
    X(Activation2Event)                                                                                                \
    X(Activation3Event)                                                                                                \
    X(AnnexationEvent)                                                                                                 \
    X(ConvoyEvent)                                                                                                     \
    X(DecisionEvent)                                                                                                   \
    X(DiplomacyEvent)                                                                                                  \
    X(FreeUnitEvent)                                                                                                   \
    X(LoopEvent)                                                                                                       \
    X(PartisanEvent)                                                                                                   \
    X(PlanEvent)                                                                                                       \
    X(PopupEvent)                                                                                                      \
    X(PurchaseEvent)                                                                                                   \
    X(ResearchEvent)                                                                                                   \
    X(ResourceEvent)                                                                                                   \
    X(StrengthEvent)                                                                                                   \
    X(SupplyEvent)                                                                                                     \
    X(Surrender1Event)                                                                                                 \
    X(Surrender2Event)                                                                                                 \
    X(TerritoryEvent)                                                                                                  \
    X(UnitEvent)                                                                                                       \
    X(VictoryEvent)                                                                                                    \
    X(WarEntryEvent)
#define QVK_DECLARED_EVENT_KIND(Kind)                                                                                  \
    class Kind;                                                                                                        \
    extern template class LinkedList<std::shared_ptr<Kind>>;
QVK_CAMPAIGN_EVENT_KINDS(QVK_DECLARED_EVENT_KIND)
#undef QVK_DECLARED_EVENT_KIND
extern template class Map<std::shared_ptr<PlanEvent>>;

// The whole state of a scenario in play: countries, every map layer, dates, rule records, scripted events and
// plans, rule switches and whose turn it is. It comes whole from a campaign file and lives on in saved games.
class Campaign : public Stored {
public:
    // Made, copied and destroyed in campaign.cpp, where every event kind is complete: a file that holds a
    // campaign needs none of the event headers.
    Campaign();
    Campaign(const Campaign&);
    Campaign(Campaign&&);
    Campaign& operator=(const Campaign&);
    Campaign& operator=(Campaign&&);
    ~Campaign() override;

    // Countries and map layers. Every map has the size of tile_map.
    Array<std::shared_ptr<Country>> country_array; // by country id 0 to 45
    Map<std::shared_ptr<Tile>> tile_map;
    Map<std::shared_ptr<Terrain>> river_map;
    Map<std::shared_ptr<Terrain>> terrain_map;
    Map<std::shared_ptr<Terrain>> rail_map;
    Map<std::shared_ptr<Terrain>> road_map;
    Map<std::shared_ptr<Resource>> resource_map; // resources and fortifications
    Map<std::shared_ptr<GameObject>> arrow_map;
    Map<std::shared_ptr<Unit>> unit_map; // at most one unit a cell
    Map<std::shared_ptr<GameObject>> naval_map;
    Map<std::shared_ptr<GameObject>> raider_map;
    Map<std::shared_ptr<GameObject>> intelligence_map;
    Map<std::shared_ptr<MapText>> text_map;
    Map<int> weather_map; // the cell's zone: its position in weather_zone_list, 0 for none
    Map<int> control_map;
    Map<Fog> fog_of_war_map;
    Map<Fog> resource_fog_of_war_map;
    Map<Fog> ai_fog_of_war_map;
    Map<Fog> ai_resource_fog_of_war_map;
    Map<std::shared_ptr<PlanEvent>> plan_map;
    Map<std::shared_ptr<LinkedList<std::shared_ptr<MapPosition>>>> waypoint_map;

    // Dates, texts and rule records.
    Date date; // set through set_date, which keeps the season
    Date start_date;
    Date end_date;
    std::string name;
    std::string description_text; // stored as "description": description() names the class
    std::string author;
    std::shared_ptr<MapPosition> center_position;
    LinkedList<std::shared_ptr<Weather>> weather_zone_list;
    std::shared_ptr<Economy> economy;
    LinkedList<std::shared_ptr<TerrainStruct>> terrain_defence_list; // 1 open ground, id + 2 terrain, id + 12 resource
    LinkedList<std::shared_ptr<ResourceStruct>> resource_list;       // by resource type + 1
    LinkedList<int> movement_cost_list;
    LinkedList<float> combat_list;
    LinkedList<std::shared_ptr<DamageStruct>> damage_list;
    LinkedList<std::shared_ptr<ReinforceReformationStruct>> reinforce_reformation_list; // by unit type + 1
    std::shared_ptr<Morale> morale;
    LinkedList<ColorReference> text_color_list;

    // Scripted events and plans.
    LinkedList<std::shared_ptr<PlanEvent>> master_plan_event_list;
    LinkedList<std::shared_ptr<PlanEvent>> master_garrison_event_list;
    LinkedList<std::shared_ptr<PlanEvent>> master_fortification_event_list;
    LinkedList<std::shared_ptr<PlanEvent>> master_offensive_event_list;
    LinkedList<std::shared_ptr<PlanEvent>> master_amphibious_event_list;
    LinkedList<std::shared_ptr<PlanEvent>> master_transport_event_list;
    LinkedList<std::shared_ptr<PlanEvent>> master_amphibious_minor_event_list;
    LinkedList<std::shared_ptr<PlanEvent>> master_transport_minor_event_list;
    LinkedList<std::shared_ptr<PlanEvent>> master_fleet_event_list;
    LinkedList<std::shared_ptr<PurchaseEvent>> master_purchase_event_list;
    LinkedList<std::shared_ptr<DiplomacyEvent>> master_diplomacy_event_list;
    LinkedList<std::shared_ptr<ResearchEvent>> master_research_event_list;
    LinkedList<std::shared_ptr<PlanEvent>> plan_event_list;
    LinkedList<std::shared_ptr<PurchaseEvent>> purchase_event_list;
    LinkedList<std::shared_ptr<DiplomacyEvent>> diplomacy_event_list;
    LinkedList<std::shared_ptr<ResearchEvent>> research_event_list;
    LinkedList<std::shared_ptr<LoopCircuit>> loop_list;
    LinkedList<std::shared_ptr<ConvoyEvent>> convoy_event_list;
    LinkedList<std::shared_ptr<ResourceEvent>> resource_event_list;
    LinkedList<std::shared_ptr<SupplyEvent>> supply_event_list;
    LinkedList<std::shared_ptr<StrengthEvent>> strength_event_list;
    LinkedList<std::shared_ptr<UnitEvent>> unit_event_list;
    LinkedList<std::shared_ptr<FreeUnitEvent>> free_unit_event_list;
    LinkedList<std::shared_ptr<PartisanEvent>> partisan_event_list;
    LinkedList<std::shared_ptr<Surrender1Event>> surrender_1_event_list;
    LinkedList<std::shared_ptr<Surrender2Event>> surrender_2_event_list;
    LinkedList<std::shared_ptr<AnnexationEvent>> annexation_event_list;
    LinkedList<std::shared_ptr<TerritoryEvent>> territory_event_list;
    LinkedList<std::shared_ptr<WarEntryEvent>> war_entry_event_list;
    LinkedList<std::shared_ptr<Activation1Event>> activation_1_event_list;
    LinkedList<std::shared_ptr<Activation2Event>> activation_2_event_list;
    LinkedList<std::shared_ptr<Activation3Event>> activation_3_event_list;
    LinkedList<std::shared_ptr<LoopEvent>> loop_event_list;
    LinkedList<std::shared_ptr<VictoryEvent>> victory_event_list;
    LinkedList<std::shared_ptr<PopupEvent>> popup_event_list;
    LinkedList<std::shared_ptr<DecisionEvent>> decision_event_list;

    // Script state.
    Array<int> ai_script_stamp_array;
    Array<int> event_script_stamp_array;
    LinkedList<std::shared_ptr<MapPosition>> axis_exclusion_position_list;
    LinkedList<std::shared_ptr<MapPosition>> allied_exclusion_position_list;
    Array<int> global_variables_array;   // 1 to 10
    Array<int> decision_variables_array; // 1 to 100

    // Rule switches.
    bool objectives = false;
    bool borders = false;
    bool show_convoy_map = false;
    bool show_war_map = false;
    bool show_countdown = false;
    bool research = false;
    bool diplomacy = false;
    bool purchases = false;
    bool reinforcement = false;
    bool elite_reinforcement = false;
    bool upgrades = false;
    bool operational_movement_land = false;
    bool operational_movement_air = false;
    bool rail_operational_movement = false;
    bool transports = false;
    bool amphibious_transports = false;
    bool disbanding = false;
    bool rebasing = false;
    bool consumable_diplomacy_chits = false;
    bool consumable_research_chits = false;
    bool unit_placement_variation = false;
    bool randomized_tiles = false;
    bool rail_resource_supply = false;
    bool railheads = false;
    bool home_builds = false;

    // Game state and listing flags.
    bool axis_turn = false; // the side to move
    bool axis_started = false;
    bool game_over = false;
    bool c = false;
    bool t = false;
    bool d = false;
    bool scenario = false;

    Season season = Season::all_seasons; // kept by set_date
    int countdown_start = 0;
    int min_land_operational_supply = 0;
    int min_land_connection_operational_supply = 0;
    int min_air_operational_supply = 0;
    int min_air_connection_operational_supply = 0;

    void set_axis_turn(bool value) { axis_turn = value; }
    void set_game_over(bool value) { game_over = value; }
    void set_global_variables_array(Array<int> value) { global_variables_array = std::move(value); }
    void set_decision_variables_array(Array<int> value) { decision_variables_array = std::move(value); }
    void set_tile_map(Map<std::shared_ptr<Tile>> value) { tile_map = std::move(value); }
    void set_intelligence_map(Map<std::shared_ptr<GameObject>> value) { intelligence_map = std::move(value); }
    void set_fog_of_war_map(Map<Fog> value) { fog_of_war_map = std::move(value); }
    void set_ai_fog_of_war_map(Map<Fog> value) { ai_fog_of_war_map = std::move(value); }
    void set_resource_fog_of_war_map(Map<Fog> value) { resource_fog_of_war_map = std::move(value); }
    // Sets the date and the season it falls in.
    void set_date(const Date& value);
    // The date once the side to move (axis_turn) ends its turn: it moves once a pair of turns, when the second
    // mover of the pair ends, and every turn when the sides alternate.
    Date date_after_turn() const;

    // The states of what the rules keep of the layers, none of them stored. Each layer counts the writes made
    // through it (Map::put, write, write_cells), and a layer set anew is a new state, so nothing need be noted.
    // The tiles' kinds, shapes and costs and the terrain, road, rail and river layers:
    uint64_t map_layers_version() const;
    // The resource layer's cells:
    uint64_t resources_version() const { return resource_map.version(); }
    // The tiles' owners and controllers: the tile layer's writes and those of write_tile_holders.
    uint64_t tile_control_version() const;
    // The unit layer's cells:
    uint64_t unit_map_version() const { return unit_map.version(); }
    // Writes a tile's owner and controller (the rules' set_new_tile_country_id and set_new_tile_control write
    // through here), counted in the tile control version only: what is kept of the rest of the tiles stays.
    void write_tile_holders(int32_t x, int32_t y, int32_t owner, int32_t controller);

    QVK_STORED_CLASS(Campaign)

private:
    LayerVersion tile_holders_version_;
};

// The season a day falls in: winter up to 20 March, spring from 21 March, summer from 21 June, fall from
// 21 September, winter again from 21 December.
Season season_of(int month, int day);

} // namespace qvk
