/*
 * Keeps one popup per screen that is built once and then moved, scaled and faded instead of being
 * made anew. build stores the values that later drive open and close, and it must run before
 * either, because the node pointers are null until then. Both buttons lead to
 * OnButtonClickVideoAd, which drops taps that follow too quickly, closes the popup and, for a
 * watch tap, asks for the video.
 */
#include "app/reward_popup.h"

#include <utility>

#include "app/bridges/blorvix.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/ui/button.h"

namespace sv {
namespace {

constexpr Vec2 kScreenCentre{384, 512};
constexpr Vec2 kOpenPlace{0, 0};
constexpr float kTapGuard = 1;
constexpr float kPulse = 0.5f, kPulseScale = 0.9f;
constexpr std::uint8_t kOpaque = 255, kClear = 0;

// A scale over the given time, together with a hop in place when it has a height.
ActionPtr scaleWithHop(float seconds, float scale, float hop) {
  if (hop <= 0) return scaleTo(seconds, scale);
  // The jump has no offset, so the node lands where it stood; both parts last the same time and
  // end together.
  return spawn(scaleTo(seconds, scale), jumpBy(seconds, {0, 0}, hop, 1));
}

}  // namespace

// guard and listener are kept as plain pointers and must live as long as the popup is used.
void RewardPopup::build(Layer* screen, Node* guard, BlorvixRewardListener* listener, const RewardPopupValues& values) {
  values_ = values;
  guard_ = guard;
  listener_ = listener;

  auto backdrop = Button::create("Back_Trans.png");
  backdrop->setPosition(values.backdropParked);
  backdrop->setOpacity(kClear);
  backdrop_ = screen->addChild(std::move(backdrop), values.backdropZ);

  auto layer = std::make_unique<Layer>();
  layer->setPosition(values.layerParked);
  layer->setScale(values.layerBuiltScale);
  layer_ = screen->addChild(std::move(layer), values.layerZ);

  auto image = Sprite::create(values.image);
  image->setPosition(values.imagePlace);
  image_ = layer_->addChild(std::move(image));

  // Lets only the end of a touch through, which is why the handler takes no event.
  const auto onTap = [this](Button* sender, ButtonEvent event) {
    if (event == ButtonEvent::kEnded) OnButtonClickVideoAd(sender);
  };
  auto watch = Button::create(values.watchImage);
  watch->setPosition(values.watchPlace);
  watch->setTag(int(RewardPopupButton::kWatch));
  watch->setCallback(onTap);
  // One pulse takes 1 s: half a second down to 0.9 and half a second back to 1.
  watch->run(repeatForever(sequence(scaleTo(kPulse, kPulseScale), scaleTo(kPulse, 1))));
  watch_ = layer_->addChild(std::move(watch));

  auto closer = Button::create(values.closeImage);
  closer->setPosition(values.closePlace);
  closer->setTag(int(RewardPopupButton::kClose));
  closer->setCallback(onTap);
  close_ = layer_->addChild(std::move(closer));
}

void RewardPopup::open(std::function<void()> opened) {
  // Set before the animation, so isOpen is already true while the layer still waits or grows.
  open_ = true;
  backdrop_->run(sequence(place(kScreenCentre), fadeTo(values_.backdropFadeIn, kOpaque)));
  layer_->run(sequence(place(kOpenPlace), delay(values_.layerOpenWait),
                       scaleWithHop(values_.layerGrow, 1, values_.openHop), call([opened = std::move(opened)] {
                         if (opened) opened();
                       })));
}

void RewardPopup::OnButtonClickVideoAd(Button* sender) {
  // Recorded before the guard is checked, so popupTag also changes for a tap that is then ignored.
  popupTag_ = RewardPopupButton(sender->tag());
  if (guard_->runningActions() > 0) return;
  // The running delay is itself the guard: while it lasts, runningActions is above 0 and the check
  // above returns.
  guard_->run(delay(kTapGuard));
  switch (popupTag_) {
    case RewardPopupButton::kClose:
      close(RewardPopupButton::kClose);
      break;
    case RewardPopupButton::kWatch:
      close(RewardPopupButton::kWatch);
      // The listener goes in before the video is requested, so that it is in place when a reward
      // arrives.
      Blorvix::setBlorvixRewardListener(listener_);
      Blorvix::showRewardAds();
      break;
    case RewardPopupButton::kNone:
      break;
  }
}

void RewardPopup::close(RewardPopupButton by) {
  open_ = false;
  const std::string& sound = by == RewardPopupButton::kWatch ? values_.watchSound : values_.closeSound;
  if (!sound.empty()) audio::play(sound);
  // The backdrop moves only after it has faded, so the jump is not seen; with the default values
  // that is after 0.3 s.
  backdrop_->run(sequence(delay(values_.backdropCloseWait), fadeTo(values_.backdropFadeOut, kClear),
                          place(values_.backdropClosed)));
  const std::optional<Vec2>& after =
      by == RewardPopupButton::kWatch ? values_.layerAfterWatch : values_.layerAfterClose;
  // Without a place the layer stays where it is at scale 0; open sets its position again in either
  // case.
  if (after)
    layer_->run(sequence(scaleWithHop(values_.layerShrink, 0, values_.closeHop), place(*after)));
  else
    layer_->run(scaleWithHop(values_.layerShrink, 0, values_.closeHop));
}

}  // namespace sv
