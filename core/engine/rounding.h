#pragma once
#include <cmath>
#include <cstdint>

namespace quintaro {

// Float to integer conversions round to nearest, halves to even.
inline int32_t ToInt32(double value) {
    return static_cast<int32_t>(std::nearbyint(value));
}
inline int16_t ToInt16(double value) {
    return static_cast<int16_t>(std::nearbyint(value));
}

} // namespace quintaro
