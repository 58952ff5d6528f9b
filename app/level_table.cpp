/*
 * Finds the scene for a level number and keeps the play counts by which levels are ordered.
 * dispatchLevel looks LEVELNO up through the table function it is given, which lets a caller
 * choose between the plain levels and those of the locked screen. Counts live in the store under
 * one key per level, with a copy in LevelValue; playCountOrder reads only the copy, so
 * loadPlayCounts has to run first.
 */
#include "app/level_table.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/bath_aid/bath_view.h"
#include "activities/bath_aid/first_aid_kit_view.h"
#include "activities/care/care_view.h"
#include "activities/care/eating_scene.h"
#include "activities/care/sleeping_view.h"
#include "activities/dressup_colour/color_level_screen_scroll.h"
#include "activities/dressup_colour/color_page_selection.h"
#include "activities/dressup_colour/dressup.h"
#include "activities/garden/garden_view.h"
#include "activities/house/house_making.h"
#include "app/activity_sounds.h"
#include "app/shared_state.h"
#include "platform/scene/director.h"
#include "platform/store/store.h"

namespace sv {
namespace {

struct LevelRow {
  int level;
  SceneFactory factory;
};

// A level joins the table with its activity.
constexpr std::array kLevels{
    LevelRow{1, &bath_view::createScene},               // bath
    LevelRow{2, &EatingScene::createScene},             // feeding
    LevelRow{3, &Care_view::createScene},               // care
    LevelRow{4, &house_making::createScene},            // house building
    LevelRow{5, &first_aid_kit_view::createScene},      // first aid
    LevelRow{6, &dressup::createScene},                 // dress-up
    LevelRow{7, &ColorLevelScreenScroll::createScene},  // colouring
    LevelRow{8, &RudadAdaroDazivoView::createScene},    // garden
    LevelRow{9, &Sleeping_View::createScene},           // bedtime
};
// Where the level screen with video locks differs from the level table.
constexpr std::array kLockedScreenLevels{
    LevelRow{7, &ColorPageSelection::createScene},  // colouring, as a grid
};

// Templated on the length because the two tables differ in size; a level without a row gives null.
template <std::size_t N>
SceneFactory find(const std::array<LevelRow, N>& rows, int level) {
  const auto row = std::find_if(rows.begin(), rows.end(), [level](const LevelRow& r) { return r.level == level; });
  return row == rows.end() ? nullptr : row->factory;
}

std::string playCountKey(int level) { return "LevelPlay" + std::to_string(level); }

}  // namespace

SceneFactory levelFactory(int level) { return find(kLevels, level); }

SceneFactory lockedLevelFactory(int level) {
  // Level 7 gets its own row here, while level 3, for example, is not found and falls back to the
  // main table.
  const SceneFactory own = find(kLockedScreenLevels, level);
  return own ? own : levelFactory(level);
}

void countLevelStart(int level) {
  const std::string key = playCountKey(level);
  store::increment(key);
  // The store counts any level number, but the copy is written only inside its bounds.
  if (level >= 0 && level < int(LevelValue.size())) LevelValue[level] = store::getInt(key);
}

void loadPlayCounts() {
  // Slots are indexed by the level number itself, so slot 0 is left alone and LevelValue needs at
  // least ten entries.
  for (int level = 1; level <= 9; ++level) LevelValue[level] = store::getInt(playCountKey(level));
}

std::array<int, 9> playCountOrder() {
  std::array<std::pair<int, int>, 9> byCount;
  for (int level = 1; level <= 9; ++level) byCount[level - 1] = {LevelValue[level], level};
  // Pairs compare by count, then by level, so the least played come first and ties go to the lower
  // number. Counts of 5, 0 and 5 for levels 1 to 3, with 9 for the others, give an order that
  // begins 2, 1, 3.
  std::sort(byCount.begin(), byCount.end());
  std::array<int, 9> order;
  std::transform(byCount.begin(), byCount.end(), order.begin(), [](const auto& entry) { return entry.second; });
  return order;
}

bool dispatchLevel(SceneFactory (*table)(int)) {
  const SceneFactory factory = table(LEVELNO);
  // Leaves before anything is touched, so an unknown level keeps the running scene and its loops.
  if (!factory) return false;
  // Must precede factory(): afterwards it would also stop any loop that the new activity
  // registered while being built.
  activity_sounds::endAll();
  director().replaceScene(factory());
  return true;
}

}  // namespace sv
