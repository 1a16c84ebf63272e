#pragma once
// The texts the player reads for the game's constant ids. Each *_text routine builds a new array indexed by
// the id, filled with the localised texts of its keys; the English name tables are built once and shared.
#include "support/localization_text.h"
#include "support/stored_containers.h"
#include <string>
#include <string_view>

namespace qvk {

// The text key of a country's name, empty for an id without a country.
std::string_view country_text_key(int country_id);
// The text keys of a unit type (0 to 21) and of a resource type (0 to 7), empty outside them.
std::string_view unit_type_text_key(int unit_type_id);
std::string_view resource_type_text_key(int resource_type_id);
Array<std::string> country_text(const LocalizationText& texts); // 0 to 45
// The text key of a research area's name, empty for an id without an area.
std::string_view research_area_text_key(int area);
Array<std::string> terrain_text(const LocalizationText& texts);       // 0 to 11
Array<std::string> resource_type_text(const LocalizationText& texts); // 0 to 7
Array<std::string> unit_type_text(const LocalizationText& texts);     // 0 to 21
Array<std::string> surface_type_text(const LocalizationText& texts);  // 1 to 3
Array<std::string> alignment_text(const LocalizationText& texts);     // 0 to 2
Array<std::string> weather_text(const LocalizationText& texts);       // 0 to 3
Array<std::string> climate_text(const LocalizationText& texts);       // 0 to 2
Array<std::string> research_area_text(const LocalizationText& texts); // 0 to 17
Array<std::string> month_text(const LocalizationText& texts);         // 1 to 12
Array<std::string> season_text(const LocalizationText& texts);        // 0 to 4

// "Neutral", "Axis", "Allied" by alignment 0 to 2; not localised.
const Array<std::string>& alignment_names();
// "North" ... "North West" by direction 0 to 7; not localised.
const Array<std::string>& direction_names();
// The names of the directions set in the mask, bit 0 first, joined by " + "; empty for an empty mask.
std::string direction_mask_text(int mask);

} // namespace qvk
