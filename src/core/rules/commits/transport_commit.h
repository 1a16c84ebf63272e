// The writes of a sea voyage without a window: what moving a unit by rail or by sea costs and its payment,
// and a transport's cargo as it goes ashore.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/movement/movement_costs.h"

namespace qvk {

class Campaign;
class Game;
class MapPosition;
class Transport;
class Unit;

// What moving the unit costs in MPP: the campaign's movement cost entry (MovementCostEntry::operational,
// transport or amphibious_transport) as a percentage of the unit's cost, less the share that the research of
// its country in field 15 takes off, rounded down.
int32_t movement_cost_in_mpp(const Campaign& campaign, const Unit& unit, int32_t entry);

// The country that commands the unit pays that cost.
void pay_movement_cost(Game& game, const Unit& unit, int32_t entry);

// The action points a transport sets out with from a port of the supply: all of them above 5 (or when it has
// one only), one fewer from a port with some supply, half from one with none.
int32_t transport_action_points(int32_t supply, int32_t maximum);

// The new transport (amphibious or not) that carries the land unit to sea from `start`, named `name`: its
// nation's transport picture; the unit's country, control, strength, experience and morale; its country's
// combat values for the kind, attack and defence the means of the three naval ones. An amphibious transport
// sets out with full supply, its morale anew and no action points; a transport with the supply of the port
// it leaves and the action points that gives. The land unit, which still stands where it was, loses its
// entrenchment. The transport is not placed.
std::shared_ptr<Transport> transport_for_voyage(Game& game, const std::shared_ptr<Unit>& land_unit,
                                                const MapPosition& start, bool amphibious, const std::string& name);

// The land unit on `at` puts to sea at `start` in the new transport of transport_for_voyage: the transport
// stands on `start` (the fog map following), `at_sea` is called, then the land unit leaves `at` and the HQ
// list that held it there (the fog map there holds nothing). Answers the transport.
std::shared_ptr<Transport> commit_embarkation(Game& game, const MapPosition& at, const MapPosition& start,
                                              bool amphibious, const std::string& name,
                                              const std::function<void()>& at_sea);

// What the cargo suffered on its way ashore: its strength after each casualty roll that hit, in order.
struct Landing {
    std::vector<int32_t> strengths_after_casualties;
    bool casualties() const { return !strengths_after_casualties.empty(); }
};

// The transport on `from` sets its cargo on `to`: the cargo takes the transport's strength, the supply of a
// port unloading (5) or one more than the amphibious transport's, its morale anew from the transport's, one
// action point and one strike, and is marked as unloaded. An amphibious transport unloading away from a port
// onto an enemy tile risks casualties once by the cargo's supply and once more on rough terrain or a resource,
// each costing between a half and all but one of its strength. The cargo is not placed.
Landing unload_cargo(Game& game, Transport& transport, const MapPosition& from, const MapPosition& to);

// The transport on `from` sets its cargo ashore on `to` (unload_cargo): the cargo stands on `to`, `ashore`
// is called with what it suffered, then the transport leaves the map. The fog map follows on both tiles.
Landing set_cargo_ashore(Game& game, const MapPosition& from, const MapPosition& to,
                         const std::function<void(const Landing&)>& ashore);

} // namespace qvk
