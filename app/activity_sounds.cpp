/*
 * Lists the ids of the activity's loops in one process-wide place, so that endAll can stop them
 * from any exit.
 */
#include "app/activity_sounds.h"

#include <vector>

namespace sv::activity_sounds {
namespace {

std::vector<audio::SoundId>& loops() {
  static std::vector<audio::SoundId> ids;
  return ids;
}

}  // namespace

audio::SoundId playLoop(const std::string& file, float volume) {
  const audio::SoundId id = audio::play(file, true, volume);
  keep(id);
  return id;
}

void keep(audio::SoundId id) {
  // An id of 0 is not listed, so endAll never passes it to stop.
  if (id != 0) loops().push_back(id);
}

void endAll() {
  for (const audio::SoundId id : loops()) audio::stop(id);
  loops().clear();
}

}  // namespace sv::activity_sounds
