/*
 * Seeds the random sequence at construction, then turns one draw per call into an integer or a
 * yes-or-no answer.
 */
#include "rules/game_engine.h"

#include "platform/clock.h"
#include "support/failure.h"

namespace qvk {

GameEngine::GameEngine(std::shared_ptr<Campaign> campaign_, std::shared_ptr<Options> options_,
                       std::string execution_path_)
    : campaign(std::move(campaign_)), options(std::move(options_)), execution_path(std::move(execution_path_))
{
    const clock::LocalTime now = clock::local_time();
    // Only hour, minute and second enter the seed, never the date.
    rnd.set_seed(seed_from_time_of_day(now.hour, now.minute, now.second));
}

int32_t GameEngine::random_integer(int32_t low, int32_t high)
{
    return guarded_engine("random_integer", [&] { return integer_from_draw(low, high, rnd.next_real()); });
}

bool GameEngine::random_boolean(int32_t percentage)
{
    // The draw is taken before the percentage is looked at, so even 0 or 100 advances the
    // sequence.
    return guarded_engine("random_boolean", [&] { return boolean_from_draw(percentage, rnd.next_real()); });
}

} // namespace qvk
