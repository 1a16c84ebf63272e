// The pieces the sample campaign's events are made of: places found by name, the common fields, and the
// conditions on countries and on the units near a place.
#pragma once

#include "sample_map.h"

#include "events/activation_2_condition_event_struct.h"
#include "events/game_event.h"
#include "events/variable_condition_event_struct.h"
#include "model/map_position.h"
#include "support/political_alignments.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qvk::sample {

// The places of the map by name.
class Places {
public:
    explicit Places(const SampleMap& map)
    {
        for (const auto& n : map.names) at_[n.name] = MapPosition(n.x, n.y);
    }
    MapPosition operator()(const std::string& name) const
    {
        auto found = at_.find(name);
        if (found == at_.end()) throw std::runtime_error("history: no place named " + name + " on the map");
        return found->second;
    }
    std::shared_ptr<MapPosition> shared(const std::string& name) const
    {
        return std::make_shared<MapPosition>((*this)(name));
    }
    LinkedList<std::shared_ptr<Stored>> list(const std::vector<std::string>& names) const
    {
        LinkedList<std::shared_ptr<Stored>> positions;
        for (const auto& name : names) positions.extend(shared(name));
        return positions;
    }

private:
    std::map<std::string, MapPosition> at_;
};

inline std::shared_ptr<GlobalVariableStruct> any_variable()
{
    auto g = std::make_shared<GlobalVariableStruct>();
    g->make_global_variable(1, 1, 100);
    return g;
}

inline std::shared_ptr<LinkStruct> link_to(int decision = 0, bool yes = true)
{
    auto l = std::make_shared<LinkStruct>();
    l->make_link(decision, yes ? 1 : 0);
    return l;
}

// The common fields: switched on, for any game and level, with the roll, the type and the decision link.
template <class E>
std::shared_ptr<E> event(const std::string& name, const std::string& popup, int trigger, int type,
                         std::shared_ptr<LinkStruct> link = link_to(), LinkedList<std::shared_ptr<Stored>> list = {})
{
    auto e = std::make_shared<E>();
    e->make_game_event(std::move(list), name, popup, "", "", trigger, true, type, AiIdConstants::any, 0, any_variable(),
                       std::move(link));
    return e;
}

// A country condition: the country leans to the side with at least the activation (100: at war).
inline std::shared_ptr<VariableConditionEventStruct> leaning(int country_id, Alignment alignment, int activation)
{
    auto c = std::make_shared<VariableConditionEventStruct>();
    c->country_id = country_id;
    c->alignment = alignment;
    c->activation = activation;
    c->flag = false;
    return c;
}

// Units of the side (and of the country, when not 0) near the place.
inline std::shared_ptr<Activation2ConditionEventStruct> units_near(const MapPosition& place, int distance, int units,
                                                                   Alignment alignment, int country_id)
{
    auto r = std::make_shared<Activation2ConditionEventStruct>();
    r->map_position = std::make_shared<MapPosition>(place);
    r->min_distance = r->max_distance = distance;
    r->min_units = r->max_units = units;
    r->alignment = alignment;
    r->country_id = country_id;
    return r;
}

} // namespace qvk::sample
