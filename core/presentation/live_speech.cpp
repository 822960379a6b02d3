/*
 * Turns the facts of the rules into sentences and queues them until they are taken. Happened
 * chooses the words for the facts it knows and stays silent on others; some facts also leave a
 * note for later ones, such as whether a new hand is being dealt or which showdown cards were
 * already told. Advice and verdict are merely marked as due when a hand is scored, because their
 * words come from panels that Take reads. Take joins the queue in order and empties it, so a
 * sentence is handed out once.
 */
#include "presentation/live_speech.h"

#include "engine/number_text.h"
#include "language/category_keys.h"
#include "language/language.h"
#include "presentation/accessible_table.h"
#include "presentation/stage.h"

namespace quintaro {
namespace {

// Words not taken by then are old news: a window that never takes them keeps this many.
constexpr std::size_t kWordsKept = 32;

// The cards of a row at the places given, named and parted by commas.
std::string CardList(const Stage &g, const RowCards &cards) {
    std::string list;
    for (std::size_t i = 1; i <= 5; ++i)
        if (cards[i] != 0)
            list += (list.empty() ? "" : ", ") + CardName(g, cards[i]);
    return list;
}

// The cards of now that were not in before.
RowCards Added(const RowCards &before, const RowCards &now) {
    // A place that was emptied gives 0, which CardList leaves out. Going from {5, 0} to {5, 9} at
    // the first two places yields just the 9.
    RowCards added{};
    for (std::size_t i = 1; i <= 5; ++i)
        if (now[i] != before[i])
            added[i] = now[i];
    return added;
}

// A winning hand by its paytable row ("Jacks or Better"), any other by its kind ("Pair").
std::string HandName(const Stage &g, int category, bool wins) {
    const auto index = static_cast<std::size_t>(category);
    // The cast turns a negative category into a huge index, so this one test catches both ends of
    // the range.
    if (index >= kCategoryTextKeys.size())
        return GetText(g, "HighC");
    // Category 0 has no paytable row, so it keeps its kind's name even if wins is set.
    return GetText(g, wins && index > 0 ? PaytableRowTextKey(category) : kCategoryTextKeys[index]);
}

std::string DoubleGameName(const Stage &g, int game) {
    // Any game but the first two is named Heartbeat, so the caller must sort out kNoDoubleGame
    // first.
    switch (game) {
    case kRedAndBlack:
        return GetText(g, "RedBl");
    case kUpAndDown:
        return GetText(g, "UpDow");
    default:
        return GetText(g, "Heart");
    }
}

// A panel's caption as one line of speech: its line breaks become commas.
std::string CaptionSpoken(const std::string &caption) {
    std::string text;
    // A "\r\n" pair counts as one break, and spaces that lead or repeat are dropped: "HOLD 1 2
    // 5\rEV 7.32" is spoken as "HOLD 1 2 5, EV 7.32".
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n')
                ++i;
            text += ", ";
        } else if (c != ' ' || (!text.empty() && text.back() != ' ')) {
            text += c;
        }
    }
    return text;
}

} // namespace

void LiveSpeech::Say(std::string words) {
    if (words.empty())
        return;
    // The oldest sentence makes room, so the queue never grows past the limit and the latest news
    // survives.
    if (said_.size() == kWordsKept)
        said_.erase(said_.begin());
    said_.push_back(std::move(words));
}

