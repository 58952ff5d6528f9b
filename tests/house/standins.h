// An assets folder for the house's tests: every built file, and for each house picture or particle list that is
// not drawn yet a plain stand-in of the size that the scene's boxes rely on, so that the house can be played
// before its art lands.
#pragma once

#include <string>

namespace house_test {

// Made once per test program, in a temporary folder that goes at exit; real files always win over stand-ins.
const std::string& assetsWithStandIns();

}  // namespace house_test
