// snorvale: the game in its desktop window.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/game.h"
#include "hosts/window/game_loop.h"
#include "hosts/window/view.h"
#include "platform/java/bridges.h"
#include "platform/store/store.h"

namespace {

constexpr const char* kUsage =
    "usage: snorvale [--store FILE] [--assets DIR]\n"
    "Plays Snorvale in a window. Click or touch to play, Escape is the back key.\n"
    "  --store FILE   keep progress in FILE (default: the user's data folder)\n"
    "  --assets DIR   read the game's pictures and sounds from DIR (default: beside the program)\n";

struct Options {
  std::string store, assets;
  bool help = false;
  std::string error;
};

// Errors do not stop the reading, so the last one found is the one reported, and a help flag after
// a bad option still counts.
Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      // A value is taken as it stands: "--store --help" names a file called --help. With nothing
      // after it, the option falls through to the error branch.
      o.help = true;
    } else if ((a == "--store" || a == "--assets") && i + 1 < argc) {
      (a == "--store" ? o.store : o.assets) = argv[++i];
    } else {
      o.error = a == "--store" || a == "--assets" ? a + " needs a value" : "unknown option " + a;
    }
  }
  return o;
}

// Takes ownership of a string that SDL allocated and frees it with SDL_free. Null, which SDL
// returns on failure, gives the fallback. SDL's paths end in a separator, so callers append a name
// directly.
std::string sdlPath(char* owned, const std::string& fallback) {
  std::unique_ptr<char, decltype(&SDL_free)> path(owned, &SDL_free);
  return path ? std::string(path.get()) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // Help was handled above, so it wins over a bad option. A usage error exits with 2, a failure to
  // start with 1.
  if (!options.error.empty()) {
    std::fprintf(stderr, "snorvale: %s\n%s", options.error.c_str(), kUsage);
    return 2;
  }
  if (!game::useAssets(options.assets.empty() ? sdlPath(SDL_GetBasePath(), "") + "assets" : options.assets)) return 1;
  sv::store::open(options.store.empty() ? sdlPath(SDL_GetPrefPath("Snorvale", "Snorvale"), "") + "store.json"
                                        : options.store);
  sv::java::setBridge(std::make_unique<sv::java::DesktopBridge>());

  auto opened = sv::window::View::open("xvfb-run ./play");
  if (!opened.view) {
    std::fprintf(stderr, "snorvale: %s\n", opened.error.c_str());
    return 1;
  }
  game::initialise();
  // Stays 1 when the launch fails, yet the shutdown and the view's release below still run.
  int status = 1;
  if (game::launch()) {
    sv::window::GameLoop loop;
    loop.run(*opened.view);
    status = 0;
  }
  // The scenes let go of their textures while the view's drawing still exists.
  game::shutdown();
  opened.view.reset();
  return status;
}
