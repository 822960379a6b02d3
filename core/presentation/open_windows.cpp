/*
 * Keeps at most one open window per name, as Open first closes any namesake. Closing moves a
 * window to the closed list instead of destroying it.
 */
#include "presentation/open_windows.h"

namespace quintaro {

Form *OpenWindows::Find(const std::string &name) {
    for (auto &w : open_)
        if (w->Name() == name)
            return w.get();
    return nullptr;
}

Form &OpenWindows::Open(std::unique_ptr<Form> form) {
    // This also clears modal if it holds the same name, so modal must be set after Open.
    Close(form->Name());
    open_.push_back(std::move(form));
    return *open_.back();
}

void OpenWindows::Close(const std::string &name) {
    for (auto it = open_.begin(); it != open_.end();) {
        if ((*it)->Name() == name) {
            closed.push_back(std::move(*it));
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
    if (modal == name)
        modal.clear();
}

const Form *OpenWindows::Modal() const {
    for (const auto &w : open_)
        if (w->Name() == modal)
            return w.get();
    return nullptr;
}

} // namespace quintaro
