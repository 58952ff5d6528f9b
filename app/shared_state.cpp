/*
 * Defines the shared globals with their first values, which resetSharedState repeats by hand; a
 * new global needs the same value in both places.
 */
#include "app/shared_state.h"

namespace sv {

int LEVELNO = 0;
std::array<int, 40> LevelValue{};
bool LockManage = false;
bool RateUsManage = false;
int UnistallSelect = 0;
audio::SoundId soundbg = 0;
float Device_Resosultion_Height = 0;
audio::SoundId expression_sound = 0;
int select_scatch = 0;
int CharacterPass = 1;
int app_cnt = 0;
Layer* Hand_RudadAdaroDazivo_View = nullptr;
int hair_value = 0;

// CharacterPass returns to 1, not 0. The layer pointer is only cleared; the layer is not deleted.
void resetSharedState() {
  LEVELNO = 0;
  LevelValue = {};
  LockManage = false;
  RateUsManage = false;
  UnistallSelect = 0;
  soundbg = 0;
  Device_Resosultion_Height = 0;
  expression_sound = 0;
  select_scatch = 0;
  CharacterPass = 1;
  app_cnt = 0;
  Hand_RudadAdaroDazivo_View = nullptr;
  hair_value = 0;
}

}  // namespace sv
