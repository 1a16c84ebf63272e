/*
 * Decides whether one research chit may be bought or returned, and carries out the purchase or
 * return on the country's chits and MPP. The refusal functions only read; the buying and returning
 * functions write without checking, so a caller asks for the refusal first.
 */
#include "rules/commits/chit_commit.h"

#include "model/country.h"
#include "model/diplomacy.h"
#include "model/research.h"

namespace qvk {

ChitRefusal chit_purchase_refusal(const Country& country, int area)
{
    const Research& research = *country.research;
    if (research.chit_array.item(area) >= research.max_chits_array.item(area)) return ChitRefusal::no_chit;
    if (research.level_array.item(area) >= research.max_level_array.item(area)) return ChitRefusal::highest_level;
    const int funding = research.research_funding_mpp();
    const int price = research.cost_array.item(area);
    // Reaching the limit exactly is allowed: with 100 funded and a limit of 150, a price of 50
    // passes and 75 is refused. The first test also refuses a chit priced at zero once the limit
    // is reached.
    if (funding >= research.max_mpp || funding + price > research.max_mpp) return ChitRefusal::funding_limit;
    if (price > country.mpp) return ChitRefusal::mpp;
    return ChitRefusal::none;
}

ChitRefusal chit_return_refusal(const Country& country, int area)
{
    if (country.research->chit_array.item(area) <= 0) return ChitRefusal::no_chit;
    if (country.mpp + chit_refund(country, area) > Country::mpp_limit) return ChitRefusal::mpp_ceiling;
    return ChitRefusal::none;
}

std::string_view chit_refusal_text_key(ChitRefusal refusal)
{
    switch (refusal) {
    case ChitRefusal::funding_limit: return "#GAME_RESEARCH_WARNING_2=";
    case ChitRefusal::mpp: return "#GAME_RESEARCH_WARNING_1=";
    case ChitRefusal::mpp_ceiling: return "#GAME_RESEARCH_WARNING_3=";
    case ChitRefusal::none:
    case ChitRefusal::highest_level:
    case ChitRefusal::no_chit: break;
    }
    return "";
}

// Integer division drops the half: a cost of 75 gives back 37.
int chit_refund(const Country& country, int area) { return country.research->cost_array.item(area) / 2; }

void buy_chit(Country& country, int area)
{
    Research& research = *country.research;
    research.chit_array.put(research.chit_array.item(area) + 1, area);
    country.set_mpp(country.mpp - research.cost_array.item(area));
}

void return_chit(Country& country, int area)
{
    Research& research = *country.research;
    const int refund = chit_refund(country, area);
    research.chit_array.put(research.chit_array.item(area) - 1, area);
    country.set_mpp(country.mpp + refund);
}

void buy_diplomacy_chit(Country& major, int country_id, int cost)
{
    Diplomacy& d = *major.diplomacy;
    d.chit_array.put(d.chits_on(country_id) + 1, country_id);
    // The price is not compared with the MPP here, so the caller must know that the major can pay.
    major.set_mpp(major.mpp - cost);
}

} // namespace qvk
