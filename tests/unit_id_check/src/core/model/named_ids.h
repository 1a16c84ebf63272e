// Named unit ids, the kind questions, the ids of resources and plans, named command ids, named country ids and
// the state of war: the unit-id check must let these pass.
#pragma once
inline bool named_ids_pass(const Unit& unit, const Resource* resource, const PlanEvent& plan)
{
    return unit.id == UnitIdConstants::amphibious_transport || unit_kinds::is_aircraft(unit.id) ||
           (resource && resource->id == 0) || plan.id == 14;
}

inline bool named_commands_pass(PopupMenu& menu, int command_id, int sack_position)
{
    menu.enable_item(sack_position, MenuFlags::by_position | MenuFlags::grayed);
    return command_id == MenuCommandIds::unload || menu.menu_state(MenuCommandIds::cancel) != -1;
}

inline bool named_countries_pass(const Tile& tile, const Country& country, int country_id, int surrendered_id)
{
    return tile.country_id == CountryIdConstants::sea || tile.control_id != CountryIdConstants::neutral ||
           country_id == any_country_id || country_id == surrendered_id || country.is_at_war() ||
           country.activation < 0 || country.activation == Country::at_war;
}

inline bool named_weather_zones_pass(const Campaign& c, int zone, int x, int y)
{
    return zone != no_weather_zone || c.weather_map.item(x, y) == no_weather_zone;
}
