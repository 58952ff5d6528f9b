// What a host asks of the game: bring it up, run its life cycle, answer the ad SDK's callbacks, and open a
// screen or a level on request (the replay host's `open`).
#pragma once

#include <string>

namespace game {

// Makes the folder the one that the game's files are read from, when it holds them; otherwise leaves the folder as
// it was, reports one error that names it and answers false, and the game is not to start.
bool useAssets(const std::string& folder);
// The library's initialisation entry: creates the application object.
void initialise();
// Launch finished: sets up the design frame, the sounds and the music, and runs the splash. False on failure.
bool launch();
// A host's last call: the scenes go first, while everything they touch as they go still works, and the sound
// output closes after them. Calls to the game after it find no scene and no sound.
void shutdown();
void enterBackground();
void enterForeground();

// The ad SDK's three reward callbacks; callable from any thread, they reach the game on its own thread.
void rewardLoaded();
void rewardFailedToLoad();
void rewardEarned();

// Replaces the running scene with the screen of that class, or with level N (which becomes LEVELNO). False when
// there is no such screen or level.
bool openScreen(const std::string& className);
bool openLevel(int level);

}  // namespace game
