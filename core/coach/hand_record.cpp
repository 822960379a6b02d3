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

HandEnd HandEndFromName(std::string_view name) {
    for (HandEnd end : {HandEnd::kCollected, HandEnd::kLost})
        if (HandEndName(end) == name)
            return end;
    return HandEnd::kNotPaid;
}

} // namespace quintaro::coach
