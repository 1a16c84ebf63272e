#pragma once
#include "model/land_unit.h"

namespace qvk {

class Paratroops : public LandUnit {
public:
    bool prepared = false; // prepared for a drop

    void set_prepared(bool value) { prepared = value; }

    QVK_STORED_CLASS(Paratroops)
};

} // namespace qvk
