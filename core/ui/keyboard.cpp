#include "ui/keyboard.h"

#include "program/game.h"
#include "ui/events.h"

namespace quintaro {

bool PressKey(Game &g, TableKey key) {
    for (const KeyBinding &binding : KeyBindings(g.main))
        if (binding.key == key)
            return Press(g, g.main, binding.control);
    return false;
}

} // namespace quintaro
