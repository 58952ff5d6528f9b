// The built assets, with blanks standing in for the bedtime pictures, rigs and particle lists that are not drawn
// yet: pictures at the sizes the art notes give (a picture's size is its hit box), rigs with the slots and
// animations the scene asks for, each animation a second long. Whatever has been built is used as it is.
#pragma once

#include <string>

namespace bedtime_test {

// The folder, made once for the test program.
const std::string& assetsWithStandIns();

}  // namespace bedtime_test
