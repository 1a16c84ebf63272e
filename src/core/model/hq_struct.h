#pragma once
#include "support/stored_class.h"
#include <string>

namespace qvk {

// A named HQ that a country can build, with its command rating. Ordered so that a sorted list holds the
// highest rating first.
class HqStruct : public Stored {
public:
    std::string name;
    int rating = 0;

    void make_hq_struct(const std::string& name_, int rating_)
    {
        name = name_;
        rating = rating_;
    }
    void set_hq_struct_name(const std::string& name_) { name = name_; }

    bool operator<(const HqStruct& other) const { return other.rating < rating; }

    QVK_STORED_CLASS(HqStruct)
};

} // namespace qvk
