#include "presentation/control_moves.h"

#include "presentation/imagery.h"

namespace quintaro {
namespace {

int SlotOf(const std::array<ControlId, 6> &set, ControlId id) {
    for (int i = 1; i <= 5; ++i)
        if (set[static_cast<std::size_t>(i)] == id)
            return i;
    return 0;
}

} // namespace

std::optional<Move> MoveOfControl(const MainForm &m, const TableState &s, ControlId id) {
    if (const int slot = SlotOf(m.ImgButCarta, id))
        return Move::Hold(slot);
    if (const int slot = SlotOf(m.ImgButHold, id))
        return Move::Hold(slot);
    if (id == m.ImgButGioca)
        return Move{MoveKind::DealOrDraw};
    if (id == m.ImgButNew)
        return Move{MoveKind::NewGame};
    if (id == m.ImgButLoad)
        return Move{MoveKind::LoadGame};
    if (id == m.ImgButRaddSi)
        return Move{MoveKind::Double};
    if (id == m.ImgButRaddNo)
        return Move{MoveKind::Collect};
    if (id == m.ImgButRaise1)
        return Move{MoveKind::GuessFirst};
    if (id == m.ImgButRaise2)
        return Move{MoveKind::GuessSecond};
    if (id == m.ImgButRaise3)
        // Ok turns the next Heartbeat card; in the guessing games, and after a showdown won,
        // it takes the win.
        return Move{s.DoubleGame == kHeartbeat ? MoveKind::Call : MoveKind::Collect};
    if (id == m.ImgButPass)
        return Move{MoveKind::Fold};
    // The chips last: the buttons are asked for after every event.
    if (const int row = m.ChipRowOf(id); row >= 0)
        return Move::Chip(row, m[id].index);
    return std::nullopt;
}

void OfferLegalMoves(MainForm &m, const TableState &s) {
    // The chips keep taking presses in every phase (a refused chip is silent), and New and Load
    // are always legal: what they show is the table's choice.
    for (const ControlId id :
         {m.ImgButGioca, m.ImgButRaise1, m.ImgButRaise2, m.ImgButRaise3, m.ImgButPass})
        m[id].enabled = IsLegal(s, *MoveOfControl(m, s, id));
    // Double and collect look lit only while they act (collect stays dark through a Heartbeat,
    // whose pot is won at the showdown).
    for (const ControlId id : {m.ImgButRaddSi, m.ImgButRaddNo}) {
        if (IsLegal(s, *MoveOfControl(m, s, id)))
            LightButton(m, id);
        else
            DimButton(m, id);
    }
    for (int i = 1; i <= 5; ++i) {
        const bool legal = IsLegal(s, Move::Hold(i));
        m[m.ImgButCarta[static_cast<std::size_t>(i)]].enabled = legal;
        m[m.ImgButHold[static_cast<std::size_t>(i)]].enabled = legal;
    }
}

} // namespace quintaro
