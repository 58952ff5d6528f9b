// The tracks of a playing skeleton: what runs on each, what is queued after it, and how far each has got.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace sv::skeleton {

class AnimationState {
 public:
  struct Entry {
    const Animation* animation = nullptr;
    bool loop = false;
    float delay = 0;
    float time = 0;  // since it began
    // Where it stands within its animation.
    float animationTime() const;
  };

  // Told each time an animation begins: set, or queued and now due.
  std::function<void(const Animation&)> onStart;

  // Replaces what the track plays and what is queued on it, from the start, at once.
  void setAnimation(int index, const Animation& animation, bool loop);
  // On an empty track (or after a single play that has ended) it begins after its delay; otherwise the delay
  // counts from the end of the cycle that runs when it comes next.
  void addAnimation(int index, const Animation& animation, bool loop, float delay);
  void clearTrack(int index);
  void clearTracks();

  void update(float dt);
  // What each track plays now, in track order; null for an empty track.
  std::vector<const Entry*> current() const;

 private:
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
    std::optional<float> startIn;  // the head of the queue is due in this time, the current playing on meanwhile
  };
  Track& track(int index);
  void advance(Track& track, float dt);
  void begin(Track& track, Entry entry);

  std::vector<Track> tracks_;
};

}  // namespace sv::skeleton
