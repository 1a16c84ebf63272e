// What a pass over the tiles asks of each tile's country (is it at war, is it of the side not moving),
// looked up once a pass for the usual country ids instead of once a tile.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/country.h"
#include "support/stored_containers.h"

namespace qvk {

template <class Asked>
class CountryAnswers {
public:
    static constexpr uint8_t missing = 0, known = 1, asked_for = 3;

    // asked(country) is the question; `answer` is missing for an id without a country.
    CountryAnswers(const Array<std::shared_ptr<Country>>& countries, Asked asked) : countries_(countries), asked_(asked)
    {
        for (int32_t id = 0; id < int32_t(answers_.size()); ++id) answers_[size_t(id)] = look_up(id);
    }
    uint8_t answer(int32_t id) const { return uint32_t(id) < answers_.size() ? answers_[size_t(id)] : look_up(id); }
    // The answers of the ids below 256, the others being looked up as asked.
    const std::array<uint8_t, 256>& first_answers() const { return answers_; }

private:
    uint8_t look_up(int32_t id) const
    {
        if (!countries_.valid_index(id) || countries_.item(id) == nullptr) return missing;
        return asked_(*countries_.item(id)) ? asked_for : known;
    }
    const Array<std::shared_ptr<Country>>& countries_;
    Asked asked_;
    std::array<uint8_t, 256> answers_{};
};

} // namespace qvk
