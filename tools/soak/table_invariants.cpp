#include "table_invariants.h"

#include <cmath>
#include <set>

namespace quintaro {
namespace {

using nlohmann::json;

bool IsWholeAndNotNegative(const json &value) {
    if (!value.is_number())
        return false;
    const double number = value.get<double>();
    return number >= 0 && number == std::trunc(number);
}

// The amount as a digit row shows it: zero-padded to the row's width.
std::string Padded(const json &amount, std::size_t width) {
    std::string digits = std::to_string(amount.get<int64_t>());
    return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

// The faces shown in the two card rows (a hand's data may outlive its cards, which are then
// shown face down).
std::string CardsShownTwice(const json &dump) {
    std::set<int> seen;
    for (const char *row : {"ImgButCarta", "ImgButCartaCpu"})
        for (int slot = 1; slot <= 5; ++slot) {
            const json &control = dump.at("controls").at(row + ("(" + std::to_string(slot) + ")"));
            const int picture = control.at("picture").get<int>();
            const bool face =
                picture >= 101 && picture <= 413 && picture % 100 >= 1 && picture % 100 <= 13;
            if (control.at("visible").get<bool>() && face && !seen.insert(picture).second)
                return "card " + std::to_string(picture) + " is on the table twice";
        }
    return {};
}

// Actions that start a game afresh: the holding changes by design.
bool StartsAGame(const std::string &action) {
    return action == "press ImgButNew" || action == "press ImgButLoad" ||
           action == "menu mnurestart" || action == "menu mnuLoad";
}

double Holding(const json &dump) {
    return dump.at("Credit").get<double>() + dump.at("Bet").get<double>();
}

} // namespace

std::string TableInvariants::Check(const json &dump, const std::string &action) {
    for (const char *amount : {"Credit", "Bet", "Win"})
        if (!IsWholeAndNotNegative(dump.at(amount)))
            return std::string(amount) + " is " + dump.at(amount).dump();
    if (std::string twice = CardsShownTwice(dump); !twice.empty())
        return twice;
    const std::string phase = dump.at("Phase").get<std::string>();
    // The attract mode's rows show chance amounts; everywhere else they show the table's.
    if (phase != "Presentazione" && !phase.empty()) {
        const json &digits = dump.at("digits");
        if (digits.at("ImgNumeriCred") != Padded(dump.at("Credit"), 10))
            return "the credit row shows " + digits.at("ImgNumeriCred").dump() + " for " +
                   dump.at("Credit").dump();
        // While a paid hand's win is at stake the bet pile holds it and the win row shows it;
        // the bet row keeps the hand's bet.
        const bool atStake = digits.at("ImgNumeriVinc") != Padded(json(0), 9);
        if (atStake && phase != "FineMano" && phase != "Raddoppio")
            return "the win row shows " + digits.at("ImgNumeriVinc").dump() + " in " + phase;
        if (atStake && digits.at("ImgNumeriVinc") != Padded(dump.at("Bet"), 9))
            return "the win row shows " + digits.at("ImgNumeriVinc").dump() + " for " +
                   dump.at("Bet").dump();
        const json &bet = dump.at(atStake ? "LastBet" : "Bet");
        if (digits.at("ImgNumeriPunt") != Padded(bet, 9))
            return "the bet row shows " + digits.at("ImgNumeriPunt").dump() + " for " + bet.dump();
    }
    // Between hands chips only move between credit and bet.
    Between now{phase, dump.at("Statistics").at("HandsPlayed"), Holding(dump)};
    if (previous_ && phase == "Puntata" && previous_->phase == "Puntata" &&
        previous_->handsPlayed == now.handsPlayed && !StartsAGame(action) &&
        previous_->holding != now.holding)
        return "the chips went from " + std::to_string(previous_->holding) + " to " +
               std::to_string(now.holding) + " between hands";
    previous_ = std::move(now);
    return {};
}

json TableInvariants::ParseForCheck(std::string_view dumpText) {
    // Kept: the top-level values the rules read, and below them the card rows, the
    // digit rows and the count of hands, with all they hold. The parser still reads every
    // byte, so text that is not JSON is still refused.
    static const std::set<std::string, std::less<>> top = {
        "Credit", "Bet", "LastBet", "Win", "Phase", "digits", "Statistics", "controls"};
    const auto keptBelow = [](const std::string &key) {
        return key.rfind("ImgButCarta(", 0) == 0 || key.rfind("ImgButCartaCpu(", 0) == 0 ||
               key == "ImgNumeriCred" || key == "ImgNumeriPunt" || key == "ImgNumeriVinc" ||
               key == "HandsPlayed";
    };
    return json::parse(
        dumpText,
        [&](int depth, json::parse_event_t event, json &parsed) {
            if (event != json::parse_event_t::key)
                return true;
            const std::string &key = parsed.get_ref<const std::string &>();
            return depth == 1 ? top.count(key) > 0 : depth != 2 || keptBelow(key);
        },
        false);
}

} // namespace quintaro
