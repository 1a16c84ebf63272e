// A layer of the animation line of the window chain: the computer's purchases and their placing, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateUpgrades.
#pragma once

#include <memory>

#include "window/animation/animate_upgrades.h"

namespace qvk {

class Country;

class AnimatePurchases : public AnimateUpgrades {
public:
    using AnimateUpgrades::AnimateUpgrades;

    // The computer buys units and places them (ai/passes/computer_purchases.cpp): with the campaign's
    // purchases on, it re-forms destroyed units its build lists mark and buys what the purchase events in
    // force ask for; then, in every case, the units of its production lists whose date has come enter the
    // map (ai/passes/computer_purchase_arrival.cpp).
    void animate_purchases();
    // The sea area where the other side's ships most outnumber the side's own, the lowest of equals; -1 when
    // they outnumber it nowhere. The sea areas are numbered anew first.
    int32_t seazone_with_the_highest_enemy_unit_ratio();

protected:
    // A new unit of the kind for the country made from its template, and a unit's research levels as its
    // research country has them: the game window's unit rules.
    virtual std::shared_ptr<Unit> unit_from_template(int32_t kind, int32_t country_id) = 0;
    virtual void set_unit_levels(const std::shared_ptr<Unit>& unit) = 0;

private:
    struct Purchase;
    void reform_destroyed_units();
    void buy_units_of_purchase_events();
    std::shared_ptr<Unit> make_purchased_unit(const Purchase& purchase);
    void complete_purchase(const Purchase& purchase, const std::shared_ptr<Unit>& unit, bool marked_name);
    void place_units_whose_date_has_come();
    // Places the due unit of a production entry; false when it has nowhere to go.
    bool place_arrived_unit(const Country& country, const std::shared_ptr<Unit>& unit);
    std::shared_ptr<MapPosition> desired_purchase_position(const Unit& unit, int32_t& tag);
};

} // namespace qvk
