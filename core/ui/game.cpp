/*
 * Keeps the open windows in the order they were opened and finds them by name. A closed window
 * moves to a holding list instead of being destroyed, so pointers to it stay valid until that list
 * is emptied.
 */
#include "ui/game.h"

namespace quintaro {

Game::Game(Ports p, ProgramInfo i, uint64_t seed)
    : ports(p), info(std::move(i)), random(seed), sounds(p.sound, p.clock, p.files) {}

Form *Game::FindWindow(const std::string &name) {
    for (auto &w : windows)
        if (w->Name() == name)
            return w.get();
    return nullptr;
}

Form &Game::OpenWindow(std::unique_ptr<Form> form) {
    // Closing first keeps names unique. It also clears modalWindow when the name matches, so a
    // caller that wants the new window modal must set modalWindow after this call.
    CloseWindow(form->Name());
    windows.push_back(std::move(form));
    return *windows.back();
}

void Game::CloseWindow(const std::string &name) {
    for (auto it = windows.begin(); it != windows.end();) {
        if ((*it)->Name() == name) {
            closedWindows.push_back(std::move(*it));
            it = windows.erase(it);
        } else {
            ++it;
        }
    }
    if (modalWindow == name)
        modalWindow.clear();
}

const Form *Game::ModalWindow() const {
    for (const auto &w : windows)
        if (w->Name() == modalWindow)
            return w.get();
    return nullptr;
}

std::vector<std::pair<Form *, Timer *>> Game::AllTimers() {
    std::vector<std::pair<Form *, Timer *>> all;
    for (auto &t : main.Timers())
        all.emplace_back(&main, &t);
    for (auto &w : windows)
        for (auto &t : w->Timers())
            all.emplace_back(w.get(), &t);
    return all;
}

} // namespace quintaro
