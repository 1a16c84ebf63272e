#pragma once
#include "model/unit.h"

namespace qvk {

// A transport or amphibious transport and the land or air unit it carries.
class Transport : public Unit {
public:
    std::shared_ptr<Unit> unit; // none when empty
    bool moved = false;         // moved this turn

    void set_unit(std::shared_ptr<Unit> value) { unit = std::move(value); }
    void set_moved(bool value) { moved = value; }

    QVK_STORED_CLASS(Transport)
};

} // namespace qvk
