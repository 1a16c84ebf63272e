// The one exception type of the platform layer. It carries the result code of the failed call where the
// game's error log wants to name it (the DirectSound and DirectDraw codes the game's tables know).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qvk {

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& text, int32_t result_code = 0)
        : std::runtime_error(text), result_code_(result_code)
    {}
    int32_t result_code() const { return result_code_; }

private:
    int32_t result_code_;
};

} // namespace qvk
