/*
 * Turns the words of a command line into an analysis of a paytable or a hand and prints the
 * result. RunAnalysisCommand checks the command name, then ParseOptions collects the raw choices
 * and ChoosePaytable makes them into the paytable that all three commands work from. Each command
 * then reads what else it needs, calls the engine and hands the result to its printer. Bad input
 * anywhere on this path throws UsageError, which is caught in one place and becomes a message and
 * exit code 2. Parsing is finished before printing starts, so a usage error leaves nothing on out.
 */
#include "analysis_command.h"

#include "engine/analysis/hold_ranking.h"
#include "engine/analysis/paytable_return.h"
#include "engine/analysis/strategy.h"
#include "engine/cards.h"
#include "language/language_pack.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <utility>

namespace quintaro::cli {
namespace {

using namespace quintaro::analysis;

// The command line as given, before the parts are checked against each other. Multipliers stays
// unset without --paytable, which ChoosePaytable takes as a call for the built-in table; Cards
// holds unchecked text until ParseHand reads it.
struct Options {
    std::string Command;
    RuleSet Rules = RuleSet::kQuintaro;
    std::optional<std::vector<int64_t>> Multipliers;
    bool Json = false;
    std::vector<std::string> Cards;
    std::string Language = "English"; // the pack that names a strategy's patterns
    std::optional<std::string> Folder;
};

// Carries the text for the user from any depth of the parsing up to RunAnalysisCommand. It has no
// base class, so a handler for std::exception does not catch it.
class UsageError {
  public:
    explicit UsageError(std::string message) : message_(std::move(message)) {}
    const std::string &Message() const { return message_; }

