/*
 * Measures benchmark rows by starting the program again for each run, one row to a process, and
 * reading back the figures the child prints. runTable picks the rows and gathers for each a Runs,
 * which holds one map of figures per process. The report is worked out once the last process has
 * ended: tables and verdicts go to standard output, progress and stray child output to the error
 * stream. A figure may be missing from a run, so the readers look for a key before using it.
 */
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include "tools/bench/bench.h"

namespace bench {
namespace {

// The reach, in floors and megabytes.
constexpr double kMedianFrame = 3, kWorstFrame = 5, kUndrawnFrame = 0.1, kOpening = 120, kLaunch = 300;
// These three limit differences in megabytes, not sizes: memory above the bare window, and growth
// between a row's start and its end.
constexpr double kActivityMemory = 80, kFeedingGrowth = 10, kExitsGrowth = 30;

// The default of 3 is written out here and set again in runTable, so the two must change together.
// --row and --script are described here too, though runTable's own loop does not accept them.
constexpr const char* kUsageText =
    "usage: snorvale-bench [--repeat N] [--only WORD[,WORD...]] [--list]\n"
    "       snorvale-bench --row ROW [--script FILE]\n"
    "Plays every screen at its busiest, each row in processes of its own (3 by default), and prints the medians\n"
    "in floors: one clear and one blended full-screen textured quad, measured in the same process. --row plays\n"
    "one row once and prints its figures; --script also writes every command it played to FILE.\n";

// Empty parts are dropped, so "a,,b" gives two parts and a lone "," gives none. In a tab-separated
// line, an empty field therefore moves the later ones forward.
std::vector<std::string> splitOn(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, by);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// The figures of one run of a row, and whatever else the row's process printed.
Figures runOnce(const std::string& program, const Row& row, std::string& noise) {
  // Error output is folded into the same pipe, so the child's messages are read along with its
  // figures and end up in the noise.
  const std::string command = "'" + program + "' --row '" + row.name + "' 2>&1";
  // The pointer closes the pipe on every way out. If the child cannot be started, the run yields
  // an empty map, which the medians pass over.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
  Figures figures;
  if (!pipe) return figures;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
  for (const std::string& line : splitOn(text, '\n')) {
    const auto fields = splitOn(line, '\t');
    // A line of figures has "row" as its first field, and the second is skipped. From "row", "x",
    // "frame=3", "floor=1.5" come frame 3 and floor 1.5. Other lines are kept as noise, indented
    // by two spaces.
    if (fields.size() < 2 || fields[0] != "row") {
      noise += "  " + line + "\n";
      continue;
    }
    for (std::size_t i = 2; i < fields.size(); ++i) {
      const auto eq = fields[i].find('=');
      if (eq != std::string::npos) figures[fields[i].substr(0, eq)] = std::stod(fields[i].substr(eq + 1));
    }
  }
  return figures;
}

struct Runs {
  std::vector<Figures> each;
  // The median over the runs of a figure, or of a figure divided by that run's floor.
  double get(const std::string& key) const {
    // Runs without the key are left out rather than counted as zero, so one failed run does not
    // pull the median down.
    std::vector<double> v;
    for (const auto& f : each)
      if (f.contains(key)) v.push_back(f.at(key));
    return median(v);
  }
  double floors(const std::string& key) const {
    // The division comes before the median, so each run is judged by its own floor. Opens of 240,
    // 330 and 250 ms over floors of 2, 3 and 2 ms give 120, 110 and 125, hence 120; dividing the
    // median 250 by the median 2 would give 125.
    std::vector<double> v;
    for (const auto& f : each)
      if (f.contains(key) && f.contains("floor") && f.at("floor") > 0) v.push_back(f.at(key) / f.at("floor"));
    return median(v);
  }
  bool has(const std::string& key) const {
    for (const auto& f : each)
      if (f.contains(key)) return true;
    return false;
  }
};

std::string fixed(double v, int digits = 2) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(digits) << v;
  return s.str();
}

std::string verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int runTable(const std::string& program, const std::vector<std::string>& args) {
  int repeat = 3;
  std::vector<std::string> only;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--repeat" && i + 1 < args.size()) {
      // Text that is not a number reads as 0 and is raised to 1, so there is at least one run of
      // each row.
      repeat = std::max(1, std::atoi(args[++i].c_str()));
    } else if (args[i] == "--only" && i + 1 < args.size()) {
      // A second --only replaces the first. A value with no words in it leaves the list empty,
      // which chooses every row.
      only = splitOn(args[++i], ',');
    } else if (args[i] == "--list") {
      for (const Row& row : rows()) std::cout << row.name << "\t" << row.what << '\n';
      return 0;
    } else if (args[i] == "--help" || args[i] == "-h") {
      std::cout << kUsageText;
      return 0;
    } else {
      // Both options get here only as the last argument, since the branches above ask for a value
      // after them.
      const bool valueless = args[i] == "--repeat" || args[i] == "--only";
      std::cerr << "snorvale-bench: " << (valueless ? args[i] + " needs a value" : "unknown option " + args[i]) << '\n'
                << kUsageText;
      return 2;
    }
  }
  // A word matches anywhere in a row's name, and one matching word is enough.
  const auto chosen = [&](const Row& row) {
    if (only.empty()) return true;
    for (const auto& word : only)
      if (row.name.find(word) != std::string::npos) return true;
    return false;
  };

  // The results point at the rows instead of copying them, so rows() must hand out objects that
  // outlive its first loop here.
  std::vector<std::pair<const Row*, Runs>> results;
  for (const Row& row : rows()) {
    if (!chosen(row)) continue;
    Runs runs;
    for (int k = 0; k < repeat; ++k) {
      std::string noise;
      runs.each.push_back(runOnce(program, row, noise));
      if (!noise.empty()) std::cerr << row.name << " printed:\n" << noise;
    }
    results.emplace_back(&row, std::move(runs));
    std::cerr << "measured " << row.name << '\n';
  }

  // These pool single processes across all the chosen rows, not medians per row. A floor of zero
  // still counts in the floor line but is never divided by.
  std::vector<double> allFloors, launches;
  for (const auto& [row, runs] : results)
    for (const auto& f : runs.each) {
      if (f.contains("floor")) allFloors.push_back(f.at("floor"));
      if (f.contains("launch") && f.contains("floor") && f.at("floor") > 0)
        launches.push_back(f.at("launch") / f.at("floor"));
    }
  std::sort(allFloors.begin(), allFloors.end());
  std::cout << "floor: median " << fixed(median(allFloors), 3) << " ms over " << allFloors.size() << " processes, from "
            << fixed(allFloors.empty() ? 0 : allFloors.front(), 3) << " to "
            << fixed(allFloors.empty() ? 0 : allFloors.back(), 3) << " ms; each figure below is divided by the "
            << "floor of its own process, then the median of " << repeat << " runs is taken\n\n";

  std::cout << std::left << std::setw(26) << "screen" << std::right << std::setw(8) << "frame" << std::setw(8) << "ms"
            << std::setw(7) << "calls" << std::setw(7) << "fill" << std::setw(9) << "spread" << std::setw(9)
            << "undrawn" << std::setw(8) << "open" << std::setw(8) << "MB" << std::setw(8) << "errors" << std::setw(8)
            << "at s" << '\n';
  std::vector<double> frameFloors;
  double worstUndrawn = 0, worstOpen = 0, worstMemory = 0;
  std::string worstScreen;
  for (const auto& [row, runs] : results) {
    if (!row->screen || !runs.has("frame")) continue;
    std::vector<double> each;
    // Sorted only to find the smallest and largest for the spread.
    for (const auto& f : runs.each)
      if (f.contains("frame_floors")) each.push_back(f.at("frame_floors"));
    std::sort(each.begin(), each.end());
    // The frame and update figures arrive already in floors; only the opening time is divided
    // here.
    const double frame = runs.get("frame_floors"), undrawn = runs.get("update_floors"), open = runs.floors("open");
    const double memory = runs.get("peak_mb") - runs.get("bare_mb");
    // The range over the median: runs of 2.0, 2.2 and 2.5 floors give 0.5 / 2.2, printed as 23%. A
    // median of zero gives no spread instead of a division by zero.
    const double spread = each.empty() || frame <= 0 ? 0 : (each.back() - each.front()) / frame;
    frameFloors.push_back(frame);
    // The frame was added just above, so the list is not empty and the test holds when this screen
    // equals the largest so far. On a tie the later screen is named.
    if (frame >= *std::max_element(frameFloors.begin(), frameFloors.end())) worstScreen = row->name;
    worstUndrawn = std::max(worstUndrawn, undrawn);
    worstOpen = std::max(worstOpen, open);
    worstMemory = std::max(worstMemory, memory);
    // A width applies to the next value only, so each column sets its own. The spread takes 8
    // places plus the percent sign, matching the 9 of its heading.
    std::cout << std::left << std::setw(26) << row->name << std::right << std::setw(8) << fixed(frame) << std::setw(8)
              << fixed(runs.get("frame")) << std::setw(7) << fixed(runs.get("calls"), 0) << std::setw(7)
              << fixed(runs.get("most_fill"), 1) << std::setw(8) << fixed(spread * 100, 0) << "%" << std::setw(9)
              << fixed(undrawn, 3) << std::setw(8) << fixed(open, 1) << std::setw(8) << fixed(memory, 1) << std::setw(8)
              << fixed(runs.get("errors"), 0) << std::setw(8) << fixed(runs.get("at"), 1) << '\n';
  }
  std::cout
      << "\nframe: a drawn frame at the screen's costliest second (the median of its 60 frames), in floors measured"
         " beside it; ms:"
         " the same in milliseconds; calls: draw calls in that second; fill: the most screens of pixels that a"
         " frame of it filled, the same in every run;\nspread: of the frame figure across runs;"
         " undrawn: the game's part of a frame alone, at its costliest second; open: the screen's construction"
         " and first frame drawn; MB: the process at its largest, above a bare GL window;\nerrors: error lines; at s:"
         " the game time at which the costliest second began\n\n";

  // Without a measured screen there is nothing to judge, and zeros would all pass as met.
  if (!frameFloors.empty()) {
    std::vector<double> sorted = frameFloors;
    std::sort(sorted.begin(), sorted.end());
    const double mid = median(sorted), worst = sorted.back();
    // A reach counts as met when the figure equals it, here and in the lines below.
    std::cout << "drawn frame, median screen: " << fixed(mid) << " floors (reach " << kMedianFrame
              << "): " << verdict(mid <= kMedianFrame) << '\n'
              << "drawn frame, worst screen (" << worstScreen << "): " << fixed(worst) << " floors (reach "
              << kWorstFrame << "): " << verdict(worst <= kWorstFrame) << '\n'
              << "frame without drawing, worst: " << fixed(worstUndrawn, 3) << " floors (reach " << kUndrawnFrame
              << "): " << verdict(worstUndrawn <= kUndrawnFrame) << '\n'
              << "opening a screen, worst: " << fixed(worstOpen, 1) << " floors (reach " << kOpening
              << "): " << verdict(worstOpen <= kOpening) << '\n'
              << "memory in any screen, worst: " << fixed(worstMemory, 1) << " MB (reach " << kActivityMemory
              << "): " << verdict(worstMemory <= kActivityMemory) << '\n';
  }
  if (!launches.empty())
    std::cout << "launch to the first frame: " << fixed(median(launches), 1) << " floors over " << launches.size()
              << " launches (reach " << kLaunch << "): " << verdict(median(launches) <= kLaunch) << '\n';
  // The long rows are known by the figures they report, not by name, and the three checks are
  // independent of each other.
  for (const auto& [row, runs] : results) {
    if (runs.has("rounds")) {
      // Small growth is not enough: the run must also have lasted 1800 s. Growth of 8 MB is met
      // after 1800 s but missed after 1200 s.
      const double growth = runs.get("end_mb") - runs.get("start_mb");
      std::cout << row->name << ": " << fixed(runs.get("start_mb"), 1) << " MB after " << fixed(runs.get("start_s"), 0)
                << " s, " << fixed(runs.get("end_mb"), 1) << " MB after " << fixed(runs.get("end_s"), 0) << " s ("
                << fixed(runs.get("rounds"), 0) << " rounds): +" << fixed(growth, 1) << " MB (reach " << kFeedingGrowth
                << "): " << verdict(growth <= kFeedingGrowth && runs.get("end_s") >= 1800) << '\n';
    }
    if (runs.has("exits")) {
      // At least 50 exits are needed for the growth to count as met. The stack depths are printed
      // for the reader and do not enter the verdict.
      const double growth = runs.get("end_mb") - runs.get("start_mb");
      std::cout << row->name << ": " << fixed(runs.get("exits"), 0) << " exits, stack depth "
                << fixed(runs.get("start_depth"), 0) << " to " << fixed(runs.get("end_depth"), 0) << ", "
                << fixed(runs.get("start_mb"), 1) << " MB to " << fixed(runs.get("end_mb"), 1) << " MB: +"
                << fixed(growth, 1) << " MB (reach " << kExitsGrowth
                << "): " << verdict(growth <= kExitsGrowth && runs.get("exits") >= 50) << '\n';
    }
    if (runs.has("late_floors")) {
      // The late figure may be up to 15% above the early one: with 2.0 floors early, 2.25 is met
      // and 2.4 is missed. A painting that ended early is missed whatever its figures.
      const double early = runs.get("early_floors"), late = runs.get("late_floors");
      const bool painting = runs.get("still_painting") > 0;
      // Dearer means beyond what the machine's noise makes of one and the same figure.
      std::cout << row->name << ": " << fixed(early) << " floors at 10 s, " << fixed(late) << " after "
                << fixed(runs.get("painted_s"), 0) << " s" << (painting ? "" : " (the painting ended early)") << ": "
                << verdict(painting && late <= early * 1.15) << '\n';
    }
  }
  // A missed reach does not change the exit code; verdicts have to be read from the output.
  return 0;
}

}  // namespace bench
