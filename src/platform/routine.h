#pragma once
// Routines: C++20 coroutines owned by a behaviour, resumed by the engine's loop.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace aq {

// Routine frames come from recycled blocks: creatures start a turn or a bite every few seconds,
// and steady frames should not go to the heap for it.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* p, std::size_t size) noexcept;

enum class WaitKind : uint8_t { None, Scaled, Unscaled, NextFrame };

// The return type of a routine: `Routine Fade() { co_await Wait(1.0f); ... }`.
class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0.0;          // scaled or unscaled time to resume at
    uint64_t waitFrame = 0;      // frame in which the wait began
    static void* operator new(std::size_t size) { return AllocateRoutineFrame(size); }
    static void operator delete(void* p, std::size_t size) noexcept { FreeRoutineFrame(p, size); }
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { if (h_) h_.destroy(); h_ = o.h_; o.h_ = {}; }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { if (h_) h_.destroy(); }
  Handle Release() { Handle h = h_; h_ = {}; return h; }

 private:
  Handle h_;
};

// Awaitable that records what the routine waits for; the engine resumes it when due.
struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits scaled seconds (does not advance while the time scale is 0).
inline WaitAwaiter Wait(double seconds) { return {WaitKind::Scaled, seconds}; }
// Waits real seconds, also while paused.
inline WaitAwaiter WaitUnscaled(double seconds) { return {WaitKind::Unscaled, seconds}; }
// Resumes in the next frame's routine pass.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0}; }

// Identifies a started routine so it can be stopped.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

}  // namespace aq
