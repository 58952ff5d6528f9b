// The picture in a window of any shape: where it stands, and where a pointer on the window lands in it.
#include "platform/render/letterbox.h"

#include <gtest/gtest.h>

namespace sv::render {
namespace {

constexpr Size kDesign{768, 1024};

TEST(Letterbox, ThePictureKeepsItsShapeInTheMiddle) {
  struct Case {
    PixelSize surface;
    Viewport picture;
  };
  const Case cases[] = {
      {{768, 1024}, {0, 0, 768, 1024}},     // the picture's own shape fills the surface
      {{675, 900}, {0, 0, 675, 900}},       // and so at any size
      {{1390, 972}, {330, 0, 729, 972}},    // maximised on a landscape screen: bands left and right
      {{1400, 1000}, {325, 0, 750, 1000}},  // full screen
      {{900, 1300}, {0, 50, 900, 1200}},    // taller than the picture: bands above and below
      {{901, 1300}, {0, 49, 901, 1201}},    // an odd pixel goes to the band on the far side
      {{1, 1}, {0, 0, 0, 1}},               // too small to show anything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.surface.width << "x" << c.surface.height);
    EXPECT_EQ(pictureWithin(c.surface, kDesign), c.picture);
  }
}

TEST(Letterbox, APlaceOnThePictureLandsOnItsDesignPoint) {
  struct Case {
    PixelSize window, drawable;
    Vec2 place, design;
  };
  // Maximised, 1400 by 1000: the picture is 750 by 1000 from x 325.
  const Case cases[] = {
      {{1400, 1000}, {1400, 1000}, {700, 500}, {384, 512}},  // the middle
      {{1400, 1000}, {1400, 1000}, {325, 0}, {0, 1024}},     // the picture's top left corner
      {{1400, 1000}, {1400, 1000}, {1075, 1000}, {768, 0}},  // its bottom right
      {{700, 500}, {1400, 1000}, {350, 250}, {384, 512}},    // a dense screen: half as many points as pixels
      {{900, 1300}, {900, 1300}, {450, 1250}, {384, 0}},     // a tall window: the picture ends above the band
      {{768, 1024}, {768, 1024}, {192, 256}, {192, 768}},    // a window of the picture's shape
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.place.x << "," << c.place.y << " in " << c.window.width << "x"
                                    << c.window.height);
    const Vec2 at = designPoint(c.place, c.window, c.drawable, kDesign);
    EXPECT_FLOAT_EQ(at.x, c.design.x);
    EXPECT_FLOAT_EQ(at.y, c.design.y);
  }
}

TEST(Letterbox, APlaceOnABandLandsOutsideTheDesignFrame) {
  const Rect frame{0, 0, kDesign.width, kDesign.height};
  struct Case {
    PixelSize window;
    Vec2 place;
  };
  const Case cases[] = {
      {{1400, 1000}, {100, 500}},   // the left band
      {{1400, 1000}, {324, 500}},   // its last point
      {{1400, 1000}, {1300, 500}},  // the right band
      {{900, 1300}, {450, 20}},     // the band above a tall window's picture
      {{900, 1300}, {450, 1290}},   // and below it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.place.x << "," << c.place.y);
    EXPECT_FALSE(frame.contains(designPoint(c.place, c.window, c.window, kDesign)));
  }
}

}  // namespace
}  // namespace sv::render
