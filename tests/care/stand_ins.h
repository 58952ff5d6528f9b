// An assets folder for playing the care scene before all of its pictures are drawn: every built file, and for
// each care picture that is not built yet a blank one of the size the scene's hit tests are laid out for.
#pragma once

#include <string>
#include <vector>

namespace care_test {

class StandInAssets {
 public:
  StandInAssets();
  ~StandInAssets();
  const std::string& folder() const { return folder_; }
  // The care files that the build does not make yet (pictures stood in for, rigs and particle lists left out).
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::string folder_;
  std::vector<std::string> missing_;
};

}  // namespace care_test
