// Pictures by name: decoded once while in use, sizes taken from files and frames, errors named once.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/actions/actions.h"
#include "platform/base/trace.h"
#include "platform/io/assets.h"
#include "platform/render/image.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"
#include "platform/scene/texture_cache.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// Checks how sprites get their textures from the shared cache and their sizes from the pictures,
// using two small PNG files written for each test. The director, the cache and the asset folder
// are global, so SetUp clears or redirects them and TearDown puts the previous folder back. The
// two files differ in both width and height, so a sprite's content size tells which one it took.
class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("snorvale-pictures-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    previous_ = assets::folder();
    assets::setFolder(folder_.string());
    director().reset();
    textureCache().reset();
    for (auto [name, w, h] : {std::tuple{"small.png", 10, 20}, {"large.png", 30, 40}}) {
      render::Image image{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4, 255)};
      ASSERT_TRUE(render::writePng(assets::pathOf(name), image));
    }
  }
  void TearDown() override {
    // The director goes first, so that a scene still running gives up its sprites, and the
    // textures they use, before the cache and the files go.
    director().reset();
    textureCache().reset();
    assets::setFolder(previous_);
    fs::remove_all(folder_);
  }
  fs::path folder_;
  std::string previous_;
};

TEST_F(Pictures, DecodedOnceWhileInUseAndEmptyingTheCacheKeepsThoseInUse) {
  auto a = Sprite::create("small.png");
  auto b = Sprite::create("small.png");
  EXPECT_EQ(a->texture(), b->texture());
  // A plain pointer for comparison: a shared one would itself keep the texture in use and spoil
  // the second half of the test.
  const render::Texture* first = a->texture().get();
  textureCache().removeAll();
  EXPECT_EQ(textureCache().get("small.png").get(), first);  // still used by the sprites: found again
  a.reset();
  b.reset();
  textureCache().removeAll();  // nothing holds it now: the next use decodes it again
  EXPECT_NE(textureCache().get("small.png"), nullptr);
}

TEST_F(Pictures, ANewFileOrFrameGivesItsSizeAndABareTextureKeepsTheRectangle) {
  auto s = Sprite::create("small.png");
  EXPECT_EQ(s->contentSize(), (Size{10, 20}));
  s->setFile("large.png");
  EXPECT_EQ(s->contentSize(), (Size{30, 40}));
  // The texture is 10 by 20, but setting it directly leaves the 30 by 40 taken from the last file.
  s->setTexture(textureCache().get("small.png"));
  EXPECT_EQ(s->contentSize(), (Size{30, 40}));

  auto scene = std::make_unique<Scene>();
  Sprite* animated = scene->addChild(Sprite::create("small.png"));
  director().runWithScene(std::move(scene));
  animated->run(animate({"large.png", "small.png"}, 0.5f));
  director().frame(1.f / 60, false);
  EXPECT_EQ(animated->contentSize(), (Size{30, 40}));
  // With the frame above this makes 31, just over half a second, by which time the second picture
  // must be showing.
  for (int i = 0; i < 30; ++i) director().frame(1.f / 60, false);
  EXPECT_EQ(animated->contentSize(), (Size{10, 20}));
}

TEST_F(Pictures, AMissingPictureIsOneErrorAndAnEmptySpriteThatStillHasItsPlace) {
  const int before = trace::errorCount();
  auto a = Sprite::create("nowhere.png");
  auto b = Sprite::create("nowhere.png");
  // Both sprites asked for the same missing name, so the failure is remembered and the second
  // request adds no error.
  EXPECT_EQ(trace::errorCount(), before + 1);
  a->setPosition(100, 200);
  EXPECT_EQ(a->boundingBox(), Rect(100, 200, 0, 0));
  // The box has no area, yet its edges count as inside, so it still contains its own corner.
  EXPECT_TRUE(a->boundingBox().contains({100, 200}));
}

}  // namespace
}  // namespace sv
