/*
 * Builds display strings from localization keys: a single line naming a unit, and a list of class
 * names indexed by class number.
 */
#include "dialogs/unit/unit_texts.h"

#include "model/unit.h"
#include "support/constant_texts.h"
#include "support/localization_text.h"
#include "support/unit_ids.h"

namespace qvk {

std::string unit_name_line(const LocalizationText& texts, const Unit& unit)
{
    const std::string type = texts.localized_text(unit_type_text_key(unit.id));
    const std::string country = " (" + texts.localized_text(country_text_key(unit.country_id)) + ")";
    // Tested before the transport case, so that a transport without a name still shows its type
    // word.
    if (unit.name.empty()) return " " + type + country;
    if (unit.id == UnitIdConstants::transport || unit.id == UnitIdConstants::amphibious_transport)
        return " " + unit.name + country;
    return " " + unit.name + " " + type + country;
}

Array<std::string> target_type_text(const LocalizationText& texts)
{
    static constexpr const char* keys[] = {
        "#SOFT=", "#TANK=", "#AIR=", "#BOMBER=", "#NAVAL=", "#NAVAL_CARRIER=", "#SUBMARINE=", "#STRATEGIC="};
    // Both bounds are used as indices, so they must change together with the key table and the
    // loop's end.
    Array<std::string> names(0, 7);
    for (int type = 0; type <= 7; ++type) names.put(texts.localized_text(keys[type]), type);
    return names;
}

} // namespace qvk
