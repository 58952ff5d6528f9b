// snorvale-toddler: the random player over many seeds. Each run goes in a process of its own, so that a crash or a
// hang is one failed seed and the sweep goes on. A run writes its script as it plays and keeps it only when it
// fails; a failing script is then cut down, move by move, to the smallest that still fails the same way.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/toddler.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kUsage =
    "usage: snorvale-toddler [ACTIVITY...] [--seeds FIRST-LAST] [--moves N] [--jobs N] [--out DIR] [--no-shrink]\n"
    "                        [--keep]\n"
    "       snorvale-toddler ACTIVITY --seed N --replay SCRIPT\n"
    "Plays each activity (all of them when none is named) once for every seed: random moves, then the ordinary\n"
    "player, who must reach the next level with no error line. A failing run leaves its script in DIR (toddler/)\n"
    "as ACTIVITY-SEED.txt, and its smallest failing part as ACTIVITY-SEED-small.txt (--keep keeps every script);\n"
    "--replay repeats one.\n";

// Real time, not game time, and it holds for each trial while shrinking as well as for each run of
// the sweep.
constexpr auto kLongestRun = std::chrono::seconds(180);

struct Options {
  // Points at entries owned by the support library's activity list. Left empty by the arguments,
  // it is filled with all of them at the end of parse().
  std::vector<const support::Activity*> activities;
  std::uint64_t first = 1, last = 500;
  int moves = 80;
  int jobs = 3;
  fs::path out = "toddler";
  bool shrink = true;
  bool keep = false;
  std::string replay;
  bool help = false;
};

// How a run ended. A fault's kind is the word before its first colon ("stuck", "error", "player").
struct Outcome {
  enum class Kind { kFinished, kFault, kCrash, kHang } kind = Kind::kFinished;
  std::string text;

  // Decides whether a shortened script still fails the same way. For faults only the first word of
  // the first line counts: "stuck: a" equals "stuck: b" but not "error: a". Crashes all match each
  // other whatever the signal, and so do hangs.
  bool operator==(const Outcome& o) const {
    return kind == o.kind &&
           (kind != Kind::kFault || text.substr(0, text.find(':')) == o.text.substr(0, o.text.find(':')));
  }
};

// Takes digits only, so an empty string, a sign or a space gives nullopt.
std::optional<std::uint64_t> whole(const std::string& s) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoull(s);
}

std::optional<Options> parse(int argc, char** argv, std::string& error) {
  Options o;
  std::uint64_t seed = 0;
  bool oneSeed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and steps past it. When there is none it gives an empty string,
    // which whole() and the --replay check refuse.
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--seeds") {
      const std::string v = value();
      const auto dash = v.find('-');
      // Without a dash both ends are the same number. So "3-9" gives 3 and 9, "7" gives 7 and 7,
      // and "3-" is refused because its second half is empty.
      const auto lo = whole(v.substr(0, dash)), hi = dash == std::string::npos ? lo : whole(v.substr(dash + 1));
      if (!lo || !hi || *hi < *lo) return error = "--seeds takes FIRST-LAST, not '" + v + "'", std::nullopt;
      o.first = *lo, o.last = *hi;
    } else if (a == "--seed") {
      const auto n = whole(value());
      if (!n) return error = "--seed takes a whole number", std::nullopt;
      seed = *n, oneSeed = true;
    } else if (a == "--moves" || a == "--jobs") {
      const auto n = whole(value());
      if (!n || *n == 0) return error = a + " takes a whole number above 0", std::nullopt;
      (a == "--moves" ? o.moves : o.jobs) = int(*n);
    } else if (a == "--out") {
      o.out = value();
    } else if (a == "--replay") {
      o.replay = value();
      if (o.replay.empty()) return error = "--replay takes a script", std::nullopt;
    } else if (a == "--no-shrink") {
      o.shrink = false;
    } else if (a == "--keep") {
      o.keep = true;
    } else if (const support::Activity* activity = support::activityNamed(a)) {
      o.activities.push_back(activity);
    } else {
      return error = "unknown activity or option '" + a + "'", std::nullopt;
    }
  }
  // Applied after all the arguments are read, so --seed wins over --seeds wherever either stands.
  if (oneSeed) o.first = o.last = seed;
  if (o.activities.empty())
    for (const support::Activity& a : support::activities()) o.activities.push_back(&a);
  // The script holds only commands, while the game it runs in is built from the seed, so a replay
  // needs both. The count is checked after the list has been filled, which is why naming no
  // activity does not pass for naming one.
  if (!o.replay.empty() && (o.activities.size() != 1 || !oneSeed))
    return error = "--replay needs one activity and its --seed", std::nullopt;
  return o;
}

