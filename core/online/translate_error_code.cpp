#include "online/net_get.h"

namespace quintaro {

// The texts are those of the built-in English pack: the window shows the player's pack's.
std::string CNetGet::ErrorCodeKey(int32_t lErrorCode) {
    std::string key = "Net" + std::to_string(lErrorCode);
    return lErrorCode > 0 && !EnglishTexts().GetText(key).empty() ? key : "NetNone";
}

std::string CNetGet::TranslateErrorCode(int32_t lErrorCode) {
    return EnglishTexts().GetText(ErrorCodeKey(lErrorCode));
}

} // namespace quintaro
