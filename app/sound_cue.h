// Motion that a sound goes with: a panel popping in, a tool flying home, a button hopping. The sound plays as the
// motion begins.
#pragma once

#include <string>
#include <utility>

#include "platform/actions/actions.h"
#include "platform/audio/audio.h"

namespace sv {

template <class... A>
ActionPtr withSound(std::string file, A&&... actions) {
  return spawn(std::forward<A>(actions)..., call([file = std::move(file)] { audio::play(file); }));
}

}  // namespace sv
