// Countries at war: diplomacy, war entry, surrender, liberation, morale, convoys and research; military statistics.
#pragma once

#include "model/military_strength_struct.h"
#include "model/resource_data.h"
#include "rules/resources/resource_calculations.h"
#include "support/country_ids.h"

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
    void update_country_unit_morale_status(int32_t country_id, int32_t land_low, int32_t land_high, int32_t naval_low,
                                           int32_t naval_high);

    // ---- surrender (surrender.cpp) ----

    // The countries whose seat of government a country of the other side holds, by id.
    LinkedList<int32_t> calculate_country_surrender_list() const;
    // The country's land units on the map; with `own_soil` only those on its own tiles.
    int32_t calculate_number_of_land_units(int32_t country_id, bool own_soil) const;
    // What each country is worth to a conqueror (its resources and units), a running maximum kept in its `id`.
    void reset_maximum_surrender_mpp();
    void calculate_maximum_surrender_mpp();
    // The plunder a country pays on its first surrender: 150 to 200 percent of its worth, and with a computer
    // player more for the computer's conquests and less for the person's, by the difficulty.
    int32_t calculate_random_plundering_amount(int32_t country_id);

    // ---- the weight of diplomacy (diplomatic_activity.cpp) ----

    // By target country 1 to 45: the chits of the other side's (the side to move's) majors times their
    // influence.
    Array<int32_t> calculate_enemy_diplomatic_activity() const;
    Array<int32_t> calculate_friendly_diplomatic_activity() const;
    // By target: the side to move's major with the most weight there, 0 for none.
    Array<int32_t> calculate_highest_friendly_diplomatic_activity() const;

    // ---- research against the enemy (research_levels.cpp) ----

    // By area 0 to 17: the level of the other side's major furthest ahead, as far as its intelligence lets
    // it be seen.
    Array<int32_t> calculate_highest_enemy_research_levels() const;

protected:
    using ResourceCalculations::ResourceCalculations;

private:
    // The countries whose seat of government (not under neutral control) has an owner `surrendered` or not,
    // held by a country of their own side or of the other one.
    LinkedList<int32_t> countries_by_seat_holder(bool surrendered, bool own_side) const;
    Array<int32_t> diplomatic_activity_of(Alignment alignment) const;
    template <class Record, class Count>
    void count_side(Alignment alignment, Array<std::shared_ptr<Record>>& records, Count&& count);
    template <class Owns>
    void count_resources(int32_t country_id, Owns&& owns);
};

} // namespace qvk
