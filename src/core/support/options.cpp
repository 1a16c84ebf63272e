/*
 * Lists the option fields under their stored names, and makes and checks the password hashes kept
 * in two of them, using libsodium. Both password functions start the library before their first
 * call into it. Checking relies on the same cost settings as making, so changing them in one place
 * only would turn away every password.
 */
#include "support/options.h"

#include <sodium.h>

#include "support/failure.h"

namespace qvk {

const ClassDescription& Options::description()
{
    static const ClassDescription d = describe<Options>(
        "OPTIONS", attribute("axis_password", &Options::axis_password),
        attribute("allied_password", &Options::allied_password), attribute("fog_of_war", &Options::fog_of_war),
        attribute("weather", &Options::weather), attribute("undo_moves", &Options::undo_moves),
        attribute("allow_changes", &Options::allow_changes), attribute("production_delay", &Options::production_delay),
        attribute("soft_build_limits", &Options::soft_build_limits), attribute("ai", &Options::ai),
        attribute("hotseat", &Options::hotseat), attribute("email", &Options::email),
        attribute("network", &Options::network), attribute("axis_ai", &Options::axis_ai),
        attribute("research", &Options::research), attribute("diplomacy", &Options::diplomacy),
        attribute("railheads", &Options::railheads), attribute("home_builds", &Options::home_builds),
        attribute("difficulty", &Options::difficulty),
        attribute("computer_experience_bonus", &Options::computer_experience_bonus));
    return d;
}

namespace {
void ensure_sodium()
{
    // The static runs sodium_init once, on the first call; 1 means it was already started, so only
    // a negative result is a failure. That result is remembered, and later calls throw again
    // without another try.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw Failure("The password library could not be started");
}
} // namespace

std::string password_hash(std::string_view password)
{
    ensure_sodium();
    // Room for the whole text form with its closing zero: the salt and cost settings are part of
    // it, so nothing else has to be stored.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Failure("Out of memory for the password hash");
    return hash;
}

bool password_matches(const std::optional<std::string>& hash, std::string_view typed)
{
    if (!hash) return true;
    ensure_sodium();
    // Only a hash made with our own cost settings is checked: one from a hostile saved game could otherwise
    // ask for gigabytes of memory or hours of work.
    if (crypto_pwhash_str_needs_rehash(hash->c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    // The salt is read back from the hash; hashing the typed text anew with password_hash would
    // give a different string each time.
    return crypto_pwhash_str_verify(hash->c_str(), typed.data(), typed.size()) == 0;
}

} // namespace qvk
