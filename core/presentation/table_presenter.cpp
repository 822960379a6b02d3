/*
 * Turns the rules' events and facts into pictures, messages, sounds and pauses on the table's
 * form. The events have a method each, which mostly hands over to a helper of the presentation
 * layer. The facts come in through Happened, which picks the On overload for the fact's type and
 * redraws the meters afterwards. All methods work on the one Stage held by reference. The
 * presenter itself remembers just newHand_, which a Drawing fact sets and a later CardsDealt
 * reads, so Drawing has to come before the cards it announces.
 */
#include "presentation/table_presenter.h"

#include "coach/double_up_odds_panel.h"
#include "coach/trainer.h"
#include "engine/number_text.h"
#include "engine/rounding.h"
#include "language/language.h"
#include "presentation/advisor.h"
#include "presentation/animations.h"
#include "presentation/button_captions.h"
#include "presentation/hand_marks.h"
#include "presentation/imagery.h"
#include "presentation/layout.h"
#include "presentation/messages.h"
#include "presentation/meters.h"
#include "presentation/pictures.h"
#include "presentation/sounds.h"
#include "presentation/stage.h"
#include "presentation/table_speed.h"
#include "presentation/table_timing.h"

#include <algorithm>

namespace quintaro {

void TablePresenter::TableOpened() {
    // The hand cursor goes by the control's name, so a button renamed without this prefix would
    // lose it.
    for (Control &c : g_.main.Controls())
        if (c.name.starts_with("ImgBut"))
            c.handCursor = true;
    SetCardsSelectable(g_.main, false);
    GameChoiceOffered(true);
}

void TablePresenter::AttractModeEntered() {
    g_.StartTimer(*g_.main.attractStep);
    StartMusic(g_);
}

void TablePresenter::AttractModeLeft() {
    // Stops both things that AttractModeEntered set going, the step timer and the music; a new one
    // started there needs its stop here.
    g_.main.attractStep->Stop();
    g_.main.music->Stop();
}

void TablePresenter::GameChoiceOffered(bool offered) {
    OfferGameChoice(g_, offered);
}

void TablePresenter::CreditChanged(CreditChips how) {
    UpdateCreditDisplay(g_, how);
}

void TablePresenter::BetChanged(BetChips how) {
    UpdateBetDisplay(g_, how);
}

void TablePresenter::CreditDigitsChanged() {
    ShowNumber(g_.main, g_.state.Credit, DigitRow::Credit);
}

void TablePresenter::BetDigitsChanged() {
    ShowMeters(g_);
}

void TablePresenter::PaytableChanged() {
    ShowPaytableValues(g_);
}

void TablePresenter::CreditCeilingReached() {
    ShowMessage(g_, GetText(g_, "Excel"), 10000, 0);
}

void TablePresenter::CardsCovered(const CardArray &hand, Row row, bool withSound, bool all) {
    CoverCards(g_, hand, row, withSound, all);
}

void TablePresenter::PlayerCardsShown(bool paced) {
    RevealPlayerCards(g_, paced);
}

void TablePresenter::PlayerCardShown(int position, int index, bool withSound) {
    ShowPlayerCard(g_, position, index, withSound);
}

void TablePresenter::ComputerCardShown(int position, int index, bool withSound) {
    ShowComputerCard(g_, position, index, withSound);
}

void TablePresenter::CardsSelectable(bool selectable) {
    SetCardsSelectable(g_.main, selectable);
}

void TablePresenter::WinBlinkStopped() {
    StopWinBlink(g_);
}

void TablePresenter::PaytableRowsPlain() {
    // Rows count from 1, not 0, and carry the same numbers as the category that HandScored passes
    // to PaintRowNormal.
    for (int i = 1; i <= 8; ++i)
        PaintRowNormal(g_, i);
}

void TablePresenter::PlayButtonLit(bool lit) {
    if (lit)
        LightButton(g_.main, g_.main.play);
    else
        DimButton(g_.main, g_.main.play);
}

void TablePresenter::DoubleOffered(bool offered) {
    if (offered)
        EnableDoubleButtons(g_);
    else
        DisableDoubleButtons(g_);
}

void TablePresenter::MessageHidden() {
    HideMessage(g_);
}

void TablePresenter::NoDoubleGameAllowed() {
    ShowMessage(g_, GetText(g_, "ploff"), 4000, 0);
    g_.ports.desktop.PopupMenu();
}

void TablePresenter::HeartbeatTableShown() {
    MainForm &m = g_.main;
    ShowRaiseCaption(g_);
    SetVisible(g_.main, {m.raiseDigitsBox, m.raiseLabel, m.raiseShadow}, true);
    m[m.ok].picture = picture::kOk;
    m[m.pass].picture = picture::kPass;
    m[m.heartbeatPicture].picture = picture::kHeartbeat;
    SetVisible(g_.main, {m.heartbeatPicture, m.pass}, true);
    LetterButtons(g_);
}

void TablePresenter::GuessButtonsShown() {
    MainForm &m = g_.main;
    // The same two controls serve both guessing games. Any game other than red and black gets the
    // up and down pictures, so a further guessing game would need its own case here.
    const bool redBlack = g_.state.DoubleGame == kRedAndBlack;
    m[m.guessFirst].picture = redBlack ? picture::kRed : picture::kUp;
    m[m.guessSecond].picture = redBlack ? picture::kBlack : picture::kDown;
    m[m.ok].picture = picture::kOk;
    SetVisible(g_.main, {m.guessFirst, m.guessSecond}, true);
    // HeartbeatTableShown turns this picture on, and it has no place beside the guess buttons.
    m[m.heartbeatPicture].visible = false;
    LetterButtons(g_);
}

void TablePresenter::DoubleUpButtonsShown() {
    MainForm &m = g_.main;
    m[m.ok].visible = true;
    SetVisible(g_.main, {m.doubleUp, m.play}, false);
}

void TablePresenter::DoubleUpClosed() {
    HideDoubleUpButtons(g_);
}

void TablePresenter::DoubleLost() {
    PlayLoseSound(g_);
    // A Heartbeat has told its ending already, at the showdown or at the pass.
    if (g_.state.DoubleGame != kHeartbeat)
        ShowLoseMessage(g_);
}

void TablePresenter::ComputerRaised() {
    const TableState &s = g_.state;
    // With credit left, the middle line names the raise: an amount of 20 reads as the IamRe text,
    // a space and 20. With a credit of 0 no amount is named, as the other two texts take over the
    // second and third lines.
    const std::string text = s.Credit != 0
                                 ? GetText(g_, "IamWi") + kLineBreak + GetText(g_, "IamRe") + " " +
                                       NumberText(s.RaiseAmount) + kLineBreak + GetText(g_, "DoYoA")
                                 : GetText(g_, "IamWi") + kLineBreak + GetText(g_, "youNc") +
                                       kLineBreak + GetText(g_, "InotR");
    // The question comes with the raise and Ok reads Call: from now on a press of Call or
    // Pass answers it, also while the raise is read and its chips go on the pot.
    ShowMessage(g_, text, 7000, 0);
    // Both wordings take the same two answers. They are set before the hold below, so that they
    // are already in place while it lasts.
    g_.look.Answers = {MoveKind::Call, MoveKind::Fold};
    // The raise is read before its chips go on the pot; the table's timers go on meanwhile.
    g_.ports.clock.HoldWithTimers(ScaledPauseMs(g_, timing::kRaiseWaitMs));
}

void TablePresenter::PlayerMayRaise() {
    // The credit decides the second line of the text and also the first number given to
    // ShowMessage, 7000 with credit and 0 without; change the two branches together.
    if (g_.state.Credit != 0)
        ShowMessage(g_, GetText(g_, "YouW1") + kLineBreak + GetText(g_, "YouW2"), 7000, 500);
    else
        ShowMessage(g_, GetText(g_, "YouW1") + kLineBreak + GetText(g_, "butNR"), 0, 500);
}

void TablePresenter::RaiseCaptionChanged() {
    ShowRaiseCaption(g_);
}

void TablePresenter::RaiseChanged() {
    ShowNumber(g_.main, ToInt32(g_.state.RaiseAmount), DigitRow::Raise);
    LetterButtons(g_);
}

void TablePresenter::RaiseClosed() {
    MainForm &m = g_.main;
    // Hides the same three controls that HeartbeatTableShown makes visible; keep the two lists
    // alike, or a part of the raise display stays behind.
    SetVisible(g_.main, {m.raiseDigitsBox, m.raiseLabel, m.raiseShadow}, false);
}

// A refused chip gives a click and a message but no flight, since chips fly only on a ChipMoved
// fact.
void TablePresenter::RaiseAboveLimitRefused() {
    PlayClick(g_); // the chip pressed
    ShowMessage(g_, GetText(g_, "RaiNo") + " " + NumberText(g_.state.RaiseLimit), 1000, 0);
}

void TablePresenter::RaiseBelowCallRefused() {
    PlayClick(g_);
    ShowMessage(g_, GetText(g_, "rain0"), 1000, 0);
}

void TablePresenter::AdviceChanged() {
    UpdateAdvisorPanel(g_);
}

void TablePresenter::OddsChanged() {
    coach::UpdateOddsLabels(g_);
}

void TablePresenter::Happened(const RuleFact &fact) {
    // Overload resolution prefers an On written for the exact fact type and otherwise falls back
    // to the empty template in the header. A new kind of fact therefore compiles without a handler
    // and shows nothing but the meters' update. Any wait inside a handler is over before the
    // meters change.
    std::visit([this](const auto &happened) { On(happened); }, fact);
    // Every fact may change what is at stake, or whether a win is.
    ShowMeters(g_);
}

void TablePresenter::On(const fact::GameStarted &) {
    ClearHandMarks(g_);
}

void TablePresenter::On(const fact::Drawing &drawing) {
    ClearHandMarks(g_);
    // Kept for the CardsDealt that follows, which does not say itself whether its cards belong to
    // a new hand or to the draw.
    newHand_ = drawing.newHand;
    // A new hand may play each winning tune again.
    if (newHand_)
        g_.look.Win1Played = g_.look.Win2Played = false;
}

void TablePresenter::On(const fact::CardsDealt &dealt) {
    // The draw's covered cards stay a moment before the new ones turn.
    const bool anyCard =
        std::any_of(dealt.cards.begin(), dealt.cards.end(), [](int16_t card) { return card != 0; });
    // All four conditions must hold: the computer's row, covered cards, a new hand's deal and a
    // deal whose entries are all 0 go on without the pause.
    if (dealt.row == Row::Player && dealt.faceUp && !newHand_ && anyCard)
        WaitMs(g_, timing::kDraw);
}

void TablePresenter::On(const fact::ChipMoved &moved) {
    PlayClick(g_);
    const MainForm &m = g_.main;
    // The fact's row and index lead back to the chip control that stands for them, and its top
    // edge gives the flight its height. Both must lie within the chips table, as nothing checks
    // them here.
    const Control &pressed =
        m[m.chips[static_cast<std::size_t>(moved.row)][static_cast<std::size_t>(moved.index)]];
    FlyChip(g_, moved.row, pressed.top, moved.amount > 0 ? ChipFlight::Up : ChipFlight::Down);
}

void TablePresenter::On(const fact::HoldsChanged &held) {
    // The bars follow every change, but the sound is kept for the player's own, so holds set in
    // another way stay silent.
    ShowHoldBars(g_.main, g_.state);
    if (held.byPlayer)
        PlaySoundFile(g_, "/S11.wav");
}

void TablePresenter::On(const fact::HandScored &scored) {
    // Comes before the test of the win, so that a hand that pays nothing is passed on for marking
    // too.
    MarkCombination(g_, scored.combination);
    // A winning hand's row of the paytable blinks; once the hand is drawn it is marked as the
    // row paid.
    if (scored.win == 0)
        return;
    // HandScored can come before the draw as well as after it. Only the final score marks the row
    // as paid, while the blinking below starts for both.
    if (scored.final)
        MarkPaidRow(g_, scored.category, scored.win);
    g_.StartTimer(*g_.main.winBlink);
    // A message can cover the paytable, so the row is painted at once only when none is on show.
    if (!MessageShown(g_))
        PaintRowNormal(g_, scored.category);
}

void TablePresenter::On(const fact::DoubleUpStarted &) {
    // The poker hand's cards are out of play; the paytable still shows what they were paid.
    MarkCombination(g_, {});
}

void TablePresenter::On(const fact::HandFinished &) {
    ClearHandMarks(g_);
}

void TablePresenter::On(const fact::GuessJudged &judged) {
    // A wrong guess shows nothing here; the sound and message of a loss come from DoubleLost.
    if (judged.right)
        CelebrateDouble(g_);
}

void TablePresenter::On(const fact::ShowdownStep &step) {
    using Ending = fact::ShowdownStep::Ending;
    switch (step.ending) {
    // A step that does not end the showdown needs nothing from here; Happened still updates the
    // meters after it.
    case Ending::None:
        break;
    case Ending::PlayerWon:
        CelebrateShowdown(g_);
        g_.main[g_.main.pass].visible = false;
        break;
    case Ending::ComputerWon:
        ShowShowdownEnding(g_);
        break;
    case Ending::ComputerFolded:
        // The wait comes last, so the fold is on the screen and heard before Happened goes on to
        // the meters.
        ShowMessage(g_, GetText(g_, "Ipass"), 3000, 0);
        PlayClick(g_);
        WaitMs(g_, timing::kFoldMs);
        break;
    }
}

void TablePresenter::On(const fact::HeartbeatPassed &) {
    ShowPassEnding(g_);
}

void TablePresenter::On(const fact::GameOver &) {
    ShowGameOver(g_);
}

} // namespace quintaro
