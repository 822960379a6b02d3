#include "ui/keyboard.h"

#include "program/game.h"
#include "ui/events.h"

namespace quintaro {

bool PressKey(Game &g, TableKey key) {
    for (const KeyBinding &binding : KeyBindings(g.main))
        if (binding.key == key && Press(g, g.main, binding.control))
            return true;
    // With no game on the table, the key that plays the hand starts a game.
    if (key == TableKey::Play && g.state.Phase == TablePhase::Attract)
        return PressKey(g, TableKey::New);
    return false;
}

} // namespace quintaro
