/*
 * Gives each button set and icon a fixed text. The results are string literals, so the caller has
 * nothing to free.
 */
#include "ports/message_boxes.h"

namespace quintaro {

const char *ButtonsName(BoxButtons buttons) {
    switch (buttons) {
    case BoxButtons::OkCancel:
        return "OKCancel";
    case BoxButtons::YesNoCancel:
        return "YesNoCancel";
    // Ok lands here, as would an enumerator added without its own case.
    default:
        return "OK";
    }
}

const char *IconName(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Information:
        return "information";
    case BoxIcon::Question:
        return "question";
    case BoxIcon::Exclamation:
        return "exclamation";
    case BoxIcon::Critical:
        return "critical";
    default:
        return "none";
    }
}

} // namespace quintaro
