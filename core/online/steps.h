#pragma once
// Work that runs in steps: a coroutine goes on until it has to wait for something outside the
// program (a process, the network), then returns to the event loop. Each later Step looks
// whether that wait is over and, when it is, runs on to the next wait. No step waits, so no
// handler ever runs the event loop inside itself.
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace quintaro {

// The one wait of a chain of tasks: the coroutine suspended in it and what ends it.
struct StepWait {
    std::coroutine_handle<> waiting;
    std::function<bool()> ready;
};

namespace steps_detail {

struct PromiseBase {
    StepWait *wait = nullptr;
    std::coroutine_handle<> continuation;

    std::suspend_always initial_suspend() noexcept { return {}; }
    // A finished task hands on to the task that awaited it.
    struct Final {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            auto next = done.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    // The game's steps throw nothing they could recover from.
    void unhandled_exception() noexcept { std::terminate(); }
};

template <class T> struct Promise : PromiseBase {
    std::optional<T> value;
    void return_value(T v) { value = std::move(v); }
    T Take() { return std::move(*value); }
};

template <> struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

} // namespace steps_detail

// A coroutine that starts when it is awaited (or given to a StepRunner) and gives its result
// to the task that awaited it. Await a named task, never a temporary one: GCC 12 destroys a
// task awaited as a temporary twice.
template <class T = void> class [[nodiscard]] Task {
  public:
    struct promise_type : steps_detail::Promise<T> {
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };

    Task() = default;
    Task(Task &&other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task &operator=(Task &&other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }

    bool await_ready() const noexcept { return false; }
    template <class Parent>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Parent> parent) noexcept {
        handle_.promise().wait = parent.promise().wait;
        handle_.promise().continuation = parent;
        return handle_;
    }
    T await_resume() { return handle_.promise().Take(); }

  private:
    friend class StepRunner;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Reset() {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }
    std::coroutine_handle<promise_type> handle_;
};

// co_await Until(ready): goes on at the first step at which ready() holds. Even a wait that
// is already over gives the event loop its turn first, so that what the task showed before
// it (a window) is on the screen for at least one round. ready() is asked once a step: it may
// do a little work, never wait.
class Until {
  public:
    explicit Until(std::function<bool()> ready) : ready_(std::move(ready)) {}
    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> waiting) {
        *waiting.promise().wait = {waiting, std::move(ready_)};
    }
    void await_resume() noexcept {}

  private:
    std::function<bool()> ready_;
};

// Runs one task a step at a time, driven by the program's event loop.
class StepRunner {
  public:
    StepRunner() = default;
    StepRunner(const StepRunner &) = delete;
    StepRunner &operator=(const StepRunner &) = delete;

    bool Running() const { return !task_.Done(); }
    // Runs the task up to its first wait; false (and the task dropped) while another runs.
    bool Start(Task<void> task);
    // When the wait is over, runs on to the next wait or the end. A step asked for while one
    // runs (from a modal box's own event loop) does nothing.
    void Step();

  private:
    void Resume(std::coroutine_handle<> handle);
    Task<void> task_;
    StepWait wait_;
    bool stepping_ = false;
};

} // namespace quintaro
