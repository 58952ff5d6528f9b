// What the edge tests share: a recorder of the trace and the log, and a scratch folder that goes with the test.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/trace.h"

namespace sv::testing {

// Collects the trace and the log, one "kind\tfield..." string a line.
class Recorder {
 public:
  Recorder() {
    trace::setSink([this](std::string_view kind, const std::vector<std::string>& fields) {
      std::string line(kind);
      for (const auto& field : fields) line += "\t" + field;
      lines.push_back(std::move(line));
    });
    trace::setLogSink([this](std::string_view text) { logged.emplace_back(text); });
  }
  ~Recorder() {
    trace::setSink({});
    trace::setLogSink([](std::string_view text) { std::fprintf(stderr, "%.*s\n", int(text.size()), text.data()); });
  }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  std::vector<std::string> of(std::string_view kind) const {
    std::vector<std::string> found;
    const std::string prefix = std::string(kind) + "\t";
    for (const auto& line : lines) {
      if (line.starts_with(prefix)) found.push_back(line);
    }
    return found;
  }

  std::vector<std::string> lines;
  std::vector<std::string> logged;
};

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "snorvale-edges-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path path;
};

}  // namespace sv::testing