std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A run in a process of its own, which sends its faults back one a line.
struct Child {
  pid_t pid = -1;
  int pipe = -1;
  Clock::time_point start;
};

template <class Play>
Child launch(Play play) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  // Output still waiting in stdio buffers would be copied by the fork and printed by both
  // processes.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const std::vector<std::string> faults = play();
    // Short enough for the pipe to hold it all while the sweep waits for the end.
    std::string text;
    for (const std::string& f : faults) text += f.substr(0, 1000) + '\n';
    // The parent reads only after the child has ended, so a child blocked on a full pipe would
    // never end and would be taken for a hang. Twenty faults of 1000 characters make 20020 bytes
    // with their newlines and are cut to 16000.
    text.resize(std::min<std::size_t>(text.size(), 16000));
    // A write may take only part of the text, so the loop goes on from where the last one stopped.
    for (std::size_t sent = 0; sent < text.size();) {
      const ssize_t n = ::write(fds[1], text.data() + sent, text.size() - sent);
      if (n <= 0) break;
      sent += std::size_t(n);
    }
    // _exit skips the usual flushing, and also the exit handlers and static destructors that the
    // child has copied from the parent.
    std::fflush(nullptr);
    ::_exit(faults.empty() ? 0 : 1);
  }
  ::close(fds[1]);
  return {pid, fds[0], Clock::now()};
}

bool overdue(const Child& c) { return Clock::now() - c.start > kLongestRun; }

