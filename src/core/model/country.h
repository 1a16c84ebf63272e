#pragma once
#include "model/combat_target_struct.h"
#include "model/data_map_entry.h"
#include "model/diplomacy.h"
#include "model/losses_struct.h"
#include "model/map_position.h"
#include "model/production_struct.h"
#include "model/research.h"
#include "model/unit_build_struct.h"
#include "support/political_alignments.h"
#include <memory>
#include <string>

namespace qvk {

// One of the 46 countries, held in the campaign's country_array at its id.
class Country : public Stored {
public:
    std::shared_ptr<LossesStruct> losses;
    std::shared_ptr<UnitBuildStruct> unit_build_info;
    std::shared_ptr<Research> research;
    std::shared_ptr<Diplomacy> diplomacy;
    Array<std::shared_ptr<CombatTargetStruct>> combat_target_info; // templates by unit type 0 to 21
    LinkedList<std::shared_ptr<MapPosition>> capitals_list;
    LinkedList<std::shared_ptr<MapPosition>> industrial_centers_list;
    LinkedList<std::shared_ptr<DataMapEntry>> initial_units_list;
    SortedTwoWayList<std::shared_ptr<ProductionStruct>> production_list; // earliest arrival first
    std::string user_name;
    bool human = false;
    bool surrendered = false;
    bool surrendered_once = false;
    bool prepared_for_war = false;
    bool annexed = false;
    bool cooperative = false;
    bool mirrored_units = false; // its units face west by default
    int id = 0;
    int parent_id = 0;
    int allied_parent_id = 0;
    int axis_parent_id = 0;
    int occupier_id = 0;
    Alignment alignment = Alignment::neutral;
    int build_flag = 0;
    int scorched_earth_flag = 0;
    int mpp = 0;
    int industrial_modifier = 0;
    int activation = 0; // readiness for war in percent; 100 is at war
    int max_occupational_efficiency = 0;
    int build_penalty = 0;
    int fortification_delay = 0; // days
    int paratroops_supply = 0;
    int max_hq_attachments = 0;
    int max_hq_attachment_range = 0;

    static constexpr int at_war = 100;
    bool is_at_war() const { return activation == at_war; }
    static constexpr int mpp_limit = 9999;

    void set_mpp(int value) { mpp = value < mpp_limit + 1 ? value : mpp_limit; }
    // What a commander of the rating costs for an HQ of the type: five percent of the country's price of the
    // type a rating point, rounded.
    int commander_cost(int hq_type, int rating) const;
    void set_activation(int value) { activation = value; }
    void set_prepared_for_war(bool value) { prepared_for_war = value; }
    void set_surrendered(bool value) { surrendered = value; }
    void set_surrendered_once(bool value) { surrendered_once = value; }
    void set_annexed(bool value) { annexed = value; }
    void set_mirrored_units(bool value) { mirrored_units = value; }
    void set_alignment(Alignment value) { alignment = value; }
    void set_parent_id(int value) { parent_id = value; }
    void set_occupier_id(int value) { occupier_id = value; }
    void set_id(int value) { id = value; }

    QVK_STORED_CLASS(Country)
};

} // namespace qvk
