// The replay host's command line.
#include <sstream>

#include "hosts/replay/replay.h"

namespace replay {

// Printed on standard output for help and on standard error after a wrong command line. Its list
// of commands is plain text, so a verb added to or changed in Host::command() must be changed here
// by hand.
const char* const kUsage =
    "usage: snorvale-replay [--seed N] [--store FILE] [--screen WxH] [--assets DIR] [--draw] [SCRIPT]\n"
    "Runs the game headless at 60 virtual frames a second, one command a line from SCRIPT or standard input.\n"
    "Commands: wait S | down X Y [2] | move X Y [2] | up [2] | cancel [2] | key | tap X Y | drag X Y X2 Y2 [S]\n"
    "          open N|CLASS | java METHOD ANSWER|- | reward loaded|failed|earned | background | foreground\n"
    "          nodes | shot FILE | frames N | floor N\n";

// Stops at the first mistake and returns what was read so far with the error set. Help does not
// stop the parsing. An empty script name in the result makes main read standard input.
Parsed parseArguments(const std::vector<std::string>& args) {
  Parsed p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      // Moving i on keeps the main loop from reading the value as an argument of its own. Whatever
      // follows is taken, even another option: "--store --draw" names a store "--draw". The
      // reference a still names the option itself.
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      p.help = true;
    } else if (a == "--draw") {
      p.options.draw = true;
    } else if (a == "--seed" || a == "--store" || a == "--screen" || a == "--assets") {
      auto v = value();
      if (!v) {
        p.error = a + " needs a value";
        return p;
      }
      if (a == "--seed") {
        auto n = parseNumber(*v);
        if (!n || *n < 0) {
          p.error = "--seed takes a whole number, not '" + *v + "'";
          return p;
        }
        p.options.seed = static_cast<std::uint64_t>(*n);
      } else if (a == "--store") {
        p.options.store = *v;
      } else if (a == "--assets") {
        p.options.assets = *v;
      } else {
        int w = 0, h = 0;
        char x = 0;
        std::istringstream in(*v);
        // Reading must end exactly at the end of the text: "768x1024" passes, while "768x1024px"
        // leaves characters over and "768*1024" fails on the separator.
        if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || !in.eof()) {
          p.error = "--screen takes WIDTHxHEIGHT, not '" + *v + "'";
          return p;
        }
        p.options.width = w, p.options.height = h;
      }
    } else if (!a.empty() && a[0] == '-') {
      p.error = "unknown option " + a;
      return p;
    } else if (p.script.empty()) {
      p.script = a;
    } else {
      p.error = "only one script, not '" + a + "'";
      return p;
    }
  }
  return p;
}

}  // namespace replay
