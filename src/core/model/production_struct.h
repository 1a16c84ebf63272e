#pragma once
#include "model/unit.h"
#include <memory>

namespace qvk {

// A unit bought and waiting in a country's production queue; the earliest arrival sorts first.
class ProductionStruct : public Stored {
public:
    std::shared_ptr<Unit> unit;
    Date date; // arrival date

    bool operator<(const ProductionStruct& other) const;

    QVK_STORED_CLASS(ProductionStruct)
};

} // namespace qvk