void LiveSpeech::Happened(const RuleFact &fact) {
    const Stage &g = g_;
    if (const auto *started = std::get_if<fact::GameStarted>(&fact)) {
        Say(GetText(g, started->loaded ? "loadc" : "Newga"));
    } else if (const auto *drawing = std::get_if<fact::Drawing>(&fact)) {
        // Says nothing itself, but must arrive before the cards: it decides whether they are told
        // as a deal or as a draw.
        newHand_ = drawing->newHand;
    } else if (const auto *dealt = std::get_if<fact::CardsDealt>(&fact)) {
        // Heartbeat's rows are dealt face down: its steps tell the cards as they turn.
        // A draw with every card held brings none.
        if (const std::string cards = CardList(g, dealt->cards);
            dealt->row == Row::Player && dealt->faceUp && !cards.empty())
            Say(FilledText(g, newHand_ ? "AcNDeal" : "AcNDraw", cards));
    } else if (const auto *scored = std::get_if<fact::HandScored>(&fact)) {
        const std::string hand = HandName(g, scored->category, scored->win > 0);
        // The final score is told whether it wins or loses and makes the verdict due. The score
        // before the draw is told just when it already pays, and makes the advice due.
        if (scored->final) {
            Say(scored->win > 0 ? FilledText(g, "AcNWin", hand, NumberText(scored->win))
                                : FilledText(g, "AcNLost", hand));
            verdictDue_ = true;
        } else {
            if (scored->win > 0)
                Say(FilledText(g, "AcNMade", hand));
            adviceDue_ = true;
        }
    } else if (const auto *started = std::get_if<fact::DoubleUpStarted>(&fact)) {
        // Forgets the last showdown's cards; otherwise a card that came again at the same place
        // would not be told.
        shownPlayer_ = shownComputer_ = {};
        if (started->game != kNoDoubleGame)
            Say(FilledText(g, "AcNStake", DoubleGameName(g, started->game),
                           NumberText(started->stake)));
    } else if (const auto *drawn = std::get_if<fact::CardDrawn>(&fact)) {
        Say(FilledText(g, "AcNCard", CardName(g, drawn->card)));
    } else if (const auto *judged = std::get_if<fact::GuessJudged>(&fact)) {
        Say(judged->right ? FilledText(g, "AcNRight", NumberText(judged->win))
                          : GetText(g, "AcNWrong"));
    } else if (const auto *step = std::get_if<fact::ShowdownStep>(&fact)) {
        Showdown(*step);
    } else if (const auto *settled = std::get_if<fact::PotSettled>(&fact)) {
        Say(FilledText(g, "AcNPot", NumberText(settled->pot)));
    } else if (const auto *finished = std::get_if<fact::HandFinished>(&fact)) {
        // A hand that pays nothing ends without words here.
        if (finished->payout > 0)
            Say(FilledText(g, "AcNPaid", NumberText(static_cast<double>(finished->payout))));
    } else if (std::holds_alternative<fact::GameOver>(fact)) {
        Say(GetText(g, "GameO"));
    }
}

// A step carries the whole rows, so the cards already told are taken out by comparing with the
// step before, and the new rows are kept for the next one.
void LiveSpeech::Showdown(const fact::ShowdownStep &step) {
    const Stage &g = g_;
    const std::string player = CardList(g, Added(shownPlayer_, step.player));
    const std::string computer = CardList(g, Added(shownComputer_, step.computer));
    shownPlayer_ = step.player;
    shownComputer_ = step.computer;
    if (!player.empty())
        Say(GetText(g, "SdYou") + " " + player + ".");
    if (!computer.empty())
        Say(GetText(g, "SdMe") + " " + computer + ".");
    using Ending = fact::ShowdownStep::Ending;
    // While the showdown goes on, the step tells who is ahead, and a raise just when the computer
    // leads and the amount is above zero. An ending replaces this with its own words.
    switch (step.ending) {
    case Ending::None:
        if (step.computerAhead)
            Say(GetText(g, "IamWi") +
                (step.raise > 0 ? " " + GetText(g, "IamRe") + " " + NumberText(step.raise) + "."
                                : ""));
        else
            Say(GetText(g, "YouW1"));
        break;
    case Ending::PlayerWon:
        Say(GetText(g, "SdWon"));
        break;
    case Ending::ComputerWon:
        Say(GetText(g, "SdLost"));
        break;
    case Ending::ComputerFolded:
        Say(GetText(g, "Ipass"));
        break;
    }
}

// Call it once the panels are up to date: advice and verdict are read from their captions now and
// follow the sentences already queued.
std::string LiveSpeech::Take() {
    const MainForm &m = g_.main;
    if (adviceDue_ && m[m.LblAdvisor].visible)
        Say(GetText(g_, "Advisor") + ": " + CaptionSpoken(m[m.LblAdvisor].caption));
    if (verdictDue_ && m[m.LblTrainer].visible)
        Say(GetText(g_, "Trainr") + ": " + CaptionSpoken(m[m.LblTrainer].caption));
    // Both fall even if a panel was hidden, so one that opens later is not read out for an old
    // score.
    adviceDue_ = verdictDue_ = false;
    std::string text;
    for (const std::string &words : said_)
        text += (text.empty() ? "" : " ") + words;
    said_.clear();
    return text;
}

} // namespace quintaro
