// Counting a country's units of a type, the names in use and the build lists of names that purchases draw
// from. HQs draw from the country's HQ list (highest rating first), every other type from its list of names
// (in alphabetical order). A new entry goes before its equals; a renamed entry keeps its place.
#include <memory>
#include <string>

#include "model/campaign.h"
#include "model/transport.h"
#include "model/unit_kinds.h"
#include "rules/engine/game_engine.h"
#include "support/failure.h"

namespace qvk {

namespace {

using NameList = SortedTwoWayList<std::string>;
using HqList = SortedTwoWayList<std::shared_ptr<HqStruct>>;

UnitBuildStruct& build_info(const Campaign& campaign, int32_t country_id)
{
    const auto& country = campaign.country_array.item(country_id);
    if (!country || !country->unit_build_info) throw Failure("The country has no build information.");
    return *country->unit_build_info;
}

HqList& hq_list(const Campaign& campaign, int32_t country_id) { return build_info(campaign, country_id).hq_list; }

NameList& name_list(const Campaign& campaign, int32_t country_id, int32_t unit_type_id)
{
    return build_info(campaign, country_id).name_array.item(unit_type_id);
}

// The unit that stands for (country, type) in this map cell: a transport of the country carrying a unit of
// the type counts as the unit it carries; otherwise the unit itself when its country and type match.
const Unit* matching_unit(const Unit& unit, int32_t country_id, int32_t unit_type_id)
{
    if (const auto* transport = dynamic_cast<const Transport*>(&unit)) {
        if (transport->country_id == country_id && transport->unit && transport->unit->id == unit_type_id)
            return transport->unit.get();
    }
    if (unit.country_id == country_id && unit.id == unit_type_id) return &unit;
    return nullptr;
}

// Calls `visit` for each of the country's units of the type, on the map row by row, then in its
// production queue, then travelling on loops, until `visit` returns true; returns whether it did.
template <class Visit>
bool visit_units_of_type(const Campaign& campaign, int32_t country_id, int32_t unit_type_id, Visit&& visit)
{
    const Map<std::shared_ptr<Unit>>& units = campaign.unit_map;
    for (int32_t y = 0; y < units.height(); ++y) {
        for (int32_t x = 0; x < units.width(); ++x) {
            const auto& unit = units.item(x, y);
            if (!unit) continue;
            if (const Unit* match = matching_unit(*unit, country_id, unit_type_id); match && visit(*match)) return true;
        }
    }
    for (const auto& order : campaign.country_array.item(country_id)->production_list) {
        if (order && order->unit && order->unit->country_id == country_id && order->unit->id == unit_type_id &&
            visit(*order->unit))
            return true;
    }
    for (const auto& circuit : campaign.loop_list) {
        if (!circuit) continue;
        for (const auto& traveller : circuit->unit_list) {
            if (!traveller || !traveller->unit) continue;
            if (const Unit* match = matching_unit(*traveller->unit, country_id, unit_type_id); match && visit(*match))
                return true;
        }
    }
    return false;
}

} // namespace

int32_t GameEngine::number_of_unit_type(int32_t country_id, int32_t unit_type_id) const
{
    return guarded_engine("number_of_unit_type", [&] {
        int32_t count = 0;
        visit_units_of_type(*campaign, country_id, unit_type_id, [&](const Unit&) {
            ++count;
            return false;
        });
        return count;
    });
}

bool GameEngine::has_unit_name(int32_t country_id, int32_t unit_type_id, const std::string& name) const
{
    return guarded_engine("has_unit_name", [&] {
        return visit_units_of_type(*campaign, country_id, unit_type_id,
                                   [&](const Unit& unit) { return unit.name == name; });
    });
}

bool GameEngine::build_list_has_unit_name(int32_t country_id, int32_t unit_type_id, const std::string& name) const
{
    return guarded_engine("build_list_has_unit_name", [&] {
        if (unit_kinds::is_hq(unit_type_id)) {
            for (const auto& entry : hq_list(*campaign, country_id))
                if (entry && entry->name == name) return true;
            return false;
        }
        return name_list(*campaign, country_id, unit_type_id).has(name);
    });
}

void GameEngine::add_build_list_name(int32_t country_id, int32_t unit_type_id, const std::string& name)
{
    guarded_engine("add_build_list_name", [&] {
        if (unit_kinds::is_hq(unit_type_id)) {
            // A new HQ has no rating yet: it goes after the rated HQs, before the unrated ones.
            HqList& list = hq_list(*campaign, country_id);
            auto entry = std::make_shared<HqStruct>();
            entry->make_hq_struct(name, 0);
            int32_t place = 1;
            while (place <= list.count() && list.i_th(place)->rating > entry->rating) ++place;
            list.insert_at(entry, place);
            return;
        }
        NameList& list = name_list(*campaign, country_id, unit_type_id);
        int32_t place = 1;
        while (place <= list.count() && list.i_th(place) < name) ++place;
        list.insert_at(name, place);
    });
}

void GameEngine::remove_build_list_name(int32_t country_id, int32_t unit_type_id, const std::string& name)
{
    guarded_engine("remove_build_list_name", [&] {
        if (unit_kinds::is_hq(unit_type_id)) {
            HqList& list = hq_list(*campaign, country_id);
            for (int32_t i = list.count(); i >= 1; --i)
                if (list.i_th(i) && list.i_th(i)->name == name) list.remove_i_th(i);
            return;
        }
        NameList& list = name_list(*campaign, country_id, unit_type_id);
        for (int32_t i = list.count(); i >= 1; --i)
            if (list.i_th(i) == name) list.remove_i_th(i);
    });
}

void GameEngine::replace_build_list_name(int32_t country_id, int32_t unit_type_id, const std::string& old_name,
                                         const std::string& new_name)
{
    guarded_engine("replace_build_list_name", [&] {
        if (unit_kinds::is_hq(unit_type_id)) {
            for (const auto& entry : hq_list(*campaign, country_id))
                if (entry && entry->name == old_name) entry->set_hq_struct_name(new_name);
            return;
        }
        NameList& list = name_list(*campaign, country_id, unit_type_id);
        for (int32_t i = 1; i <= list.count(); ++i)
            if (list.i_th(i) == old_name) list.put_i_th(new_name, i);
    });
}

int32_t GameEngine::build_list_hq_rating(int32_t country_id, int32_t, const std::string& name) const
{
    return guarded_engine("build_list_hq_rating", [&] {
        int32_t rating = 0;
        for (const auto& entry : hq_list(*campaign, country_id)) {
            if (!entry || entry->name != name) continue;
            rating = entry->rating;
            if (rating != 0) break;
        }
        return rating;
    });
}

} // namespace qvk
