#include "coach/hand_record.h"

namespace quintaro::coach {

std::string_view HandEndName(HandEnd end) {
    switch (end) {
    case HandEnd::kCollected:
        return "collected";
    case HandEnd::kLost:
        return "lost";
    case HandEnd::kNotPaid:
        break;
    }
    return "not paid";
}

std::optional<HandEnd> HandEndFromName(std::string_view name) {
    for (HandEnd end : {HandEnd::kNotPaid, HandEnd::kCollected, HandEnd::kLost})
        if (HandEndName(end) == name)
            return end;
    return std::nullopt;
}

std::string CardCodesText(const std::array<int16_t, 5> &cards) {
    std::string text;
    for (int16_t card : cards)
        text += (text.empty() ? "" : " ") + std::to_string(card);
    return text;
}

} // namespace quintaro::coach
