#include "presentation/main_form.h"

#include "presentation/table_timing.h"

#include <algorithm>

#include "engine/table_state.h"
#include "presentation/pictures.h"
#include "presentation/table_controls.h"

#include <string>

namespace quintaro {
namespace {

// Colours are written as 0xBBGGRR, with red in the lowest byte: 0x00FFFF has no blue and full
// green and red, which gives yellow.
constexpr int64_t kYellow = 0x00FFFF;
constexpr int64_t kBlack = 0x000000;
constexpr int64_t kGreen = 0x00C000;

// Index -1 marks a control that belongs to no numbered set. Picture 0 means that the control has
// no picture yet, as with the upper chips and the double-up buttons.
Control Image(std::string name, int index, int left, int top, int width, int height,
              int picture = 0, bool visible = true) {
    Control c = MakeControl(ControlKind::Image, std::move(name), index, left, top, width, height);
    c.picture = picture;
    c.visible = visible;
    return c;
}

Control Label(std::string name, int index, int left, int top, int width, int height, int64_t colour,
              Font font, Align align) {
    Control c = MakeControl(ControlKind::Label, std::move(name), index, left, top, width, height);
    c.colour = colour;
    c.font = std::move(font);
    c.align = align;
    return c;
}

Control Box(std::string name, int left, int top, int width, int height, bool visible = true) {
    Control c = MakeControl(ControlKind::PictureBox, std::move(name), -1, left, top, width, height);
    c.visible = visible;
    return c;
}

// Menu items have no place or size of their own. A submenu is tied to its owner by name, not by
// id, so parent must match the owner's name exactly; an empty parent puts the item on the top
// level.
Control MenuItem(std::string name, int index, std::string caption, std::string parent,
                 bool separator = false) {
    Control c = MakeControl(ControlKind::MenuItem, std::move(name), index, 0, 0, 0, 0);
    c.caption = std::move(caption);
    c.parent = std::move(parent);
    c.separator = separator;
    return c;
}

const Font kPaytableFont{"Arial", 9.75, true};
const Font kMessageFont{"Comic Sans MS", 15.75, true};
const Font kRaiseFont{"Comic Sans MS", 8.25, true};

} // namespace

MainForm::MainForm() : Form("Main") {
    caption = "Quintaro";
    width = 9600;
    height = 7155;
    background = picture::kTableBackground;

    // The felt's lettering, first so that chips and cards lie above it; its texts come from
    // the language pack.
    constexpr int64_t kGold = 0x6AD0F2;
    constexpr int64_t kFaintGold = 0x4D9758; // the gold a quarter strong on the felt's green
    LblFeltPlaceBet = Add(Label("LblFeltPlaceBet", -1, 1560, 2085, 6180, 990, kFaintGold,
                                Font{"Comic Sans MS", 11.25, true}, Align::Centre));
    LblFeltBet = Add(Label("LblFeltBet", -1, 165, 2490, 1320, 240, kGold,
                           Font{"Comic Sans MS", 6, true}, Align::Centre));
    LblFeltCredit = Add(Label("LblFeltCredit", -1, 360, 6345, 1320, 240, kGold,
                              Font{"Comic Sans MS", 6, true}, Align::Centre));
    // On the wooden bar, left of the win meter at its right end; both show during a game.
    auto winCaption = Label("LblFeltWin", -1, 4500, 1710, 810, 240, kGold,
                            Font{"Comic Sans MS", 6, true}, Align::Right);
    winCaption.visible = false;
    LblFeltWin = Add(winCaption);

    for (int i = 1; i <= 5; ++i) {
        auto cpu = Image("ImgButCartaCpu", i, 300 + 1020 * (i - 1), 165, 960, 1320);
        cpu.stretch = true;
        computerCards[i] = Add(cpu);
    }
    constexpr std::array<int, 6> kCardLeft = {0, 270, 2070, 3870, 5670, 7485};
    // Behind the cards, so that only its rim shows around a card and the card takes the
    // presses.
    for (int i = 1; i <= 5; ++i) {
        combinationMarks[i] = Add(Image("ImgCombination", i, kCardLeft[i] - kCombinationRim,
                                        3390 - kCombinationRim, 1755 + 2 * kCombinationRim,
                                        2520 + 2 * kCombinationRim, picture::kCombination, false));
        (*this)[combinationMarks[i]].stretch = true;
    }
    for (int i = 1; i <= 5; ++i) {
        auto card = Image(DumpName(&MainForm::cards), i, kCardLeft[i], 3390, 1755, 2520);
        card.stretch = true;
        cards[i] = Add(card);
    }
    for (int i = 1; i <= 5; ++i) {
        auto bar = Image(DumpName(&MainForm::holds), i, kCardLeft[i], i == 2 ? 3106 : 3105,
                         i == 1 ? 1740 : 1755, 285, picture::kHoldDark);
        bar.stretch = true;
        holds[i] = Add(bar);
    }

    // Behind the paytable's labels; placed on its row when a hand pays.
    auto band = Image("ImgPaidRow", -1, kPaidRowLeft, 0, kPaidRowWidth, kPaidRowHeight,
                      picture::kPaidRow, false);
    band.stretch = true;
    paidRow = Add(band);
    constexpr std::array<int, 9> kNameTop = {0, 1830, 1590, 1350, 1110, 870, 630, 390, 165};
    constexpr std::array<int, 9> kValueTop = {0, 1830, 1590, 1350, 1110, 870, 630, 390, 150};
    constexpr std::array<const char *, 9> kRowCaptions = {
        "",     "Coppia Vestita", "Doppia Coppia", "Tris",       "Scala",
        "Full", "Colore",         "Poker",         "Scala Reale"};
    for (int shadow : {10, 0}) { // shadows first, so the names lie above them
        for (int i = 1; i <= 8; ++i) {
            auto name = Label("LblPunteggio", i + shadow, 7080, kNameTop[i], 1905, 255, kYellow,
                              kPaytableFont, Align::Left);
            name.caption = kRowCaptions[i];
            name.visible = false;
            paytableNames[i + shadow] = Add(name);
            auto value = Label("LblPunt", i + shadow, 8520, kValueTop[i], 870, 255, kYellow,
                               kPaytableFont, Align::Right);
            value.visible = false;
            paytableWins[i + shadow] = Add(value);
        }
    }

    // Under the save button, above the fifth HOLD bar and right of the bet piles; added before
    // the speech bubble, which covers it like the paytable.
    auto advisor = Label(DumpName(&MainForm::LblAdvisor), -1, 7380, 2625, 2010, 450, 0xA2EACD,
                         Font{"Arial", 8.25, true}, Align::Centre);
    advisor.backColour = 0x1F3A1F;
    advisor.visible = false;
    advisor.handCursor = true; // a click lists every hold ranked
    LblAdvisor = Add(advisor);
    // Right of the bet piles, between the save button and the fifth HOLD bar.
    auto trainer = Label("LblTrainer", -1, 7380, 2555, 2010, 540, 0xA2EACD, Font{"Arial", 7, true},
                         Align::Centre);
    trainer.backColour = 0x1F3A1F;
    trainer.visible = false;
    LblTrainer = Add(trainer);
    // The odds: above the first guess button (or the Heartbeat picture), wider than the button
    // up to the computer's last card for Heartbeat's longer text, and under the second; under
    // them what the choices are worth.
    const auto odds = [this](const char *name, int left, int top, int width, int height) {
        auto label = Label(name, -1, left, top, width, height, 0xA2EACD, Font{"Arial", 6.75, true},
                           Align::Centre);
        label.backColour = 0x1F3A1F;
        label.visible = false;
        return Add(label);
    };
    LblOdds1 = odds("LblOdds1", 5340, 15, 1020, 190);
    LblOdds2 = odds("LblOdds2", 5430, 1445, 870, 160);
    // Under the wooden bar, whose right end holds the meter of what is at stake.
    LblOdds3 = odds("LblOdds3", 5325, 2100, 1365, 340);

    creditDigitsBox = Add(Box("PicNumeriCred", 180, 6615, 1440, 300));
    betDigitsBox = Add(Box("Picture2", 165, 2805, 1320, 300));
    raiseDigitsBox = Add(Box("PicNumeriBatti", 1380, 1650, 1320, 300, false));
    winDigitsBox = Add(Box("PicNumeriVinc", 5370, 1650, 1320, 300, false));
    const auto digitRow = [this](const char *name, const char *box, int count, auto &ids) {
        for (int i = 0; i < count; ++i) {
            auto cell = Image(name, i, 120 + 120 * i, 0, 120, 300, picture::kDigitBase);
            cell.parent = box;
            ids[static_cast<std::size_t>(i)] = Add(cell);
        }
    };
    const auto blankCell = [this](int index, const char *box, int left) {
        auto cell = Image("ImgVuotoCred", index, left, 0, 120, 300, picture::kDigitBlank);
        cell.parent = box;
        blankDigits[static_cast<std::size_t>(index)] = Add(cell);
    };
    blankCell(0, "PicNumeriCred", 0);
    digitRow("ImgNumeriCred", "PicNumeriCred", 10, creditDigits);
    blankCell(1, "PicNumeriCred", 1320);
    blankCell(3, "Picture2", 0);
    digitRow("ImgNumeriPunt", "Picture2", 9, betDigits);
    blankCell(2, "Picture2", 1200);
    blankCell(4, "PicNumeriBatti", 0);
    digitRow("ImgNumeriRil", "PicNumeriBatti", 9, raiseDigits);
    blankCell(5, "PicNumeriBatti", 1200);
    blankCell(6, "PicNumeriVinc", 0);
    digitRow("ImgNumeriVinc", "PicNumeriVinc", 9, winDigits);
    blankCell(7, "PicNumeriVinc", 1200);

    // Elements 1..19 of each chip row start without a picture; CreateChipPiles gives them
    // the picture of element 0 at start-up.
    for (int i = 0; i < kChipsPerRow; ++i) {
        for (int j = 0; j < kChipRows; ++j) {
            const bool plaque = j >= 3;
            auto chip =
                Image(kChipRowNames[static_cast<std::size_t>(j)], i, 0, 0, plaque ? 975 : 525,
                      plaque ? 525 : 570, i == 0 ? picture::kChipBase + j : 0, false);
            chip.handCursor = true;
            chips[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = Add(chip);
        }
    }
    for (int j = 0; j < kChipRows; ++j) {
        const Control &chip = (*this)[chips[static_cast<std::size_t>(j)][0]];
        Control flying = Image("Picfiche", j, 0, 0, chip.width, chip.height, 0, false);
        flying.kind = ControlKind::PictureBox;
        // Each step of a chip's flight stays this long, so that the ten steps read as a short
        // movement instead of a flicker.
        flying.repaintHoldMs = timing::kChipFlightStepMs;
        flyingChips[static_cast<std::size_t>(j)] = Add(flying);
    }

    // The double-up buttons carry no picture until a double-up game gives them one, and an
    // empty button must not be pressable, so they start hidden.
    guessFirst = Add(Image(DumpName(&MainForm::guessFirst), -1, 5415, 210, 870, 390, 0, false));
    guessSecond = Add(Image(DumpName(&MainForm::guessSecond), -1, 5430, 1050, 870, 390, 0, false));
    ok = Add(Image(DumpName(&MainForm::ok), -1, 5415, 705, 870, 225, 0, false));
    pass = Add(Image(DumpName(&MainForm::pass), -1, 5445, 1215, 870, 225, 0, false));
    heartbeatPicture = Add(Image("ImgRaddoppio", -1, 5505, 165, 780, 480, 0, false));
    leave = Add(Image(DumpName(&MainForm::leave), -1, 6495, 150, 405, 360, picture::kExitButton));
    menu = Add(Image(DumpName(&MainForm::menu), -1, 6495, 615, 405, 360, picture::kSetButton));
    help = Add(Image(DumpName(&MainForm::help), -1, 6510, 1095, 405, 360, picture::kHelpButton));
    load = Add(Image(DumpName(&MainForm::load), -1, 3705, 1620, 1350, 315, picture::kLoad));
    newGame = Add(Image(DumpName(&MainForm::newGame), -1, 5115, 1605, 1365, 345, picture::kNew));
    save = Add(Image(DumpName(&MainForm::save), -1, 7995, 2205, 1410, 345));
    play = Add(Image(DumpName(&MainForm::play), -1, 8715, 6240, 825, 735, 0, false));
    doubleUp = Add(Image(DumpName(&MainForm::doubleUp), -1, 8010, 6150, 540, 525, 0, false));
    collect = Add(Image(DumpName(&MainForm::collect), -1, 8145, 6615, 570, 480));
    auto logo = Image(DumpName(&MainForm::about), -1, 4020, 5940, 1470, 510, picture::kLogo);
    logo.border = true;
    about = Add(logo);
    // Wide enough that its key's badge leaves the loudspeaker and its state in view.
    auto soundOn =
        Image(DumpName(&MainForm::soundOnButton), -1, 105, 5940, 510, 315, picture::kSoundOn);
    soundOn.border = soundOn.handCursor = true;
    soundOn.toolTip = "Disabilita suoni";
    soundOnButton = Add(soundOn);
    auto soundOff = Image(DumpName(&MainForm::soundOffButton), -1, 105, 5940, 510, 315,
                          picture::kSoundOff, false);
    soundOff.border = soundOff.handCursor = true;
    soundOffButton = Add(soundOff);

    messageBubble = Add(Image("ImgMsg", -1, 7425, -105, 3090, 2775, picture::kSpeechBubble, false));
    // The message's text is made smaller where it would not fit the balloon.
    auto shadow = Label("LblMsg_o", -1, 7920, -285, kBubbleTextWidth, kBubbleTextHeight, kBlack,
                        kMessageFont, Align::Centre);
    shadow.visible = false;
    shadow.fitText = true;
    messageShadow = Add(shadow);
    auto text = Label("LblMsg", -1, 7815, -435, kBubbleTextWidth, kBubbleTextHeight, kGreen,
                      kMessageFont, Align::Centre);
    text.visible = false;
    text.fitText = true;
    message = Add(text);
    auto behindRaise = Label("LblRaise_o", -1, 2745, 1755, 0, 0, kBlack, kRaiseFont, Align::Left);
    behindRaise.caption = "Rilancio";
    behindRaise.visible = false;
    behindRaise.autoSize = true;
    raiseShadow = Add(behindRaise);
    auto raise = Label("LblRaise", -1, 2730, 1725, 0, 0, kYellow, kRaiseFont, Align::Left);
    raise.caption = "Rilancio";
    raise.visible = false;
    raise.autoSize = true;
    raiseLabel = Add(raise);
    trayIcon = Add(Box("PicTray", 0, 0, 240, 315, false));

    mnuGames = Add(MenuItem("mnuGames", -1, "Games of Doubling", ""));
    mnuHeartbeat = Add(MenuItem("mnuHeartbeat", -1, "Heartbeat", "mnuGames"));
    mnuRedAndBlack = Add(MenuItem("mnuRB", -1, "Red and Black", "mnuGames"));
    mnuUpAndDown = Add(MenuItem("mnuUD", -1, "Up and Down", "mnuGames"));
    mnuFairDeal = Add(MenuItem("mnuFairDeal", -1, "Fair deal from the first hand", ""));
    Add(MenuItem("divpop0", -1, "-", "", true));
    mnuAutostart = Add(MenuItem("avvioautom", -1, "Execution automatic", ""));
    mnuAdvisor = Add(MenuItem("mnuAdvisor", -1, "Advisor", ""));
    mnuTrainer = Add(MenuItem("mnuTrainer", -1, "Trainer", ""));
    mnuOdds = Add(MenuItem("mnuOdds", -1, "Odds", ""));
    auto ranking = MenuItem("mnuRanking", -1, "Ranked holds", "");
    ranking.enabled = false;
    mnuRanking = Add(ranking);
    mnuFullScreen = Add(MenuItem("mnuFullScreen", -1, "Full screen", ""));
    mnuSpeed = Add(MenuItem("mnuSpeed", -1, "Speed of play", ""));
    // The slowest first: Relaxed came after the others and keeps their numbers as they were.
    constexpr int kRelaxed = static_cast<int>(TableSpeed::Relaxed);
    for (int i : {kRelaxed, 0, 1, 2})
        mnuSpeeds[static_cast<std::size_t>(i)] = Add(MenuItem("mnuSpeeds", i, "", "mnuSpeed"));
    mnuLanguages = Add(MenuItem("mnuLan", -1, "Language", ""));
    for (int i = 0; i < 20; ++i) {
        auto item = MenuItem("mnuLanguage", i, "", "mnuLan");
        item.visible = i == 0;
        mnuLanguage[static_cast<std::size_t>(i)] = Add(item);
    }
    Add(MenuItem("divpop3", -1, "-", "", true));
    mnuRestart = Add(MenuItem("mnurestart", -1, "Restart", ""));
    mnuLoad = Add(MenuItem("mnuLoad", -1, "Load", ""));
    Add(MenuItem("divpop4", -1, "-", "", true));
    mnuStatistic = Add(MenuItem("mnuStatistic", -1, "Statistic", ""));
    mnuHistory = Add(MenuItem("mnuHistory", -1, "History", ""));
    Add(MenuItem("divpop5", -1, "-", "", true));
    mnuUpgrade = Add(MenuItem("mnuUpgrade", -1, "UpGrade", ""));
    Add(MenuItem("divpop6", -1, "-", "", true));
    mnuClose = Add(MenuItem("chiudi", -1, "Chiudi", ""));

    winBlink = &AddTimer("Timer1", timing::kWinBlinkMs);
    attractStep = &AddTimer("TimerPre", timing::kAttractStepMs);
    messageShow = &AddTimer("TimerMsgA", 0);
    messageHide = &AddTimer("TimerMsg", 0);
    music = &AddTimer("Timermusic", timing::kMusicMs);
    controlRows = IndexTableControls(*this);
}

ControlId MainForm::DoubleGameItem(int game) const {
    switch (game) {
    case kRedAndBlack:
        return mnuRedAndBlack;
    case kUpAndDown:
        return mnuUpAndDown;
    default:
        return mnuHeartbeat;
    }
}

// Searches both piles of each row, so a chip of the credit pile and one of the bet pile give the
// same row. The flying chips in Picfiche are not searched and give -1.
int MainForm::ChipRowOf(ControlId id) const {
    for (int j = 0; j < kChipRows; ++j) {
        const auto &row = chips[static_cast<std::size_t>(j)];
        if (std::find(row.begin(), row.end(), id) != row.end())
            return j;
    }
    return -1;
}

} // namespace quintaro
