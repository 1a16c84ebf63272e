#pragma once
// The small tests that the campaign check is made of, shared by the checks of the map, the countries and the
// scripted events. Each throws Failure with a text that names what is wrong and where.
#include "model/map_position.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/research_areas.h"
#include "support/stored_containers.h"
#include "support/unit_ids.h"
#include <memory>
#include <string>

namespace qvk {
class Campaign;
class Unit;
} // namespace qvk

namespace qvk::campaign_check {

constexpr int last_unit_type = UnitIdConstants::highest_id;
constexpr int last_research_area = ResearchConstants::highest_area;
constexpr int last_country = CountryIdConstants::highest_id;

[[noreturn]] inline void fault(const std::string& text) { throw Failure("Campaign check: " + text); }

inline std::string at(int x, int y) { return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

inline void check_range(int value, int low, int high, const std::string& what)
{
    if (value < low || value > high)
        fault(what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
              std::to_string(high));
}

inline void check_country_id(int id, const std::string& what) { check_range(id, 0, last_country, what); }

// The size of the campaign's map, for the positions it holds.
struct MapSize {
    int width = 0;
    int height = 0;
};

inline void check_cell(int x, int y, const MapSize& map, const std::string& what)
{
    if (x < 0 || x >= map.width || y < 0 || y >= map.height) fault(what + at(x, y) + " lies outside the map");
}

inline void check_position(const std::shared_ptr<MapPosition>& position, const MapSize& map, const std::string& what)
{
    if (!position) fault(what + " is missing");
    check_cell(position->x, position->y, map, what);
}

inline void check_positions(const LinkedList<std::shared_ptr<MapPosition>>& list, const MapSize& map,
                            const std::string& what)
{
    for (const auto& position : list) check_position(position, map, what);
}

template <class T>
inline void check_bounds(const Array<T>& array, int lower, int upper, const std::string& what)
{
    if (array.lower() != lower || array.upper() != upper)
        fault(what + " runs " + std::to_string(array.lower()) + " to " + std::to_string(array.upper()) +
              " instead of " + std::to_string(lower) + " to " + std::to_string(upper));
}

template <class T>
inline void check_present(const std::shared_ptr<T>& object, const std::string& what)
{
    if (!object) fault(what + " is missing");
}

inline void check_date(const Date& date, const std::string& what)
{
    check_range(date.month(), 1, 12, what + "'s month");
    check_range(date.day(), 1, 31, what + "'s day");
}

// A unit's ids, class and records; a transport's cargo with it.
void check_unit(const Unit& unit, const MapSize& map, const std::string& what);
const Unit* checked_cargo(const Unit& unit, const std::string& what);

// The scripted events and the two variable arrays of the campaign (events/event_check.cpp).
void check_events(const Campaign& campaign, const MapSize& map);

} // namespace qvk::campaign_check
