#include "presentation/control_moves.h"

#include "presentation/imagery.h"
#include "presentation/table_controls.h"

#include <utility>
#include <vector>

namespace quintaro {

void OfferLegalMoves(MainForm &m, const TableState &s) {
    // The moves asked for so far with the rules' answer: a card and its HOLD bar share one.
    std::vector<std::pair<Move, bool>> asked;
    const auto legal = [&](const Move &move) {
        for (const auto &[done, answer] : asked)
            if (done == move)
                return answer;
        return asked.emplace_back(move, IsLegal(s, move)).second;
    };
    for (const TableControlRow &row : TableControls()) {
        if (row.showsLegality == ShowsLegality::No)
            continue;
        const ControlId id = ControlOfRow(m, row);
        const bool allowed = legal(*MoveOfControl(m, s, id));
        if (row.showsLegality == ShowsLegality::Enabled)
            m[id].enabled = allowed;
        else if (allowed)
            LightButton(m, id);
        else
            DimButton(m, id);
    }
}

} // namespace quintaro
