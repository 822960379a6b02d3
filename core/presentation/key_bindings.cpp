/*
 * Lists which control each key of the table stands for, together with the hint shown beside it.
 * The list is built from the form's control ids on each call and says nothing of whether a control
 * is shown or enabled at the moment.
 */
#include "presentation/key_bindings.h"

#include "presentation/main_form.h"

namespace quintaro {

std::vector<KeyBinding> KeyBindings(const MainForm &m) {
    // A chip key takes the lowest chip of its credit pile: it is there while the pile has any.
    const auto chip = [&m](int row) { return m.chips[static_cast<std::size_t>(row)][0]; };
    // Sound stands here twice with the same hint, so a search by key must not stop at a hidden
    // control. The chip keys go by row: Chip1000 takes row 3, whose first chip is shown while the
    // pile's count is at least 1.
    return {
        {TableKey::Hold1, m.ImgButHold[1], "1"},
        {TableKey::Hold2, m.ImgButHold[2], "2"},
        {TableKey::Hold3, m.ImgButHold[3], "3"},
        {TableKey::Hold4, m.ImgButHold[4], "4"},
        {TableKey::Hold5, m.ImgButHold[5], "5"},
        {TableKey::Play, m.ImgButGioca, "Enter"},
        {TableKey::Double, m.ImgButRaddSi, "X"},
        {TableKey::Collect, m.ImgButRaddNo, "C"},
        {TableKey::Guess1, m.ImgButRaise1, "R/\u2191"},
        {TableKey::Guess2, m.ImgButRaise2, "B/\u2193"},
        {TableKey::Ok, m.ImgButRaise3, "O"},
        {TableKey::Pass, m.ImgButPass, "P"},
        {TableKey::New, m.ImgButNew, "N"},
        {TableKey::Load, m.ImgButLoad, "L"},
        {TableKey::Save, m.ImgButSave, "S"},
        {TableKey::Menu, m.ImgButSet, "F10"},
        {TableKey::Help, m.ImgButHelp, "F1"},
        {TableKey::Leave, m.ImgButEnd, "Q"},
        {TableKey::About, m.ImgButM, "A"},
        {TableKey::Sound, m.suono_on, "M"},
        {TableKey::Sound, m.suono_off, "M"},
        {TableKey::Chip1, chip(0), "F2"},
        {TableKey::Chip10, chip(1), "F3"},
        {TableKey::Chip100, chip(2), "F4"},
        {TableKey::Chip1000, chip(3), "F5"},
        {TableKey::Chip10k, chip(4), "F6"},
        {TableKey::Chip100k, chip(5), "F7"},
        {TableKey::Chip1m, chip(6), "F8"},
    };
}

} // namespace quintaro