  private:
    std::string message_;
};

// Accepts a number only when it fills the whole text: "12x" stops the reading early and gives
// nothing, as do an empty text, a leading space or plus sign, and a value too large for 64 bits. A
// minus sign is read, so callers check the range themselves.
std::optional<int64_t> ParseNumber(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Splits at the commas and checks each item as it goes. An empty item is an error, so "1,,3" and a
// trailing comma as in "1,2," are both refused. How many multipliers the rules need is left to
// ChoosePaytable.
std::vector<int64_t> ParseMultipliers(const std::string &list) {
    std::vector<int64_t> multipliers;
    std::string_view rest = list;
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a further comma the length is npos and the item is the whole rest, which makes
        // this the last round.
        const std::string_view item = rest.substr(0, comma);
        const std::optional<int64_t> value = ParseNumber(item);
        if (!value || *value < 0 || *value > kMaxMultiplier)
            throw UsageError("bad paytable multiplier '" + std::string(item) +
                             "' (a whole number from 0 to " + std::to_string(kMaxMultiplier) + ")");
        multipliers.push_back(*value);
        if (comma == std::string_view::npos)
            return multipliers;
        rest.remove_prefix(comma + 1);
    }
}

// Needs at least the command name in args, since at(0) throws otherwise. An option given twice
// keeps its last value.
Options ParseOptions(const std::vector<std::string> &args) {
    Options options;
    options.Command = args.at(0);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Steps i onto the value so that the loop does not read it again as an option or a card.
        // The next word is taken whatever it looks like, even when it starts with "--".
        auto value = [&]() -> const std::string & {
            if (i + 1 == args.size())
                throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--json") {
            options.Json = true;
        } else if (arg == "--rules") {
            const std::string &name = value();
            if (name == "quintaro")
                options.Rules = RuleSet::kQuintaro;
            else if (name == "standard")
                options.Rules = RuleSet::kStandard;
            else
                throw UsageError("unknown rule set '" + name + "' (quintaro or standard)");
        } else if (arg == "--paytable") {
            options.Multipliers = ParseMultipliers(value());
        } else if (arg == "--language" && options.Command == "strategy") {
            // For the other commands the condition fails and the word falls through to the unknown
            // option error below.
            options.Language = value();
        } else if (arg == "--folder" && options.Command == "strategy") {
            options.Folder = value();
        } else if (arg.starts_with("--")) {
            throw UsageError("unknown option " + arg);
        } else {
            // Only two dashes mark an option, so a word such as "-5" lands here among the cards.
            options.Cards.push_back(arg);
        }
    }
    return options;
}

// Runs after all the options are read, so --paytable may stand before --rules: the count is
// checked against the rules finally chosen. The error names the rows in the order in which the
// multipliers are expected.
Paytable ChoosePaytable(const Options &options) {
    if (!options.Multipliers)
        return options.Rules == RuleSet::kStandard ? StandardPaytable() : GamePaytable();
    const auto rows = PayingRows(options.Rules);
    if (options.Multipliers->size() != rows.size()) {
        std::string order;
        for (const PayRow row : rows)
            order += (order.empty() ? "" : ", ") + std::string(RowName(row));
        throw UsageError("the " + std::string(RuleSetName(options.Rules)) + " rules need " +
                         std::to_string(rows.size()) + " paytable multipliers (" + order +
                         "), got " + std::to_string(options.Multipliers->size()));
    }
    return MakePaytable(options.Rules, *options.Multipliers);
}

// Gives the cards as the engine's indices, in the order typed; the bits of a hold mask refer to
// these positions.
std::array<int, kHandSize> ParseHand(const std::vector<std::string> &cards) {
    if (cards.size() != kHandSize)
        throw UsageError("advise needs five card codes, got " + std::to_string(cards.size()));
    std::array<int, kHandSize> hand{};
    for (int i = 0; i < kHandSize; ++i) {
        const std::optional<int64_t> code = ParseNumber(cards[i]);
        // The range check must come before the cast: 4294967397 is 2^32 + 101 and would shrink to
        // the valid code 101 in a 32-bit int.
        if (!code || !std::in_range<int>(*code) || !IsValidCard(static_cast<int>(*code)))
            throw UsageError("bad card code '" + cards[i] +
                             "' (suit x 100 + rank: 101 ace of hearts .. 413 king of spades)");
        hand[i] = CodeToIndex(static_cast<int>(*code));
        // Searches only the i cards before this one, as the entries after it are still the zeros
        // of the initialisation and not cards.
        if (std::find(hand.begin(), hand.begin() + i, hand[i]) != hand.begin() + i)
            throw UsageError("card " + cards[i] + " is dealt twice");
    }
    return hand;
}

// The rows from the highest hand down to nothing, the order a paytable is shown in.
std::vector<PayRow> RowsHighestFirst(RuleSet rules) {
    const auto paying = PayingRows(rules);
    std::vector<PayRow> rows(paying.rbegin(), paying.rend());
    rows.push_back(kRowNothing);
    return rows;
}

// Formats in a stream of its own, so the fixed notation and precision set on the output elsewhere
// cannot change the JSON, nor the other way round.
std::string JsonNumber(double value) {
    std::ostringstream text;
    text << std::setprecision(15) << value;
    return text.str();
}

// The JSON lists the paytable in the order --paytable takes it, but the hands from the highest
// down. A hand's return share is its probability times what it pays: 0.25 at a pay of 3 gives
// 0.75.
void PrintReturn(const Paytable &paytable, const PaytableReturn &result, bool json,
                 std::ostream &out) {
    const std::vector<PayRow> rows = RowsHighestFirst(paytable.Rules);
    if (json) {
        out << "{\"rules\":\"" << RuleSetName(paytable.Rules) << "\",\"paytable\":[";
        const auto paying = PayingRows(paytable.Rules);
        for (std::size_t i = 0; i < paying.size(); ++i)
            out << (i ? "," : "") << paytable.Multiplier[paying[i]];
        out << "],\"return\":" << JsonNumber(result.Return) << ",\"deals\":" << result.Deals
            << ",\"dealClasses\":" << result.DealClasses << ",\"hands\":[";
        for (std::size_t i = 0; i < rows.size(); ++i)
            out << (i ? "," : "") << "{\"hand\":\"" << RowName(rows[i])
                << "\",\"pays\":" << paytable.Multiplier[rows[i]]
                << ",\"probability\":" << JsonNumber(result.Probability[rows[i]])
                << ",\"returnShare\":"
                << JsonNumber(result.Probability[rows[i]] *
                              static_cast<double>(paytable.Multiplier[rows[i]]))
                << "}";
        out << "]}\n";
        return;
    }
    out << "Rules: " << RuleSetName(paytable.Rules) << "\n"
        << "Deals: " << result.Deals << " in " << result.DealClasses << " suit classes\n\n"
        << std::left << std::setw(18) << "Hand" << std::right << std::setw(8) << "Pays"
        << std::setw(18) << "Probability" << std::setw(16) << "Return share"
        << "\n";
    for (const PayRow row : rows) {
        const double probability = result.Probability[row];
        out << std::left << std::setw(18) << RowName(row) << std::right << std::setw(8)
            << paytable.Multiplier[row] << std::fixed << std::setprecision(12) << std::setw(18)
            << probability << std::setprecision(9) << std::setw(16)
            << probability * static_cast<double>(paytable.Multiplier[row]) << "\n";
    }
    // The fixed notation set in the rows still holds here, so 12 means decimals and not
    // significant digits. It also stays set on out after the return.
    out << "\nReturn: " << std::setprecision(12) << result.Return << "\n";
}

// Bit i of the mask stands for the card at position i: mask 5, binary 101, holds the first and the
// third card.
std::vector<int16_t> HeldCodes(const std::array<int, kHandSize> &hand, unsigned mask) {
    std::vector<int16_t> codes;
    for (int i = 0; i < kHandSize; ++i)
        if ((mask >> i & 1) != 0)
            codes.push_back(IndexToCode(hand[i]));
    return codes;
}

// Prints the holds in the order received, so the rank is just the position and the caller must
// pass them best first. In JSON a hold that keeps no card is an empty list.
void PrintAdvice(RuleSet rules, const std::array<int, kHandSize> &hand,
                 const std::vector<RankedHold> &holds, bool json, std::ostream &out) {
    if (json) {
        out << "{\"rules\":\"" << RuleSetName(rules) << "\",\"hand\":[";
        for (int i = 0; i < kHandSize; ++i)
            out << (i ? "," : "") << IndexToCode(hand[i]);
        out << "],\"holds\":[";
        for (std::size_t h = 0; h < holds.size(); ++h) {
            out << (h ? "," : "") << "{\"hold\":[";
            const std::vector<int16_t> held = HeldCodes(hand, holds[h].Outcomes.HeldMask);
            for (std::size_t i = 0; i < held.size(); ++i)
                out << (i ? "," : "") << held[i];
            out << "],\"expectedValue\":" << JsonNumber(holds[h].ExpectedValue)
                << ",\"draws\":" << holds[h].Outcomes.Draws << "}";
        }
        out << "]}\n";
        return;
    }
    out << "Rules: " << RuleSetName(rules) << "\nHand:";
    for (const int index : hand)
        out << " " << IndexToCode(index);
    out << "\n\n"
        << std::setw(4) << "Rank" << std::setw(16) << "Expected value"
        << "  Hold\n";
    for (std::size_t h = 0; h < holds.size(); ++h) {
        // The widths repeat those of the header. The single space at the end and the one before
        // each code together match the two spaces before "Hold".
        out << std::setw(4) << h + 1 << std::fixed << std::setprecision(6) << std::setw(16)
            << holds[h].ExpectedValue << " ";
        const std::vector<int16_t> held = HeldCodes(hand, holds[h].Outcomes.HeldMask);
        if (held.empty())
            out << " (discard all)";
        for (const int16_t code : held)
            out << " " << code;
        out << "\n";
    }
}

// The language pack of the game folder (the program's own by default) that names the patterns.
LanguageTable StrategyTexts(const Options &options) {
    namespace fs = std::filesystem;
    // With an error code a failed read_symlink returns an empty path instead of throwing, and the
    // pack is then looked for under the working directory.
    std::error_code error;
    const fs::path folder = options.Folder
                                ? fs::path(*options.Folder)
                                : fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path pack = folder / "Language" / (options.Language + ".res");
    std::ifstream file(pack, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    LanguageTable texts;
    // The content is read through the buffer, which leaves the state of file alone, so !file tells
    // of a failed opening. A pack that opens but is refused by Replace ends in the same message.
    if (!file || !texts.Replace(ParseLanguagePack(content.str())))
        throw UsageError("no language pack " + pack.string());
    return texts;
}

// Numbers the patterns from 1 in the order of the list, which matters because the first that fits
// the hand is the one to hold. Returns are fractions and are shown as percentages: 0.95 prints as
// 95.0000 %.
void PrintStrategy(const Paytable &paytable, const Strategy &strategy, const LanguageTable &texts,
                   std::ostream &out) {
    out << "Rules: " << RuleSetName(paytable.Rules) << "\n\nHold the first of these that the hand "
        << "offers:\n";
    for (std::size_t i = 0; i < strategy.Patterns.size(); ++i) {
        const PatternName &name = strategy.Patterns[i];
        const std::string text = texts.GetText(name.Key);
        // An empty text gives way to the key, so a pattern without a name in the pack still shows
        // something on its line.
        out << std::setw(3) << i + 1 << ". " << FillIn(text.empty() ? name.Key : text, name.Values)
            << "\n";
    }
    out << std::fixed << std::setprecision(4)
        << "\nReturn of the list:   " << strategy.ListReturn * 100
        << " %\nReturn of best play:  " << strategy.PerfectReturn * 100
        << " %\n\nWhere the list costs most (cards, the list's hold, "
        << "the best hold, the cost in bets):\n";
    for (const StrategyMiss &miss : strategy.WorstHands) {
        for (const int index : miss.Cards)
            out << " " << IndexToCode(index);
        // Both masks refer to the positions in miss.Cards, the order in which the cards were just
        // printed.
        const auto held = [&](unsigned mask) {
            std::string text;
            for (const int16_t code : HeldCodes(miss.Cards, mask))
                text += " " + std::to_string(code);
            return text.empty() ? std::string(" (none)") : text;
        };
        out << "  list:" << held(miss.ListHold) << "  best:" << held(miss.BestHold) << "  "
            << std::setprecision(4) << miss.Cost << "\n";
    }
}

} // namespace

// Only UsageError is turned into exit code 2; other exceptions pass on to the caller.
int RunAnalysisCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err) {
    const std::string command = args.empty() ? std::string() : args[0];
    try {
        // Must come before ParseOptions: with no args the command is empty and is refused here,
        // before args.at(0) could throw.
        if (command != "analyze" && command != "advise" && command != "strategy")
            throw UsageError("unknown analysis command '" + command + "'");
        const Options options = ParseOptions(args);
        const Paytable paytable = ChoosePaytable(options);
        if (command == "analyze") {
            if (!options.Cards.empty())
                throw UsageError("analyze takes no cards, got '" + options.Cards.front() + "'");
            PrintReturn(paytable, AnalysePaytable(paytable), options.Json, out);
        } else if (command == "strategy") {
            if (!options.Cards.empty())
                throw UsageError("strategy takes no cards, got '" + options.Cards.front() + "'");
            // Loaded before the strategy is derived, so a missing pack is reported without that
            // work.
            const LanguageTable texts = StrategyTexts(options);
            PrintStrategy(paytable, DeriveStrategy(paytable), texts, out);
        } else {
            const std::array<int, kHandSize> hand = ParseHand(options.Cards);
            PrintAdvice(paytable.Rules, hand, RankHolds(paytable, hand), options.Json, out);
        }
        return 0;
    } catch (const UsageError &error) {
        err << "quintaro-cli " << command << ": " << error.Message() << "\n"
            << "usage: quintaro-cli analyze [--rules quintaro|standard] [--paytable M,M,...] "
               "[--json]\n"
            << "       quintaro-cli advise [--rules quintaro|standard] [--paytable M,M,...] "
               "[--json] CARD CARD CARD CARD CARD\n"
            << "       quintaro-cli strategy [--rules quintaro|standard] [--paytable M,M,...] "
               "[--language English|Italiano] [--folder DIR]\n";
        return 2;
    }
}

} // namespace quintaro::cli
