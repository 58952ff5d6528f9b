// The colouring canvas: the page chosen on the page scroll, painted with a finger in one of twelve colours, three
// brush sizes or the eraser. The paint stays inside the page's drawing and under its outline; replay starts the
// page afresh, and nothing is kept once the canvas goes. It has no end: its next button works from the start,
// and while a finger paints the whole top bar steps off the screen.
// One class in several files, one for each phase: set-up, tools, painting.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/activity_frame.h"
#include "platform/audio/audio.h"
#include "platform/base/geometry.h"
#include "platform/scene/scene.h"
#include "platform/scene/touch.h"

namespace sv {
class ClippingNode;
class RenderTexture;
class Sprite;
}  // namespace sv

class color_view : public sv::Layer {
 public:
  static std::unique_ptr<sv::Scene> createScene();
  bool init() override;

  static constexpr int kColours = 12, kBrushes = 3;
  enum class TopBar { kInPlace, kParked };

  // Tools are ignored until this has run, a second after the canvas opens.
  void touch_manage(float);

  // --- The canvas's nodes (the scene graph owns them) and its state; the tests read them.
  sv::ActivityFrame frame;
  sv::Sprite* background = nullptr;
  sv::Sprite* pageFill = nullptr;
  sv::ClippingNode* fillClip = nullptr;
  sv::RenderTexture* fillTexture = nullptr;
  sv::Sprite* pageOutline = nullptr;
  sv::Layer* toolPanel = nullptr;
  std::array<sv::Sprite*, kColours + 1> colourThumbs{};  // 1 to 12
  sv::Sprite* eraserButton = nullptr;
  sv::Sprite* replayButton = nullptr;
  std::array<sv::Sprite*, kBrushes + 1> brushButtons{};  // 1 to 3

  sv::Vec2 touchPoint;
  int currentColour = 0;  // 1 to 12 once chosen; nothing is painted before
  int brushSize = 1;      // the scale of every dot
  bool eraserOn = false;
  sv::audio::SoundId paintSoundId = 0;
  // Where this touch stamped its last dot, or where it came down before it has stamped any: the next dots are
  // measured from here.
  sv::Vec2 lastDot;
  // The dots of the latest stamp, already drawn into the paint; the next stamp drops them.
  std::vector<std::unique_ptr<sv::Sprite>> dotBuffer;
  int touchLock = 100;
  TopBar topBar = TopBar::kInPlace;

  // The colour that a thumb paints with.
  static sv::Color3 colourOf(int thumb);
  // Where a thumb stands, raised when it is the chosen one.
  static sv::Vec2 thumbPlace(int thumb, bool chosen);

 private:
  // Set-up.
  void buildPage();
  void buildToolPanel();
  void buildTopBar();
  sv::Sprite* addSprite(sv::Node* parent, const std::string& file, sv::Vec2 place, int z = 0);

  // Tools.
  bool onTouchBegan(const sv::Touch& touch);
  bool tapBrushes();
  bool tapEraser();
  bool tapReplay();
  bool tapColours();
  bool hits(const sv::Node* tool) const;

  // Painting.
  void onTouchMoved(const sv::Touch& touch);
  void onTouchEnded(const sv::Touch& touch);
  void parkTopBar();
  void bringBackTopBar();
  void startPaintSound();
  void stamp(sv::Vec2 to);
};
