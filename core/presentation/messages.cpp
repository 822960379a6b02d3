/*
 * Fills and places the speech bubble, whose balloon, text and shadow are shown and hidden
 * together. The other messages go through ShowMessage, which first resets the colour and the flags
 * in g.look, so callers set their own colour or flags after it. A message leaves by the
 * messageHide timer or, for an ending, stays until dismissed. A game over that meets such an
 * ending waits behind it, and DismissMessage then brings it on.
 */
#include "presentation/messages.h"

#include "engine/evaluation.h"
#include "engine/rounding.h"
#include "language/category_keys.h"
#include "language/language.h"
#include "presentation/imagery.h"
#include "presentation/meters.h"
#include "presentation/showdown_ending.h"
#include "presentation/sounds.h"
#include "presentation/stage.h"
#include "presentation/table_timing.h"

#include "engine/number_text.h"
#include <cmath>

namespace quintaro {
namespace {

// &HBBGGRR: good news in the message's own green, bad news in red.
constexpr int64_t kGoodNews = 0x00C000;
constexpr int64_t kBadNews = 0x2020D0;

// The colour and MessageUntilPress must be set after ShowMessage, which resets both. With a
// hideAfter of 0 ShowMessage leaves messageHide alone, hence the explicit stop.
void ShowEnding(Stage &g, const std::string &text, bool good) {
    ShowMessage(g, text, 0, 0);
    g.main.messageHide->Stop(); // an earlier message's timer does not take this one away
    g.main[g.main.message].colour = good ? kGoodNews : kBadNews;
    g.look.MessageUntilPress = true;
}

// Works on a copy, so clearing the marks before the evaluation leaves the hand on the table as it
// is.
HandResult FinalResult(const CardArray &hand) {
    CardArray cards = hand;
    ClearCardMarks(cards);
    return EvaluateHand(cards, 5);
}

void SetPanelVisible(Stage &g, bool visible) {
    MainForm &m = g.main;
    m[m.messageBubble].visible = m[m.message].visible = m[m.messageShadow].visible = visible;
}

// Praise for a won doubling: a random text of the pack after prefix.
void Praise(Stage &g, const std::string &prefix) {
    g.random.ReseedFromClock();
    const double r = g.random.Uniform();
    std::string text;
    if (!g.language.praise.empty()) {
        // Scales r to an index: with 4 texts and r = 0.6, floor(2.4) picks text 2. The min below
        // keeps the index on the last text should r reach 1. An empty list leaves the prefix
        // alone.
        const auto n =
            static_cast<std::size_t>(std::floor(static_cast<double>(g.language.praise.size()) * r));
        text = g.language.praise[std::min(n, g.language.praise.size() - 1)];
    }
    ShowMessage(g, prefix + text, 3000, 0);
}

// The message of a game over, then the tune.
void TellGameOver(Stage &g) {
    ShowMessage(g, GetText(g, "GameO"), 3000, 0);
    g.StartTimer(*g.main.music);
}

} // namespace

bool MessageShown(const Stage &g) {
    return g.main[g.main.messageBubble].visible;
}

void ShowMessage(Stage &g, const std::string &text, int hideAfter, int showDelay) {
    MainForm &m = g.main;
    m[m.message].caption = m[m.messageShadow].caption = text;
    m[m.message].colour = kGoodNews;
    // A new message drops what the previous one left behind, including a game over still waiting
    // for it.
    g.look.MessageUntilPress = g.look.GameOverAfterMessage = false;
    g.look.Answers.clear();
    m[m.messageBubble].left = 6495;
    m[m.messageBubble].top = 30;
    // The text lies inside the balloon, clear of its rounded corners and its tail.
    m[m.message].left = m[m.messageBubble].left + kBubbleTextLeft;
    m[m.message].top = m[m.messageBubble].top + kBubbleTextTop;
    // The shadow lies 15 twips right of and below the text: text at 6735, 240, shadow at 6750,
    // 255.
    m[m.messageShadow].left = m[m.message].left + 15;
    m[m.messageShadow].top = m[m.message].top + 15;
    if (showDelay < 1) {
        SetPanelVisible(g, true);
    } else {
        g.RestartTimer(*m.messageShow, showDelay);
    }
    if (hideAfter > 0)
        g.RestartTimer(*m.messageHide, hideAfter);
}

void HideMessage(Stage &g) {
    // The flags and answers go even when the panel is not visible.
    g.look.MessageUntilPress = g.look.GameOverAfterMessage = false;
    g.look.Answers.clear();
    if (MessageShown(g))
        SetPanelVisible(g, false);
}

// The delayed show of a message whose show delay has passed.
void ShowPendingMessage(Stage &g) {
    SetPanelVisible(g, true);
}

void ShowLoseMessage(Stage &g) {
    ShowMessage(g, GetText(g, "Youls"), 3000, 0);
    g.main[g.main.message].colour = kBadNews;
}

std::string CategoryName(Stage &g, int category) {
    // The range check comes before the cast, since a negative category would become a huge index.
    return category >= 0 && category <= 8
               ? GetText(g, kCategoryTextKeys[static_cast<std::size_t>(category)])
               : "";
}

void ShowShowdownEnding(Stage &g) {
    const PackText text = [&g](std::string_view key) { return GetText(g, key); };
    const HandResult player = FinalResult(g.state.PlayerHand);
    const HandResult computer = FinalResult(g.state.ComputerHand);
    // Anything but a win for the computer is shown as good news.
    ShowEnding(g, ShowdownEndingText(text, player, computer),
               !ComputerWinsShowdown(player, computer));
}

void ShowPassEnding(Stage &g) {
    ShowEnding(g, GetText(g, "SdPass"), false);
}

void ShowRaiseCaption(Stage &g) {
    MainForm &m = g.main;
    std::string caption = GetText(g, "Raise");
    if (g.state.RaiseLimit > 0)
        caption += " (max." + NumberText(g.state.RaiseLimit) + ")";
    m[m.raiseLabel].caption = caption;
    m[m.raiseShadow].caption = caption;
}

void ShowGameOver(Stage &g) {
    MainForm &m = g.main;
    PlayLoseSound(g);
    OfferGameChoice(g, true);
    // The ending of the Heartbeat that lost the last chips (its showdown, or the pass) is read
    // first; Game Over follows.
    if (g.look.MessageUntilPress && MessageShown(g)) {
        // ShowEnding stopped messageHide, so it is started again here; the flag tells
        // DismissMessage to announce the game over instead of just hiding the panel.
        g.look.GameOverAfterMessage = true;
        g.RestartTimer(*m.messageHide, timing::kEndingBeforeGameOverMs);
        return;
    }
    TellGameOver(g);
}

void DismissMessage(Stage &g) {
    // TellGameOver clears the flag through ShowMessage, so the next dismissal hides the panel.
    if (g.look.GameOverAfterMessage)
        TellGameOver(g);
    else
        HideMessage(g);
}

void CelebrateShowdown(Stage &g) {
    WaitMs(g, timing::kCelebrationMs);
    ShowShowdownEnding(g);
    PlayClap(g);
}

void CelebrateDouble(Stage &g) {
    const int streak = g.state.WinStreak;
    if (streak >= 5)
        PlaySoundFile(g, "/Halleluj.wav");
    else if (streak == 4)
        PlaySoundFile(g, "/Excellnt.wav");
    else if (streak == 3)
        PlayCheer(g);
    else
        PlayClap(g);
    Praise(g, "");
}

} // namespace quintaro
