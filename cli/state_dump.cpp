/*
 * Turns the whole game into one JSON object and then empties the event logs it has just reported,
 * so each dump tells what happened since the one before. DumpState opens the object and passes the
 * same JsonWriter to the helpers, so the order of the calls is the order of the keys, and each
 * Begin must meet its End before the next sibling key. The helpers only read the game; the
 * clearing at the end of DumpState is the one change made here.
 */
#include "state_dump.h"

#include "json_writer.h"
#include "odds_dump.h"
#include "presentation/messages.h"
#include "presentation/pictures.h"
#include "program/game.h"
#include "recording_ports.h"

namespace quintaro {

// Starts with a key, so the caller must have an object open. The kind itself is not written; a
// reader tells it from which keys are present.
void WriteControl(JsonWriter &json, const Control &c) {
    json.Key(c.Key()).BeginObject();
    json.Key("visible").Bool(c.visible).Key("enabled").Bool(c.enabled);
    // There is no default case, so a kind without a case here would be dumped with its two flags
    // alone.
    switch (c.kind) {
    case ControlKind::Image:
    case ControlKind::PictureBox:
        json.Key("picture").Number(c.picture).Key("tag").String(c.tag);
        // An image without words has no caption key at all, while the other kinds write theirs
        // even when it is empty.
        if (!c.caption.empty()) // the words lettered on a button
            json.Key("caption").String(c.caption);
        break;
    case ControlKind::Label:
        json.Key("caption").String(c.caption).Key("colour").Number(static_cast<double>(c.colour));
        break;
    case ControlKind::MenuItem:
    case ControlKind::CheckBox:
        json.Key("caption").String(c.caption).Key("checked").Bool(c.checked);
        break;
    case ControlKind::Button:
        json.Key("caption").String(c.caption);
        break;
    }
    json.EndObject();
}

namespace {

// Writes each card as a [card, marked] pair. Slots count from 1, and slot 0 is not read. With
// allUsed, last moves to the highest filled slot: cards in slots 1 to 5 and 7 make last 7, slot 6
// is skipped, and six pairs come out.
void WriteHand(JsonWriter &json, const CardArray &hand, bool allUsed) {
    int last = 5;
    if (allUsed)
        for (int i = 6; i < kCardArraySize; ++i)
            if (hand[static_cast<std::size_t>(i)].Card != 0)
                last = i;
    json.BeginArray();
    for (int i = 1; i <= last; ++i) {
        const CardSlot &slot = hand[static_cast<std::size_t>(i)];
        // Gaps are dropped only past the fifth slot. An empty slot among the first five is still
        // written with card 0, so the first five pairs match slots 1 to 5.
        if (i > 5 && slot.Card == 0)
            continue;
        json.BeginArray().Number(slot.Card).Bool(slot.Marked).EndArray();
    }
    json.EndArray();
}

void WriteControls(JsonWriter &json, const Form &form) {
    json.BeginObject();
    for (const Control &c : form.Controls())
        WriteControl(json, c);
    json.EndObject();
}

// Reads a number back from the pictures on display rather than from the table state, so the dump
// shows what the player sees even where the two differ.
std::string Digits(const Game &g, const auto &cells) {
    std::string digits;
    for (ControlId id : cells) {
        const int picture = g.main[id].picture;
        // A picture outside the ten digits becomes a space, which keeps one character per cell:
        // the pictures for 1, no digit and 5 give "1 5".
        digits += picture >= picture::kDigitBase && picture <= picture::kDigitBase + 9
                      ? static_cast<char>('0' + picture - picture::kDigitBase)
                      : ' ';
    }
    return digits;
}

// Adds its keys straight to the object the caller has open, so they stand at the top level of the
// dump.
void WriteTableState(JsonWriter &json, const TableState &s) {
    json.Key("Phase")
        .String(PhaseName(s.Phase))
        .Key("Credit")
        .Number(s.Credit)
        .Key("Bet")
        .Number(s.Bet);
    json.Key("LastBet").Number(s.LastBet).Key("Win").Number(s.Win);
    json.Key("RaiseAmount").Number(s.RaiseAmount).Key("RaiseLimit").Number(s.RaiseLimit);
    json.Key("ChipsEnabled").Bool(s.ChipsEnabled).Key("DoubleGame").Number(s.DoubleGame);
    json.Key("ComputerShown").Number(s.ComputerShown).Key("ComputerNext").Number(s.ComputerNext);
    json.Key("PlayerShown").Number(s.PlayerShown).Key("ComputerAhead").Bool(s.ComputerAhead);
    json.Key("FirstReveal").Bool(s.FirstReveal).Key("WinStreak").Number(s.WinStreak);
    json.Key("LoadRequested").Bool(s.LoadRequested);
    json.Key("PlayerHand");
    WriteHand(json, s.PlayerHand, false);
    json.Key("ComputerHand");
    // Unlike the player's hand, this one is written past the fifth slot, so cards drawn beyond a
    // five-card hand are not lost from the dump.
    WriteHand(json, s.ComputerHand, true);
    // These are the values last stored in the state; the hand is not evaluated again for the dump.
    const HandResult &r = s.PlayerResult;
    json.Key("PlayerResult").BeginObject();
    json.Key("Category").Number(r.Category).Key("TripsValue").Number(r.TripsValue);
    json.Key("PairValue").Number(r.PairValue).Key("SecondPairValue").Number(r.SecondPairValue);
    json.Key("HighValue").Number(r.HighValue).Key("HighSuit").Number(r.HighSuit);
    json.EndObject();
    const Statistics &st = s.Stats;
    json.Key("Statistics").BeginObject();
    json.Key("HandsPlayed").Number(st.HandsPlayed).Key("HandsWon").Number(st.HandsWon);
    json.Key("UpDownWins").Number(st.UpDownWins).Key("RedBlackWins").Number(st.RedBlackWins);
    json.Key("HeartbeatWins").Number(st.HeartbeatWins).Key("BiggestWin").Number(st.BiggestWin);
    json.Key("BestCategory").Number(st.BestCategory);
    json.EndObject();
}

} // namespace

// The sources are passed by value but hold references, so the clearing at the end reaches the
// caller's own logs.
std::string DumpState(DumpSources src) {
    Game &g = src.game;
    JsonWriter json;
    json.BeginObject();
    WriteTableState(json, g.state);
    json.Key("controls");
    WriteControls(json, g.main);
    json.Key("digits").BeginObject();
    json.Key("ImgNumeriCred").String(Digits(g, g.main.creditDigits));
    json.Key("ImgNumeriPunt").String(Digits(g, g.main.betDigits));
    json.Key("ImgNumeriRil").String(Digits(g, g.main.raiseDigits));
    json.Key("ImgNumeriVinc").String(Digits(g, g.main.winDigits));
    json.EndObject();
    json.Key("message").BeginObject();
    // The text is the label's caption whether or not the message is up, so it means something only
    // together with "shown".
    json.Key("shown").Bool(MessageShown(g)).Key("text").String(g.main[g.main.message].caption);
    json.EndObject();
    json.Key("timers").BeginObject();
    for (const Timer &t : g.main.Timers())
        json.Key(t.name)
            .BeginObject()
            .Key("enabled")
            .Bool(t.enabled)
            .Key("interval")
            .Number(t.interval)
            .EndObject();
    json.EndObject();
    json.Key("windows").BeginObject();
    for (const auto &w : g.windows) {
        json.Key(w->Name()).BeginObject().Key("caption").String(w->caption);
        // The modal window is known by its name, the same name that keys the window here.
        json.Key("modal").Bool(g.windows.modal == w->Name()).Key("controls");
        WriteControls(json, *w);
        json.EndObject();
    }
    json.EndObject();
    json.Key("sounds").BeginArray();
    for (const PlayedSound &s : src.sounds.played) {
        json.BeginObject().Key("file").String(s.file).Key("flags").Number(s.flags);
        // Written only when the sound's file did not exist; a missing key means that it did.
        if (!s.fileExists)
            json.Key("default").Bool(true);
        json.EndObject();
    }
    json.EndArray();
    json.Key("boxes").BeginArray();
    for (const ShownBox &b : src.boxes.shown)
        json.BeginObject()
            .Key("text")
            .String(b.text)
            .Key("buttons")
            .String(ButtonsName(b.buttons))
            .Key("icon")
            .String(IconName(b.icon))
            .EndObject();
    json.EndArray();
    // This object stays open over the next lines and gathers from three places: the window, the
    // main form's caption and the desktop's tray flag.
    json.Key("window").BeginObject().Key("visible").Bool(g.window.visible);
    json.Key("minimized").Bool(g.window.minimized).Key("fullScreen").Bool(g.window.fullScreen);
    json.Key("caption").String(g.main.caption);
    json.Key("tray").Bool(src.desktop.trayShown).EndObject();
    json.Key("menuPopups").Number(src.desktop.menuPopups);
    json.Key("openedUrls").BeginArray();
    for (const auto &url : src.desktop.openedUrls)
        json.String(url);
    json.EndArray();
    WriteOdds(json, g);
    json.Key("clock").Number(static_cast<double>(g.ports.clock.NowMs()));
    json.EndObject();
    // Clearing has to wait until the lists above are written. The tray flag is left alone because
    // it is a lasting condition, not an event.
    src.sounds.played.clear();
    src.boxes.shown.clear();
    src.desktop.openedUrls.clear();
    src.desktop.menuPopups = 0;
    return json.Text();
}

} // namespace quintaro
