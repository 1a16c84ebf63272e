// Countries at war: diplomacy, war entry, surrender, liberation, morale, convoys and research; military statistics.
#pragma once

#include "model/military_strength_struct.h"
#include "model/resource_data.h"
#include "rules/resources/resource_calculations.h"
#include "support/constants.h"

namespace qvk {

class MilitaryAndCountryCalculations : public ResourceCalculations {
public:
    // Each country's counts of units and resources on the map, by country id 1 to 45; empty until counted.
    Array<std::shared_ptr<ResourceData>> resource_info_array{1, CountryIdConstants::highest_id};
    Array<std::shared_ptr<MilitaryStrengthStruct>> military_strength_info_array{1, CountryIdConstants::highest_id};

    // ---- what each major has on the map, for the reports (military_statistics.cpp) ----

    // New counts of the units the majors of the side control (what the side to move can see of them).
    void calculate_axis_military_strength();
    void calculate_allied_military_strength();
    // Adds the country's units to its record in military_strength_info_array.
    void calculate_military_strength_by_control(int32_t country_id);
    // New counts of the resources the majors of the side control.
    void calculate_number_of_axis_resources();
    void calculate_number_of_allied_resources();
    // A new count of the resources the country owns.
    void calculate_number_of_resources(int32_t country_id);
    // Add the resources the country owns (controls) to its record in resource_info_array.
    void calculate_number_of_resources_by_country(int32_t country_id);
    void calculate_number_of_resources_by_control(int32_t country_id);

    // ---- liberation and morale (liberation.cpp) ----

    // The surrendered countries whose seat of government their own side holds again, by id.
    LinkedList<int32_t> calculate_country_liberation_list() const;
    // Every land (naval) unit of the country changes its morale by a random percentage in the range; a loss
    // leaves a unit at 5 or less alone.
    void update_country_unit_morale_status(int32_t country_id, int32_t land_low, int32_t land_high,
                                           int32_t naval_low, int32_t naval_high);

protected:
    using ResourceCalculations::ResourceCalculations;

private:
    template <class Record, class Count>
    void count_side(int32_t alignment, Array<std::shared_ptr<Record>>& records, Count&& count);
    template <class Owns>
    void count_resources(int32_t country_id, Owns&& owns);
};

} // namespace qvk
