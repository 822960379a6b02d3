#include "presentation/key_bindings.h"

#include "presentation/main_form.h"

namespace quintaro {

std::vector<KeyBinding> KeyBindings(const MainForm &m) {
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
    };
}

} // namespace quintaro
