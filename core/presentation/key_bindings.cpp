#include "presentation/key_bindings.h"

#include "presentation/main_form.h"
#include "presentation/table_controls.h"

namespace quintaro {

std::vector<KeyBinding> KeyBindings(const MainForm &m) {
    std::vector<KeyBinding> bindings;
    for (const TableControlRow &row : TableControls())
        if (row.keys)
            bindings.push_back({&row, ControlOfRow(m, row), row.badge});
    return bindings;
}

bool RowTakesKey(const TableControlRow &row, std::string_view keyName) {
    if (!row.keys || keyName.empty())
        return false;
    std::string_view keys = row.keys;
    while (!keys.empty()) {
        const auto space = keys.find(' ');
        if (keys.substr(0, space) == keyName)
            return true;
        keys = space == std::string_view::npos ? std::string_view{} : keys.substr(space + 1);
    }
    return false;
}

bool IsTableKey(std::string_view keyName) {
    for (const TableControlRow &row : TableControls())
        if (RowTakesKey(row, keyName))
            return true;
    return false;
}

std::vector<MenuKey> MenuKeys(const MainForm &m) {
    // L loads as the Load button does between games and as this item does during one; F11
    // is the window's own key; Q leaves as the exit button does.
    return {{m.mnuLoad, "L"}, {m.mnuFullScreen, "F11"}, {m.mnuClose, "Q"}};
}

} // namespace quintaro
