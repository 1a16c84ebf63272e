// The economy of the rules object: production points, turn length, production lists and resource strength.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/paths/path_and_range_calculations.h"

namespace qvk {

class ConvoyEvent;

// What the economy reads of a convoy event.
struct ConvoyTerms {
    bool flag = false;
    int32_t country_id = 0;                                        // the source
    int32_t transfer_id = 0;                                       // the receiver
    int32_t percentage = 0;                                        // of the source's income
    Array<int32_t> season_decrease_array{1, {100, 100, 100, 100}}; // percent that sails, by season 1 to 4
};

class ResourceCalculations : public PathAndRangeCalculations {
public:
    // The convoys running and waiting this turn, and the sea route of each, in the same order.
    LinkedList<std::shared_ptr<ConvoyEvent>> active_convoy_event_list;
    LinkedList<std::shared_ptr<ConvoyEvent>> inactive_convoy_event_list;
    LinkedList<PositionValueList> active_convoy_event_path_list;
    LinkedList<PositionValueList> inactive_convoy_event_path_list;

    // ---- income (production_points.cpp) ----

    // The income of the resources the country owns and the controller holds, normalised to the turn.
    float calculate_military_production_points_from_country(int32_t country_id, int32_t control_id) const;
    // The income of a major from every resource it holds, normalised, less what its minors ship by convoy.
    float calculate_military_production_points(int32_t major_id) const;
    // Every major of the side adds its income to its stock; the computer's side gets its difficulty bonus.
    void calculate_axis_military_production_points();
    void calculate_allied_military_production_points();

    // Some minor of the major's alignment, led by the major, is at war and neither surrendered nor annexed
    // (active_minors.cpp).
    bool has_active_minor(int32_t major_id) const;

    // ---- turn length (turn_length.cpp) ----

    // The pairs of turns still to be played before the date passes the end date, the pair under way not
    // counted.
    int32_t turns_remaining() const;

    // ---- production queues (production_lists.cpp) ----

    // Surrendered and annexed countries lose the units they had queued.
    void wipe_out_production_lists_for_surrendered_or_annexed_countries();
    // The side to move has a queued unit whose arrival date has come.
    bool new_units_available() const;

    // ---- resource strength (resource_strength.cpp) ----

    // Resources linked to a capital or an industrial centre of a major of the side recover a point a turn;
    // cut-off ones fall back to 5; occupied ones are capped by their owner's occupational efficiency.
    void calculate_axis_resource_strength();
    void calculate_allied_resource_strength();
    // One flood from the start on behalf of the major; `held` are the cells scripts keep as they are.
    void calculate_resource_strength(const MapPosition& start, int32_t country_id, const PositionValueList& held);
    bool queueable_resource_strength_tile(int32_t country_id, const MapPosition& from, const MapPosition& to,
                                          const Map<int32_t>& visited_map) const;
    // The major's resources that no flood reached.
    void calculate_non_connected_resource_strength(int32_t country_id, const PositionValueList& held);
    // The resource on the tile may be raised one level now: its controller's radar research is ahead of it
    // and the controller can pay the owner's price.
    bool upgradeable_resource(const Resource& resource, const Tile& tile) const;

    // ---- what the economy reads of the script events ----

    // The convoy's own terms.
    virtual std::optional<ConvoyTerms> convoy_terms(const ConvoyEvent& convoy) const;
    // The cells of every resource event switched on: their resources keep their strength.
    virtual PositionValueList held_resource_positions() const;

    // 1 where a resource was updated by a flood of the last side pass.
    Map<int32_t> connected_resource_map;

    // Out of line, where the convoy events are complete: the rules object's files see them only declared.
    ~ResourceCalculations() override;

protected:
    ResourceCalculations(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options,
                         std::string execution_path);

private:
    // The income of one eligible tile; with `industrial_technology` a major owner's research adds to its
    // modifier.
    double resource_income(const Tile& tile, const Resource& resource, bool industrial_technology) const;
    // The income of the eligible tiles that pass the test, normalised.
    template <class Counts>
    float normalised_income(Counts&& counts, bool industrial_technology) const;
    void collect_side_military_production_points(Alignment alignment);
    void calculate_side_resource_strength(Alignment alignment);
    // The strength a connected resource takes.
    void update_connected_resource(Resource& resource, const Tile& tile, const MapPosition& position) const;
    // The maximum strength of the resource's type: a fortress takes the fortification's.
    int32_t maximum_resource_strength(const Resource& resource) const;

    FloodWork resource_flood_work;
};

} // namespace qvk