// How an ended (or, when hung, killed) run went.
Outcome collect(Child& c, int status, bool hung) {
  std::string text;
  char buffer[4096];
  // Reads until end of file, which comes because the parent closed its own writing end in launch()
  // and the child is gone. Children launched later inherit only reading ends, so they cannot hold
  // this pipe open.
  for (ssize_t n; (n = ::read(c.pipe, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
  ::close(c.pipe);
  // Checked before the status, since a run killed for its time also ends by a signal and would
  // otherwise count as a crash.
  if (hung) return {Outcome::Kind::kHang, "hang: still running after " + std::to_string(kLongestRun.count()) + " s\n"};
  if (WIFSIGNALED(status)) return {Outcome::Kind::kCrash, std::string("crash: ") + strsignal(WTERMSIG(status)) + '\n'};
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  // A child that returns faults sends at least a newline for each, so a failing status with no
  // text means it left some other way. It stays a kFault, and its first word, "crash", is what
  // Outcome compares.
  if (text.empty()) text = "crash: exit status " + std::to_string(WEXITSTATUS(status)) + '\n';
  return {Outcome::Kind::kFault, text};
}

// Waits for any of the children, killing one that runs too long; the child that ended and its outcome.
template <class Key>
std::pair<Key, Outcome> awaitAny(std::map<pid_t, std::pair<Key, Child>>& children) {
  // The map must not be empty, or this would never return. Since waitpid takes any child of the
  // process, only one such map may be in use at a time: a child missing from it would be reaped
  // and its result lost.
  for (;;) {
    int status = 0;
    // WNOHANG returns 0 at once while every child is still running, which leaves the loop free to
    // check their time limits; a blocking wait would sit behind a hung one.
    const pid_t done = ::waitpid(-1, &status, WNOHANG);
    if (const auto it = children.find(done); done > 0 && it != children.end()) {
      // Copied out first, because erase destroys the entry that the iterator points to.
      auto [key, child] = it->second;
      children.erase(it);
      return {key, collect(child, status, false)};
    }
    for (auto it = children.begin(); it != children.end(); ++it) {
      if (!overdue(it->second.second)) continue;
      ::kill(it->first, SIGKILL);
      ::waitpid(it->first, &status, 0);
      auto [key, child] = it->second;
      children.erase(it);
      return {key, collect(child, status, true)};
    }
    ::usleep(1000);
  }
}

template <class Play>
Outcome isolated(Play play) {
  // A map of one, so that a single trial gets the same time limit and crash handling as the sweep;
  // the key 0 is not used.
  std::map<pid_t, std::pair<int, Child>> one;
  const Child c = launch(play);
  one[c.pid] = {0, c};
  return awaitAny(one).second;
}

std::vector<std::string> replayThenFinish(const support::Activity& activity, std::uint64_t seed,
                                          const std::vector<std::string>& script) {
  // Built from the same seed options as liveRun and judged by the same finishAfter, so the two
  // outcomes can be compared.
  support::Game game(support::toddlerOptions(seed));
  for (const std::string& line : script) game.run(line);
  return support::finishAfter(game, activity);
}

fs::path scriptFile(const Options& o, const support::Activity& a, std::uint64_t seed, const char* suffix = "") {
  return o.out / (std::string(a.name) + "-" + std::to_string(seed) + suffix + ".txt");
}

std::string repeatCommand(const support::Activity& a, std::uint64_t seed, const fs::path& script) {
  return "snorvale-toddler " + std::string(a.name) + " --seed " + std::to_string(seed) + " --replay " + script.string();
}

// One live run: the script goes to its file line by line as it plays, so that a crash leaves it.
std::vector<std::string> liveRun(const Options& o, const support::Activity& activity, std::uint64_t seed) {
  std::ofstream script(scriptFile(o, activity, seed));
  script << "# " << activity.name << ", seed " << seed << ": the random part of a run\n";
  support::Game game(support::toddlerOptions(seed));
  // Flushed after every line, so the commands echoed before a crash or a kill are already out of
  // this process's buffers.
  game.echo([&](const std::string& line) { script << line << '\n' << std::flush; });
  support::toddle(game, activity, seed, o.moves);
  // Recording stops before the ordinary player takes over, because a replay runs finishAfter
  // itself and would otherwise play that part twice.
  game.echo({});
  return support::finishAfter(game, activity);
}

// Leaves out ever smaller runs of moves while the run still fails the same way; the first block (the opening)
// stays.
std::vector<std::string> shrink(const support::Activity& activity, std::uint64_t seed,
                                const std::vector<std::string>& script, const Outcome& failure) {
  auto moves = support::movesOf(script);
  auto flat = [](const std::vector<std::vector<std::string>>& blocks) {
    std::vector<std::string> lines;
    for (const auto& b : blocks) lines.insert(lines.end(), b.begin(), b.end());
    return lines;
  };
  int trials = 0;
  // Starts with about half the moves: an opening and 80 moves make 81 blocks and a first size of
  // 40. The size never falls below 1, so the loop ends at the break below and not by this
  // condition.
  for (std::size_t size = std::max<std::size_t>(1, (moves.size() - 1) / 2); size >= 1;) {
    bool cut = false;
    for (std::size_t from = 1; from < moves.size();) {
      auto candidate = moves;
      // The last run may be shorter than the size, so its end is held to the end of the list.
      candidate.erase(candidate.begin() + long(from), candidate.begin() + long(std::min(from + size, moves.size())));
      const std::vector<std::string> lines = flat(candidate);
      ++trials;
      // Each trial plays the whole shortened script in a fresh process. A candidate that fails in
      // another way is turned down just like one that finishes, so the cut never drifts to a
      // different fault.
      if (isolated([&] { return replayThenFinish(activity, seed, lines); }) == failure) {
        // The position stays put after a cut, since the blocks that followed have moved down into
        // it.
        moves = std::move(candidate);
        cut = true;
      } else {
        from += size;
      }
    }
    // A size is tried again for as long as it still cuts something, because one cut can make
    // another possible. Stopping only after a pass of single moves that cut nothing means that no
    // one remaining move could be left out in that pass.
    if (size == 1 && !cut) break;
    if (!cut) size = std::max<std::size_t>(1, size / 2);
  }
  std::cout << "  cut to " << moves.size() - 1 << " moves in " << trials << " trials\n";
  return flat(moves);
}

void write(const fs::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  for (const std::string& l : lines) out << l << '\n';
}

int sweep(const Options& o) {
  fs::create_directories(o.out);
  struct Job {
    const support::Activity* activity;
    std::uint64_t seed;
  };
  // Activity by activity, each with all its seeds: two activities over seeds 1 to 3 make six jobs.
  std::vector<Job> jobs;
  for (const support::Activity* a : o.activities)
    for (std::uint64_t seed = o.first; seed <= o.last; ++seed) jobs.push_back({a, seed});

  struct Failure {
    Job job;
    Outcome outcome;
  };
  std::vector<Failure> failures;
  std::map<std::string_view, int> runs;
  std::map<pid_t, std::pair<Job, Child>> running;
  // Goes on after the last job is launched until every child has been collected.
  for (std::size_t next = 0; next < jobs.size() || !running.empty();) {
    while (next < jobs.size() && int(running.size()) < o.jobs) {
      const Job job = jobs[next++];
      // The play runs in the forked copy of this process, so what it captures by reference stays
      // valid there even as the parent moves on to the next job.
      const Child c = launch([&] { return liveRun(o, *job.activity, job.seed); });
      running[c.pid] = {job, c};
    }
    const auto [job, outcome] = awaitAny(running);
    ++runs[job.activity->name];
    if (outcome.kind == Outcome::Kind::kFinished) {
      // liveRun writes a script for every run, so the ones that finished are cleared away here; a
      // failing one must stay, as the shrinking below reads it back.
      if (!o.keep) fs::remove(scriptFile(o, *job.activity, job.seed));
      std::cout << job.activity->name << " seed " << job.seed << ": finished\n" << std::flush;
    } else {
      std::cout << job.activity->name << " seed " << job.seed << ": FAILED\n" << outcome.text << std::flush;
      failures.push_back({job, outcome});
    }
  }

  // Shrinking waits until no run is left, because its trials use awaitAny with a map of their own,
  // which would swallow the end of any run still going.
  for (const Failure& f : failures) {
    const fs::path script = scriptFile(o, *f.job.activity, f.job.seed);
    std::cout << f.job.activity->name << " seed " << f.job.seed << ": "
              << f.outcome.text.substr(0, f.outcome.text.find('\n'))
              << "\n  repeat: " << repeatCommand(*f.job.activity, f.job.seed, script) << '\n';
    if (!o.shrink) continue;
    // A file of its own, so the full script is still there to repeat if the short one is not
    // enough.
    const fs::path small = scriptFile(o, *f.job.activity, f.job.seed, "-small");
    write(small, shrink(*f.job.activity, f.job.seed, readLines(script), f.outcome));
    std::cout << "  smallest: " << repeatCommand(*f.job.activity, f.job.seed, small) << '\n';
  }
  std::cout << "\nseeds " << o.first << " to " << o.last << ":";
  for (const auto& [name, n] : runs) std::cout << ' ' << name << ' ' << n;
  std::cout << "; " << failures.size() << " failed\n";
  return failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<Options> options = parse(argc, argv, error);
  // The exit status tells the cases apart: 2 for bad arguments, 1 for any failed run, 0 when all
  // finished.
  if (!options) {
    std::cerr << "snorvale-toddler: " << error << '\n' << kUsage;
    return 2;
  }
  if (options->help) {
    std::cout << kUsage;
    return 0;
  }
  if (!options->replay.empty()) {
    // parse() has made sure that there is exactly one activity and has put the --seed value in
    // first. The replay runs in this process, not in a child, so a crash ends the program itself
    // and no time limit applies.
    const support::Activity& activity = *options->activities.front();
    const std::vector<std::string> faults = replayThenFinish(activity, options->first, readLines(options->replay));
    for (const std::string& f : faults) std::cout << f << '\n';
    std::cout << (faults.empty() ? "finished\n" : "FAILED\n");
    return faults.empty() ? 0 : 1;
  }
  return sweep(*options);
}
