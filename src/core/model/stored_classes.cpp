/*
 * Makes the game's stored classes known to the readers, so that a class name found in stored data
 * leads back to a class. The table holds a pointer to each class's description function, and
 * register_stored_classes passes them one by one to the registry. The sprite data root is a
 * container without an entry in the table, so it is registered on its own with a type function and
 * a factory. A static guard keeps the work to one run. A new stored class needs its header
 * included above and its line in the table.
 */
#include "model/stored_classes.h"

#include "events/activation_1_condition_event_struct.h"
#include "events/activation_1_event.h"
#include "events/activation_2_condition_event_struct.h"
#include "events/activation_2_event.h"
#include "events/activation_3_event.h"
#include "events/activation_event_struct.h"
#include "events/annexation_event.h"
#include "events/convoy_event.h"
#include "events/decision_event.h"
#include "events/diplomacy_event.h"
#include "events/free_unit_event.h"
#include "events/game_event.h"
#include "events/global_variable_struct.h"
#include "events/link_struct.h"
#include "events/loop_event.h"
#include "events/partisan_event.h"
#include "events/plan_event.h"
#include "events/popup_event.h"
#include "events/purchase_event.h"
#include "events/research_event.h"
#include "events/resource_event.h"
#include "events/strength_event.h"
#include "events/strength_event_struct.h"
#include "events/supply_event.h"
#include "events/supply_event_struct.h"
#include "events/surrender_1_event.h"
#include "events/surrender_2_event.h"
#include "events/tactical_condition_event_struct.h"
#include "events/territory_event.h"
#include "events/unit_event.h"
#include "events/variable_condition_event_struct.h"
#include "events/victory_event.h"
#include "events/war_entry_event.h"
#include "model/air_fleet.h"
#include "model/campaign.h"
#include "model/campaign_check.h"
#include "model/carrier.h"
#include "model/combat_target_struct.h"
#include "model/country.h"
#include "model/damage_struct.h"
#include "model/data_map_entry.h"
#include "model/diplomacy.h"
#include "model/economy.h"
#include "model/engineers.h"
#include "model/fortification.h"
#include "model/game_object.h"
#include "model/hq.h"
#include "model/hq_struct.h"
#include "model/kills_struct.h"
#include "model/land_unit.h"
#include "model/loop_circuit.h"
#include "model/losses_struct.h"
#include "model/map_edge.h"
#include "model/map_object.h"
#include "model/map_path_position.h"
#include "model/map_position.h"
#include "model/map_text.h"
#include "model/military_strength_struct.h"
#include "model/morale.h"
#include "model/offensive_defensive_power_struct.h"
#include "model/paratroops.h"
#include "model/production_struct.h"
#include "model/raider_edge.h"
#include "model/reinforce_reformation_struct.h"
#include "model/replay_struct.h"
#include "model/research.h"
#include "model/resource.h"
#include "model/resource_data.h"
#include "model/resource_struct.h"
#include "model/saved_game.h"
#include "model/sub.h"
#include "model/terrain.h"
#include "model/terrain_struct.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/unit.h"
#include "model/unit_build_struct.h"
#include "model/weather.h"
#include "support/network_messages.h"
#include "support/options.h"
#include "support/stored_class.h"
#include "support/stored_containers.h"

namespace qvk {

namespace {

using Description = const ClassDescription& (*)();

// Every stored class of the game: the support library's, the model's and the scripted events'.
constexpr Description game_classes[] = {
    &Message::description,
    &PasswordMessage::description,
    &PauseMessage::description,
    &SynchronizationMessage::description,
    &TextMessage::description,
    &Options::description,
    &ColorReference::description,
    &Date::description,
    &Font::description,
    &Time::description,

    &AirFleet::description,
    &Campaign::description,
    &Carrier::description,
    &CombatTargetStruct::description,
    &Country::description,
    &DamageStruct::description,
    &DataMapEntry::description,
    &Diplomacy::description,
    &Economy::description,
    &Engineers::description,
    &Fortification::description,
    &GameObject::description,
    &Hq::description,
    &HqStruct::description,
    &KillsStruct::description,
    &LandUnit::description,
    &LoopCircuit::description,
    &LoopStruct::description,
    &LossesStruct::description,
    &MapEdge::description,
    &MapObject::description,
    &MapPathPosition::description,
    &MapPosition::description,
    &MapText::description,
    &MilitaryStrengthStruct::description,
    &Morale::description,
    &OffensiveDefensivePowerStruct::description,
    &Paratroops::description,
    &ProductionStruct::description,
    &RaiderEdge::description,
    &ReinforceReformationStruct::description,
    &ReplayStruct::description,
    &Research::description,
    &Resource::description,
    &ResourceData::description,
    &ResourceStruct::description,
    &SavedGame::description,
    &Sub::description,
    &Terrain::description,
    &TerrainStruct::description,
    &Tile::description,
    &Transport::description,
    &Unit::description,
    &UnitBuildStruct::description,
    &Weather::description,

    &Activation1ConditionEventStruct::description,
    &Activation1Event::description,
    &Activation2ConditionEventStruct::description,
    &Activation2Event::description,
    &Activation3Event::description,
    &ActivationEventStruct::description,
    &AnnexationEvent::description,
    &ConvoyEvent::description,
    &DecisionEvent::description,
    &DiplomacyEvent::description,
    &FreeUnitEvent::description,
    &GameEvent::description,
    &GlobalVariableStruct::description,
    &LinkStruct::description,
    &LoopEvent::description,
    &PartisanEvent::description,
    &PlanEvent::description,
    &PopupEvent::description,
    &PurchaseEvent::description,
    &ResearchEvent::description,
    &ResourceEvent::description,
    &StrengthEvent::description,
    &StrengthEventStruct::description,
    &SupplyEvent::description,
    &SupplyEventStruct::description,
    &Surrender1Event::description,
    &Surrender2Event::description,
    &TacticalConditionEventStruct::description,
    &TerritoryEvent::description,
    &UnitEvent::description,
    &VariableConditionEventStruct::description,
    &VictoryEvent::description,
    &WarEntryEvent::description,
};

// Factory for the sprite data root: it gives the reader an empty list to fill, returned as a
// pointer to the common base Stored. It is a named function because its address is passed to the
// registry below.
std::shared_ptr<Stored> new_sprite_data_list() { return std::make_shared<SpriteDataList>(); }

} // namespace

// Several threads may make the first call at once: the language lets one of them run the
// initializer of the static and holds the others until it is done, so none returns before the
// classes are registered.
void register_stored_classes()
{
    // The lambda is the initializer of a function-local static, so it runs when control first
    // reaches this line and not at program start. Calling the function is therefore what registers
    // the classes; linking this code in does nothing by itself.
    static const bool registered = [] {
        // The order of the table does not matter for building descriptions, because a derived
        // class calls its base's description function itself. Resource, for example, stands before
        // Terrain in the table, yet Resource::description() calls Terrain::description(), which
        // builds its own static at that moment.
        for (Description description : game_classes) register_stored_class(description);
        // A sprite data file's root is a GAME_LIST [GAME_OBJECT], read back as a SpriteDataList.
        register_stored_instantiation(&SpriteDataList::static_stored_type, &new_sprite_data_list);
        // The value only gives the static something to hold. If a registration throws before this
        // point, the static counts as uninitialized, and the next call runs the whole lambda again
        // from the first class.
        return true;
    }();
    (void)registered;
}

} // namespace qvk
