/*
 * Extends Unit with one public integer, `mode`, that starts at zero.
 */
#pragma once
#include "model/unit.h"

namespace qvk {

class Carrier : public Unit {
public:
    int mode = 0; // AirModeConstants

    void set_mode(int value) { mode = value; }

    QVK_STORED_CLASS(Carrier)
};

} // namespace qvk
