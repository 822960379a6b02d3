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
    case Qt::Key_N:
        return TableKey::New;
    case Qt::Key_L:
        return TableKey::Load;
    case Qt::Key_S:
        return TableKey::Save;
    case Qt::Key_F10:
    case Qt::Key_Menu:
        return TableKey::Menu;
    case Qt::Key_F1:
        return TableKey::Help;
    case Qt::Key_Q:
        return TableKey::Leave;
    case Qt::Key_A:
        return TableKey::About;
    case Qt::Key_M:
        return TableKey::Sound;
    case Qt::Key_F2:
        return TableKey::Chip1;
    case Qt::Key_F3:
        return TableKey::Chip10;
    case Qt::Key_F4:
        return TableKey::Chip100;
    case Qt::Key_F5:
        return TableKey::Chip1000;
    case Qt::Key_F6:
        return TableKey::Chip10k;
    case Qt::Key_F7:
        return TableKey::Chip100k;
    case Qt::Key_F8:
        return TableKey::Chip1m;
    default:
        return std::nullopt;
    }
}

} // namespace quintaro::shell
