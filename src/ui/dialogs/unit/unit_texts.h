// The words the unit dialogs write about a unit: its name line and its numbers.
#pragma once

#include <string>

#include "support/stored_containers.h"

namespace qvk {

class LocalizationText;
class Unit;

// " " and the unit's type and country, its name before them when it has one; a transport's name already
// holds its type word, so it stands alone before the country.
std::string unit_name_line(const LocalizationText& texts, const Unit& unit);

// The names of the target classes 0 to 7.
Array<std::string> target_type_text(const LocalizationText& texts);

} // namespace qvk
