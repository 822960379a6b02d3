/*
 * Start runs a task to its first wait, and each Step polls that wait and resumes the innermost
 * suspended coroutine once it is over.
 */
#include "online/steps.h"

namespace quintaro {

bool StepRunner::Start(Task<void> task) {
    if (Running() || stepping_)
        return false;
    task_ = std::move(task);
    task_.handle_.promise().wait = &wait_;
    Resume(task_.handle_);
    return true;
}

void StepRunner::Step() {
    if (stepping_ || !wait_.waiting)
        return;
    stepping_ = true;
    const bool over = wait_.ready();
    stepping_ = false;
    if (!over)
        return;
    // The wait is emptied before resuming, because the coroutine may store its next one in wait_
    // while it runs.
    auto handle = std::exchange(wait_.waiting, {});
    wait_.ready = nullptr;
    Resume(handle);
}

void StepRunner::Resume(std::coroutine_handle<> handle) {
    stepping_ = true;
    handle.resume();
    stepping_ = false;
    // What a finished task still holds (its arguments) goes at once.
    if (task_.handle_.done())
        task_ = {};
}

} // namespace quintaro
