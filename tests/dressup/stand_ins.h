// The dress-up pictures at the sizes that the scene's boxes rely on. Until the drawn ones are built, plain
// pictures of those sizes stand in for the missing ones, in a folder beside the built assets, so that the
// players can touch by boxes; the drawn ones are used wherever they exist.
#pragma once

#include <string>

namespace dressup_test {

// A folder holding every built asset, with stand-ins for the missing dress-up pictures.
const std::string& assetsWithStandIns();
// Whether the dress-up's own pictures have been drawn and built.
bool picturesBuilt();

}  // namespace dressup_test
