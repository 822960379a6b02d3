#include "presentation/tooltips.h"

#include "engine/number_text.h"
#include "language/language.h"
#include "presentation/stage.h"
#include "presentation/table_controls.h"

#include <string>

namespace quintaro {

void ApplyToolTips(Stage &g) {
    MainForm &m = g.main;
    for (const TableControlRow &row : TableControls()) {
        if (!row.tipKey)
            continue;
        std::string tip = GetText(g, row.tipKey);
        // A chip says its value, then the key that does the same as the control.
        if (row.chipRow >= 0)
            tip += " " + NumberText(kChipValues[static_cast<std::size_t>(row.chipRow)]);
        if (row.badge)
            tip += std::string(" (") + row.badge + ")";
        if (row.chipRow >= 0)
            for (const ControlId chip : ChipsOfPile(m, row))
                m[chip].toolTip = tip;
        else
            m[ControlOfRow(m, row)].toolTip = tip;
    }
}

} // namespace quintaro
