#include "window/table_keys.h"

#include <Qt>

namespace quintaro::shell {

std::optional<TableKey> TableKeyFor(int qtKey) {
    switch (qtKey) {
    case Qt::Key_1:
        return TableKey::Hold1;
    case Qt::Key_2:
        return TableKey::Hold2;
    case Qt::Key_3:
        return TableKey::Hold3;
    case Qt::Key_4:
        return TableKey::Hold4;
    case Qt::Key_5:
        return TableKey::Hold5;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return TableKey::Play;
    case Qt::Key_X:
        return TableKey::Double;
    case Qt::Key_C:
        return TableKey::Collect;
    case Qt::Key_R:
    case Qt::Key_Up:
        return TableKey::Guess1;
    case Qt::Key_B:
    case Qt::Key_Down:
        return TableKey::Guess2;
    case Qt::Key_O:
        return TableKey::Ok;
    case Qt::Key_P:
        return TableKey::Pass;
    default:
        return std::nullopt;
    }
}

} // namespace quintaro::shell
