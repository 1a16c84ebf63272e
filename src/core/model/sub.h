/*
 * Extends Unit with one more stored number, the mode.
 */
#pragma once
#include "model/unit.h"

namespace qvk {

class Sub : public Unit {
public:
    int mode = 0; // SubModeConstants

    void set_mode(int value) { mode = value; }

    QVK_STORED_CLASS(Sub)
};

} // namespace qvk
