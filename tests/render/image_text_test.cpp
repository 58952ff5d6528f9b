// Decoding and writing pictures through the asset folder, and drawing text into white premultiplied pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/io/assets.h"
#include "platform/render/image.h"
#include "platform/render/text.h"

namespace sv::render {
namespace {

namespace fs = std::filesystem;

// Writes and decodes pictures in a temporary folder, then draws text and inspects the pixels that
// come back. Each fixture points the shared asset folder at its own place before the test body
// runs: an empty scratch folder for the file tests, a font folder for the text tests. decodeImage
// and renderText take names inside that folder, while writePng takes a full path. The scratch
// folder's name holds the process id and the test's name, so tests running side by side do not
// meet.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("sv_render_" + std::to_string(getpid()) + "_" +
                                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An earlier process may have had the same id; its files must not be there for decodeImage to
    // find.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    assets::setFolder(folder_.string());
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

using ImageFiles = ScratchFolder;

TEST_F(ImageFiles, WrittenScreenshotDecodesTopRowFirstAndPremultiplied) {
  // Two rows as read back from GL, bottom first: opaque blue below, half-transparent red above.
  const Image bottomUp{2, 2, {0, 0, 255, 255, 0, 0, 255, 255, 128, 0, 0, 128, 128, 0, 0, 128}};
  ASSERT_TRUE(writePng((folder_ / "shot.png").string(), bottomUp));
  const auto decoded = decodeImage("shot.png");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 2);
  EXPECT_EQ(decoded->height, 2);
  // The red row is second in the input and first here, so the rows must be turned over once on the
  // way through the file.
  const std::vector<std::uint8_t> topDown{128, 0, 0, 128, 128, 0, 0, 128, 0, 0, 255, 255, 0, 0, 255, 255};
  ASSERT_EQ(decoded->pixels.size(), topDown.size());
  // PNG stores colour that is not premultiplied, so red 128 at alpha 128 is divided up to 255 on
  // writing and multiplied back on decoding. Rounding in either step may move a byte by one.
  for (std::size_t i = 0; i < topDown.size(); ++i) EXPECT_NEAR(decoded->pixels[i], topDown[i], 1) << "byte " << i;
}

TEST_F(ImageFiles, MissingOrDamagedGivesNothing) {
  // The first eight bytes are a correct PNG signature, so a decoder that looked no further would
  // take this for a picture.
  std::ofstream(folder_ / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot really a picture";
  std::ofstream(folder_ / "empty.png", std::ios::binary);
  EXPECT_FALSE(decodeImage("absent.png"));
  EXPECT_FALSE(decodeImage("broken.png"));
  EXPECT_FALSE(decodeImage("empty.png"));
  EXPECT_FALSE(writePng((folder_ / "no" / "such" / "folder.png").string(), {1, 1, {0, 0, 0, 255}}));
  // A 2 by 2 picture needs 16 bytes and this one holds 4; the size has to be checked against the
  // data before any row is written.
  EXPECT_FALSE(writePng((folder_ / "short.png").string(), {2, 2, {0, 0, 0, 255}}));
}

// The game's font when the assets are built, else the same face from the system's package.
class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    if (fs::exists(fs::path(SNORVALE_ASSETS) / "arial.ttf")) {
      assets::setFolder(SNORVALE_ASSETS);
    } else {
      assets::setFolder("/usr/share/fonts/truetype/liberation2");
      font_ = "LiberationSans-Regular.ttf";
    }
  }
  std::string font_ = "arial.ttf";
};

// Gives the leftmost column with alpha above 128 in the rows from rowFrom up to, but not
// including, rowTo, or the image's width if there is none. The threshold passes over the faint
// pixels of smoothed edges.
int firstInkColumn(const Image& image, int rowFrom, int rowTo) {
  int first = image.width;
  for (int y = rowFrom; y < rowTo; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixels[(y * image.width + x) * 4 + 3] > 128) first = std::min(first, x);
    }
  }
  return first;
}

TEST_F(Text, GlyphsAreWhitePremultiplied) {
  const auto text = renderText(font_, 32, "Hello");
  ASSERT_TRUE(text);
  EXPECT_GT(text->width, 40);
  EXPECT_GT(text->height, 20);
  ASSERT_EQ(text->pixels.size(), static_cast<std::size_t>(text->width) * text->height * 4);
  int opaque = 0, partial = 0;
  for (std::size_t i = 0; i < text->pixels.size(); i += 4) {
    const std::uint8_t a = text->pixels[i + 3];
    // White premultiplied by its alpha has all four bytes equal: an edge pixel at alpha 100 is
    // 100, 100, 100, 100.
    ASSERT_TRUE(text->pixels[i] == a && text->pixels[i + 1] == a && text->pixels[i + 2] == a) << "pixel " << i / 4;
    opaque += a == 255;
    partial += a > 0 && a < 255;
  }
  EXPECT_GT(opaque, 0);
  EXPECT_GT(partial, 0) << "glyph edges are smooth";
}

TEST_F(Text, WrapsAndAligns) {
  const auto line = renderText(font_, 20, "one two three four");
  // The 60 is a width limit in pixels; the unwrapped line drawn above serves as the measure of one
  // line's height.
  const auto wrapped = renderText(font_, 20, "one two three four", {60});
  ASSERT_TRUE(line && wrapped);
  EXPECT_LE(wrapped->width, 60);
  EXPECT_GE(wrapped->height, 3 * line->height);

  // A width of 0 sets no limit, so only the newline breaks the text. The centred call below passes
  // no options and so relies on the default alignment.
  const auto left = renderText(font_, 20, "W\nWWWW", {0, TextAlign::kLeft});
  const auto centred = renderText(font_, 20, "W\nWWWW");
  ASSERT_TRUE(left && centred);
  ASSERT_EQ(left->height, centred->height);
  // With two lines, the upper half of the picture holds just the single W. Centred over four of
  // them it starts about one and a half letters further right, well over the 10 pixels asked for.
  const int firstLine = left->height / 2;
  EXPECT_GT(firstInkColumn(*centred, 0, firstLine), firstInkColumn(*left, 0, firstLine) + 10);
}

TEST_F(Text, EmptyTextHasALineHeightAndAMissingFontNothing) {
  const auto empty = renderText(font_, 24, "");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->width, 0);
  EXPECT_GT(empty->height, 0);
  EXPECT_FALSE(renderText("absent.ttf", 24, "Hello"));
}

}  // namespace
}  // namespace sv::render
