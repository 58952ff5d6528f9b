// Timers of nodes: one-shot and repeating callbacks on game time, keyed by the method they call.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <typeinfo>
#include <vector>

namespace sv {

class Node;

inline constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

// Identifies a timer by its method, so that scheduling the same method again finds the pending one.
struct TimerKey {
  std::array<unsigned char, 32> bytes{};
  const std::type_info* type = nullptr;

  template <class M>
  static TimerKey of(M method) {
    static_assert(sizeof(M) <= 32);
    TimerKey k;
    std::memcpy(k.bytes.data(), &method, sizeof(M));
    k.type = &typeid(M);
    return k;
  }
  bool operator==(const TimerKey& o) const { return bytes == o.bytes && *type == *o.type; }
};

class Scheduler {
 public:
  // A pending timer of the same node and key is restarted with the new values, counted from now.
  void add(Node* node, const TimerKey& key, std::function<void(float)> callback, float interval, unsigned repeat,
           float delay);
  void remove(const Node* node, const TimerKey& key);
  bool has(const Node* node, const TimerKey& key) const;
  void removeAll(const Node* node);

  void addUpdate(Node* node);
  void removeUpdate(const Node* node);

  // Advances the timers of running nodes. Timers set during this frame begin counting on the next one, so a wait
  // of 0.5 s at 60 frames a second fires on the 30th frame after it was set.
  void tick(float dt, std::uint64_t frame);
  std::uint64_t frame() const { return frame_; }
  void setFrame(std::uint64_t f) { frame_ = f; }

 private:
  struct Timer {
    Node* node;
    TimerKey key;
    std::function<void(float)> callback;
    double interval;
    double delay;
    double elapsed = 0;
    unsigned repeatsLeft;
    bool fired = false;
    std::uint64_t setOnFrame;
    std::uint64_t generation;
    bool alive = true;
  };
  std::vector<Timer> timers_;
  std::vector<Node*> updates_;
  std::uint64_t frame_ = 0;
  std::uint64_t generation_ = 0;
};

Scheduler& scheduler();

}  // namespace sv
