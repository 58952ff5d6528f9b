// snorvale-replay: the game headless on a virtual clock, driven by a script.
#include <fstream>
#include <iostream>

#include "hosts/replay/replay.h"

// Exits 0 after help, 2 when the arguments, the script file or the host's opening fail, and
// otherwise with what the script's run returns. Help is tested before the error, so a command line
// with both prints the usage on standard output and counts as a success.
int main(int argc, char** argv) {
  const replay::Parsed parsed = replay::parseArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.help) {
    std::cout << replay::kUsage;
    return 0;
  }
  if (!parsed.error.empty()) {
    std::cerr << "snorvale-replay: " << parsed.error << '\n' << replay::kUsage;
    return 2;
  }
  std::ifstream file;
  if (!parsed.script.empty()) {
    file.open(parsed.script);
    if (!file) {
      std::cerr << "snorvale-replay: cannot read the script " << parsed.script << '\n';
      return 2;
    }
  }
  replay::Host host(parsed.options, std::cout);
  std::string error;
  if (!host.open(error)) {
    std::cerr << "snorvale-replay: " << error << '\n';
    return 2;
  }
  return host.run(parsed.script.empty() ? std::cin : file, std::cerr);
}
