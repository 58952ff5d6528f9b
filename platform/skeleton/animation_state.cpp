/*
 * Plays the animations of each track and hands over to the queued ones without losing time at the
 * seam. setAnimation and addAnimation fill a track, and update lets time pass through advance, the
 * one place where a queued entry begins. An entry stays current after its single play ends, so its
 * final pose can still be read through current() and animationTime.
 */
#include "platform/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

namespace sv::skeleton {

namespace {
// Time from now to the end of the entry's running cycle: its next loop boundary, or the end of a single play.
float untilCycleEnd(const AnimationState::Entry& e) {
  const float duration = e.animation->duration;
  if (!e.loop) return std::max(0.0f, duration - e.time);
  if (duration <= 0) return 0;
  // At 5 s into a 2 s loop this gives (2 + 1) * 2 - 5 = 1; exactly on a boundary it gives a whole
  // further cycle, not 0.
  return (std::floor(e.time / duration) + 1) * duration - e.time;
}
}  // namespace

float AnimationState::Entry::animationTime() const {
  const float duration = animation->duration;
  if (duration <= 0) return 0;
  return loop ? std::fmod(time, duration) : std::min(time, duration);
}

AnimationState::Track& AnimationState::track(int index) {
  const auto i = static_cast<std::size_t>(std::max(index, 0));
  if (i >= tracks_.size()) tracks_.resize(i + 1);
  return tracks_[i];
}

void AnimationState::begin(Track& t, Entry entry) {
  entry.time = 0;
  t.current = entry;
  if (onStart) onStart(*entry.animation);
}

void AnimationState::setAnimation(int index, const Animation& animation, bool loop) {
  Track& t = track(index);
  t.queue.clear();
  // A countdown left from the dropped queue would otherwise apply to the next entry queued.
  t.startIn.reset();
  begin(t, {&animation, loop});
}

void AnimationState::addAnimation(int index, const Animation& animation, bool loop, float delay) {
  Track& t = track(index);
  t.queue.push_back({&animation, loop, std::max(delay, 0.0f)});
  advance(t, 0);  // starts it now if it is due now
}

void AnimationState::clearTrack(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) return;
  tracks_[static_cast<std::size_t>(index)] = {};
}

void AnimationState::clearTracks() { tracks_.clear(); }

void AnimationState::update(float dt) {
  for (Track& t : tracks_) advance(t, std::max(dt, 0.0f));
}

// Lets dt pass on one track, handing the time left at each hand-over to the entry that begins.
void AnimationState::advance(Track& t, float dt) {
  float remaining = dt;
  while (!t.queue.empty()) {
    if (!t.startIn) {
      if (t.current) {
        const float untilEnd = untilCycleEnd(*t.current);
        if (untilEnd > remaining) break;
        t.current->time += untilEnd;
        remaining -= untilEnd;
      }
      t.startIn = t.queue.front().delay;
    }
    if (*t.startIn > remaining) {
      *t.startIn -= remaining;
      if (t.current) t.current->time += remaining;
      return;
    }
    if (t.current) t.current->time += *t.startIn;
    remaining -= *t.startIn;
    t.startIn.reset();
    Entry next = t.queue.front();
    t.queue.pop_front();
    // With 0.2 s left of a single play, a delay of 0.5 and an update of 1, the next entry begins
    // here with 0.3 s still to pass.
    begin(t, next);
  }
  if (t.current) t.current->time += remaining;
}

std::vector<const AnimationState::Entry*> AnimationState::current() const {
  std::vector<const Entry*> out;
  out.reserve(tracks_.size());
  // The pointers lead into tracks_, so they hold only until a track is set, cleared or added.
  for (const Track& t : tracks_) out.push_back(t.current ? &*t.current : nullptr);
  return out;
}

}  // namespace sv::skeleton
