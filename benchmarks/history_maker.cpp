// Writes a made-up hand history of COUNT hands at PATH through the history's port, as the game
// would have written it over years of play; the exports benchmark reads it back.
// Usage: quintaro-history-maker COUNT PATH
#include "generated_hands.h"
#include "sqlite_hand_history.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>

int main(int argc, char **argv) {
    long long count = 0;
    const std::string_view text = argc == 3 ? argv[1] : "";
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (argc != 3 || error != std::errc{} || end != text.data() + text.size() || count < 0) {
        std::fputs("usage: quintaro-history-maker COUNT PATH\n", stderr);
        return 2;
    }
    if (std::filesystem::exists(argv[2])) {
        std::fprintf(stderr, "quintaro-history-maker: %s is there already\n", argv[2]);
        return 1;
    }
    quintaro::SqliteHandHistory history(argv[2]);
    if (!quintaro::AppendGeneratedHands(history, count)) {
        std::fprintf(stderr, "quintaro-history-maker: %s\n", history.Detail().c_str());
        return 1;
    }
    return 0;
}
