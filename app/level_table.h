// Which scene opens each level, and the bookkeeping of every level start: the stored play counts, their order on
// the tiles and the dispatch that opens the scene of LEVELNO.
#pragma once

#include <array>
#include <memory>

namespace sv {

class Scene;
using SceneFactory = std::unique_ptr<Scene> (*)();

// The factory of a level's scene; null for a number without a built scene (0, 10, negatives, levels to come).
SceneFactory levelFactory(int level);
// The table of the level screen with video locks, which opens the colouring page grid as its level 7.
SceneFactory lockedLevelFactory(int level);

// One more start of the level, in the store and in its LevelValue slot.
void countLevelStart(int level);
// Reloads LevelValue slots 1 to 9 from the store.
void loadPlayCounts();
// The nine levels, least played first; equal counts keep level order.
std::array<int, 9> playCountOrder();

// Replaces the running scene with the one of LEVELNO (its loops from the last activity end first); false, with
// nothing changed, when the level has no scene.
bool dispatchLevel(SceneFactory (*table)(int) = levelFactory);

}  // namespace sv
