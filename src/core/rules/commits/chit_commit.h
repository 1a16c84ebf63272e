// Funding research and diplomacy chit by chit: what a purchase or a return of one research chit in an area
// asks of the country, and what it does to the chits and the MPP; a diplomacy chit bought for a country.
#pragma once

#include <string_view>

namespace qvk {

class Country;

enum class ChitRefusal {
    none,
    funding_limit, // the chits would be worth more than the research funding allows
    mpp,           // the country cannot pay the chit
    highest_level, // the area has reached its highest level: nothing left to research
    no_chit,       // nothing to give back, or the area holds its most chits
    mpp_ceiling,   // the refund would take the MPP past the most a country can hold
};

// Why one more chit in the area may not be bought, none when it may (the first refusal that applies).
ChitRefusal chit_purchase_refusal(const Country& country, int area);
// Why a chit of the area may not be given back, none when it may.
ChitRefusal chit_return_refusal(const Country& country, int area);
// The warning shown for a refusal, empty for those the arrows never offer.
std::string_view chit_refusal_text_key(ChitRefusal refusal);

// One chit more, paid at its full price; one chit less, half its price (truncated) given back.
void buy_chit(Country& country, int area);
void return_chit(Country& country, int area);
int chit_refund(const Country& country, int area);

// The major buys a diplomacy chit in the country `country_id` for `cost` MPP.
void buy_diplomacy_chit(Country& major, int country_id, int cost);

} // namespace qvk
