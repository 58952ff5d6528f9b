// A running scene with a layer, pictures of known sizes in a scratch assets folder, and touches played through
// the director a frame at a time.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/base/trace.h"
#include "platform/io/assets.h"
#include "platform/render/image.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "platform/scene/texture_cache.h"
#include "platform/scene/touch.h"

namespace sv::testing {

constexpr float kFrame = 1.f / 60;

// Every picture the tests load: a name and its size in pixels.
struct Picture {
  const char* name;
  int width, height;
};
inline constexpr Picture kPictures[] = {
    {"tile.png", 100, 80},
    {"bar.png", 200, 20},
    {"thumb.png", 20, 40},
};

class Stage : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("sv_ui_" + std::to_string(getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
    for (const Picture& p : kPictures) {
      render::Image image{p.width, p.height, std::vector<std::uint8_t>(std::size_t(p.width * p.height * 4), 255)};
      ASSERT_TRUE(render::writePng((folder_ / p.name).string(), image));
    }
    assets::setFolder(folder_.string());
    director().reset();
    textureCache().reset();
    auto scene = std::make_unique<Scene>();
    layer = scene->addChild(std::make_unique<Layer>());
    // A listener under everything, to see which touches got past the widgets.
    auto below = std::make_unique<TouchListener>();
    below->swallows = true;
    below->began = [this](const Touch&) {
      ++reachedLayer;
      return true;
    };
    layer->setTouchListener(std::move(below));
    director().runWithScene(std::move(scene));
  }
  void TearDown() override {
    director().reset();
    textureCache().reset();
    std::filesystem::remove_all(folder_);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) director().frame(kFrame, false);
  }
  void down(Vec2 at) {
    director().touchDown(0, at);
    frames(1);
  }
  void move(Vec2 at) {
    director().touchMove(0, at);
    frames(1);
  }
  void up() {
    director().touchUp(0);
    frames(1);
  }
  void tap(Vec2 at) {
    down(at);
    up();
  }
  // A finger that moves in even steps, one a frame, and stays down.
  void drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / float(steps)));
  }

  Layer* layer = nullptr;
  int reachedLayer = 0;

 private:
  std::filesystem::path folder_;
};

}  // namespace sv::testing
