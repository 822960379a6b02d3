#pragma once
// The finished hands that could not go into the history yet because another program held it,
// kept on disk beside it until they can: a text file of one line per hand, appended to with
// one write each, so that a program killed at any moment loses no hand it had kept.
//
// The first line names the file: "quintaro waiting hands 1 <token>", a random token that the
// history records with the count of the file's hands it took in, so that a file found again
// after a crash between the two is not written twice. Each hand line holds tab-separated
// fields: played_at, 1 when it starts a game (else 0), bet, staked, dealt, held, best_hold,
// held_ev, best_ev, cost, final, category, win, double_game, double_steps, outcome, payout,
// credit_after, welcome_deal (missing in the lines of earlier versions), then the FNV-1a hash of
// everything before it on the line in 8 hex digits. A line that does not hash or does not hold a
// hand the game writes (a line torn by a power cut) is skipped.
#include "coach/hand_record.h"

#include <string>
#include <vector>

namespace quintaro {

class WaitingHands {
  public:
    explicit WaitingHands(std::string path) : path_(std::move(path)) {}
    // Keeps the hand at the end of the file, made when missing; false when it cannot be
    // written.
    bool Keep(const coach::HandRecord &hand);
    // Reads the file as it is now (an earlier run may have left one); false when there is
    // none or it holds no hand.
    bool Load();
    // After Load: the file's token and its hands, oldest first.
    const std::string &Token() const { return token_; }
    const std::vector<coach::HandRecord> &Hands() const { return hands_; }
    // Hands in the file, read once and counted on from there.
    std::size_t Count();
    // Every hand went into the history.
    void Remove();
    // A file without its first line is renamed aside (".unreadable") for the player.
    void SetAsideUnreadable();
    const std::string &Path() const { return path_; }

  private:
    std::string path_;
    std::string token_;
    std::vector<coach::HandRecord> hands_;
    std::size_t count_ = 0;
    bool counted_ = false;
};

// The time a hand is kept at, as the history stamps its rows: 2027-01-04T18:21:07.431Z.
std::string HistoryTimeNow();

} // namespace quintaro
