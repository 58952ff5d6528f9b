// The state that the shell and the activities share: plain globals, read and written on the game thread, and the
// persistent play counts behind the level tiles.
#pragma once

#include <array>

#include "platform/audio/audio.h"

namespace sv {

class Layer;

// The level being played, or the one to open next: 1 to 9, 10 once play has run past the last level, 0 before.
extern int LEVELNO;
// Slot N mirrors the stored start count of level N (slots 1 to 9, and 10 after the last level).
extern std::array<int, 40> LevelValue;
// A rewarded video has loaded in this run; lock badges show only while it is set. Never cleared.
extern bool LockManage;
// The splash has finished in an earlier run, so the ad-loading screen may ask for the rating popup.
extern bool RateUsManage;
// The host's answer to its launch query, by which the splash routes.
extern int UnistallSelect;
extern audio::SoundId soundbg;
// The screen height in pixels at launch: the divisor of the banner fit.
extern float Device_Resosultion_Height;
// The bedtime scene's crying loop.
extern audio::SoundId expression_sound;
// The colouring page (1 to 15) being opened or painted.
extern int select_scatch;
// The number in the file names of the dress-up character's pictures.
extern int CharacterPass;
// The garden's praise rotation, and its hint overlay while the garden is built and used.
extern int app_cnt;
extern Layer* Hand_RudadAdaroDazivo_View;
// The house's last hue-slider value, kept until the process ends.
extern int hair_value;

// Gives every global above its first value, as a fresh load of the library finds them.
void resetSharedState();

}  // namespace sv
