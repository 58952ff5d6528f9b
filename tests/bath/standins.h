// An assets folder for the bath's tests: every built file, and for each bath picture or rig that is not drawn yet
// a plain stand-in of the size the scene's boxes rely on, so that the bath can be played before its art lands.
#pragma once

#include <string>

namespace bath_test {

// Made once per test program, in a temporary folder; real files always win over stand-ins.
const std::string& assetsWithStandIns();
// True when the built assets lack this file, so that the error naming it is expected.
bool missingFromBuild(const std::string& file);

}  // namespace bath_test
