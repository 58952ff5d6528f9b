// Runs the scene stack one frame at a time: input, actions in the order they started, timers, scene change,
// drawing. Hosts feed it input and time; everything it runs is on the game thread.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/render/device.h"
#include "platform/scene/scene.h"
#include "platform/scene/touch.h"

namespace sv {

class Director {
 public:
  Director();
  ~Director();

  void setDevice(std::unique_ptr<render::Device> device);
  render::Device& device() { return *device_; }
  // The screen in pixels, for boxes in screen pixels; the design frame is always 768 by 1024 points. Frames draw
  // it where it stands on their surface, which may be larger: a window of another shape shows it between bands.
  void setScreen(const render::Viewport& screen) { screen_ = screen; }
  Size screenPixels() const { return {float(screen_.width), float(screen_.height)}; }
  Rect toScreenPixels(const Rect& designBox) const;

  // --- The stack. Changes take effect between frames, never under a running handler (the first scene at once).
  void runWithScene(std::unique_ptr<Scene> scene);
  void replaceScene(std::unique_ptr<Scene> scene);
  void pushScene(std::unique_ptr<Scene> scene);
  void popScene();
  void end();
  bool hasEnded() const { return ended_; }
  Scene* runningScene() const;
  // The running scene's nodes in the order they are drawn, lifted nodes last.
  std::vector<Node*> drawOrder() const;
  int depth() const { return static_cast<int>(stack_.size()); }

  // --- Input, in design points (y up); delivered at the start of the next frame.
  void touchDown(int finger, Vec2 at);
  void touchMove(int finger, Vec2 at);
  void touchUp(int finger);
  void touchCancel(int finger);
  void keyPressed(Key key);
  void keyReleased(Key key);
  bool touching() const { return primary_.has_value(); }

  // Runs the task on the game thread at the start of the next frame, before input; safe from any thread.
  void post(std::function<void()> task);

  // --- Time.
  void frame(float dt, bool draw);
  void drawScene();
  double time() const { return time_; }
  std::uint64_t frameCount() const { return frame_; }

  // Keeps a removed node until the end of the frame, so that the handler removing it can finish.
  void bury(std::unique_ptr<Node> node);
  // A node is going: it hears no more input.
  void forget(const Node* node);
  // Drops every scene and timer, for a fresh start (tests).
  void reset();

 private:
  enum class Change { kReplace, kPush, kPop, kEnd };
  struct Pending {
    Change change;
    std::unique_ptr<Scene> scene;
  };
  enum class Input { kDown, kMove, kUp, kCancel, kKeyDown, kKeyUp };
  struct Event {
    Input input;
    int finger;
    Vec2 at;
    Key key;
  };
  void dispatchInput();
  void deliverBegan();
  void deliverToClaimants(Input input);
  void cancelClaims();
  void applyChanges();
  void announce();
  std::vector<Node*> listenersTopFirst() const;

  void runPosted();

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::unique_ptr<render::Device> device_;
  render::Viewport screen_{0, 0, 768, 1024};
  std::vector<std::unique_ptr<Scene>> stack_;
  std::vector<Pending> pending_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::deque<Event> events_;
  std::optional<int> primary_;
  Touch touch_;
  std::vector<Node*> claimants_;
  bool ended_ = false;
  double time_ = 0;
  std::uint64_t frame_ = 0;
};

Director& director();

}  // namespace sv
