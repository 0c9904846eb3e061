#pragma once
// Listener lists whose entries die with the entity that registered them.
#include <functional>
#include <vector>

#include "platform/ref.h"

namespace aq {

template <class... Args>
class Event {
 public:
  // Adds a listener owned by `owner` (null: lives as long as the event).
  void Add(const Entity* owner, std::function<void(Args...)> fn) {
    listeners_.push_back({owner ? owner->GetHandle() : Handle{}, owner != nullptr, std::move(fn)});
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }
  // Calls every live listener in order of registration; dead owners' entries are dropped.
  void Fire(Args... args) {
    const size_t n = listeners_.size();
    bool stale = false;
    ++firing_;
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
      if (listeners_[i].owned && !ResolveHandle(listeners_[i].owner)) { stale = true; continue; }
      auto fn = listeners_[i].fn;  // a listener may add listeners while running
      fn(args...);
    }
    // Dropping entries shifts the list, so only the outermost pass of a nested fire may do it.
    if (--firing_ == 0 && (stale || pruneLater_)) {
      pruneLater_ = false;
      Prune();
    } else if (stale) {
      pruneLater_ = true;
    }
  }
  size_t LiveCount() const {
    size_t n = 0;
    for (auto& l : listeners_) n += (!l.owned || ResolveHandle(l.owner)) ? 1 : 0;
    return n;
  }

 private:
  struct Listener {
    Handle owner;
    bool owned;
    std::function<void(Args...)> fn;
  };
  void Prune() {
    std::erase_if(listeners_, [](const Listener& l) { return l.owned && !ResolveHandle(l.owner); });
  }
  std::vector<Listener> listeners_;
  int firing_ = 0;
  bool pruneLater_ = false;
};

}  // namespace aq
