// How a war ends: a side wins by a victory event of the campaign, or the campaign's time runs out with none
// fired and the war ends in a stalemate.
#pragma once

#include <cstdint>
#include <string>

namespace qvk {

struct WarEnd {
    enum class Outcome { undecided, victory, stalemate };
    Outcome outcome = Outcome::undecided;
    int32_t winner = 0; // the alignment that won a victory: 1 Axis, 2 Allied; 0 otherwise
    std::string popup;  // the victory's text (it may be empty); empty in a stalemate

    bool decided() const { return outcome != Outcome::undecided; }
};

} // namespace qvk
