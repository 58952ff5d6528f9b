#include "activities/dressup_colour/color_view.h"

#include <string>

#include "activities/dressup_colour/color_view_places.h"
#include "app/shared_state.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/render_texture.h"
#include "platform/scene/sprite.h"

using namespace sv;

namespace {

constexpr Vec2 kPagePlace{384, 608};
// The paint shows only where the page's drawing is this opaque, which leaves out its faint edges.
constexpr float kDrawingAlpha = 0.2f;

constexpr Vec2 kPanelPlace{384, 113}, kBrushPanelPlace{384, 55};
constexpr float kThumbFirstX = 45, kThumbStep = 51, kThumbY = 92, kChosenThumbY = 110;
constexpr Vec2 kEraserPlace{187, 55}, kReplayPlace{586, 55};
constexpr int kBrushZ = 10;

constexpr std::array<Color3, color_view::kColours + 1> kColourTable{{
    {},
    {104, 192, 254},
    {239, 54, 137},
    {40, 73, 219},
    {4, 160, 31},
    {209, 246, 43},
    {255, 66, 29},
    {134, 65, 255},
    {211, 26, 26},
    {255, 241, 12},
    {40, 38, 48},
    {145, 52, 7},
    {241, 101, 30},
}};

struct Brush {
  const char* file;
  Vec2 place;
};
// Button 1 is the broadest brush, button 3 the finest.
constexpr std::array<Brush, color_view::kBrushes + 1> kBrushButtons{{
    {},
    {"FendleCo_B1.png", {440, 54.5f}},
    {"FendleCo_B2.png", {372.1f, 54.5f}},
    {"FendleCo_B3.png", {312.1f, 54.5f}},
}};

std::string pageFile(const char* kind) {
  return std::string("colorfill_") + kind + std::to_string(select_scatch) + ".png";
}

}  // namespace

std::unique_ptr<Scene> color_view::createScene() { return makeScene<color_view>(); }

Color3 color_view::colourOf(int thumb) { return kColourTable.at(thumb); }

Vec2 color_view::thumbPlace(int thumb, bool chosen) {
  return {kThumbFirstX + kThumbStep * float(thumb), chosen ? kChosenThumbY : kThumbY};
}

bool color_view::init() {
  frame.open(this, "");
  brushSize = 1;
  background = addSprite(this, "color_page_bg.png", {384, 512});
  buildPage();
  buildToolPanel();
  buildTopBar();
  // A touch taken away from the canvas ends the stroke as a lift does, or the top bar would stay away.
  frame.listen([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
               [this](const Touch& t) { onTouchEnded(t); }, true, CancelledTouch::kLifted);
  eraserOn = false;
  touchLock = 100;
  scheduleOnce(&color_view::touch_manage, 1);
  frame.startWobble();
  return true;
}

void color_view::touch_manage(float) { touchLock = 0; }

Sprite* color_view::addSprite(Node* parent, const std::string& file, Vec2 place, int z) {
  auto sprite = Sprite::create(file);
  sprite->setPosition(place);
  return parent->addChild(std::move(sprite), z);
}

// The visible page, the paint clipped to the page's drawing, then the outline over the paint. The clipping node
// holds its own copy of the page as its stencil, so the stencil covers exactly the visible page.
void color_view::buildPage() {
  pageFill = addSprite(this, pageFile("d_"), kPagePlace);
  auto stencil = Sprite::create(pageFile("d_"));
  stencil->setPosition(kPagePlace);
  auto clip = ClippingNode::create(std::move(stencil));
  clip->setAlphaThreshold(kDrawingAlpha);
  fillClip = addChild(std::move(clip));
  const Size page = pageFill->contentSize();
  auto paint = RenderTexture::create(int(page.width), int(page.height));
  paint->setPosition(kPagePlace);
  fillTexture = fillClip->addChild(std::move(paint));
  pageOutline = addSprite(this, pageFile("f_"), kPagePlace);
}

void color_view::buildToolPanel() {
  toolPanel = addChild(std::make_unique<Layer>());
  addSprite(toolPanel, "FendleCo_PAnel_back.png", kPanelPlace);
  for (int k = 1; k <= kColours; ++k)
    colourThumbs[k] = addSprite(toolPanel, "Normal_Color_Thumb" + std::to_string(k) + ".png", thumbPlace(k, false));
  addSprite(toolPanel, "FendleCo_PAnel_Up.png", kPanelPlace);
  addSprite(toolPanel, "FendleCo_Brush_panel.png", kBrushPanelPlace);
  eraserButton = addSprite(toolPanel, "FendleCo_Eraser.png", kEraserPlace);
  replayButton = addSprite(toolPanel, "FendleCo_Replay.png", kReplayPlace);
  for (int b = 1; b <= kBrushes; ++b)
    brushButtons[b] = addSprite(toolPanel, kBrushButtons[b].file, kBrushButtons[b].place, kBrushZ);
}

// The next button is in place from the start and works at every tap while it shows; the video-sponsor button
// only wobbles.
void color_view::buildTopBar() {
  ActivityFrameValues values;
  for (const auto& home : color_view_places::kTopBar)
    values.topBar.push_back(
        {home.button, home.file, home.place, color_view_places::kTopBarScale, color_view_places::kTopBarZ});
  values.tests = {TopBarButton::kPlayArea, TopBarButton::kMoreGames, TopBarButton::kLevel, TopBarButton::kNext};
  values.nextWaitsBelow = false;
  values.nextStyle = NextButtonStyle::kWhileVisible;
  frame.buildTopBar(values);
  frame.startSparkleLoop(1);
}
