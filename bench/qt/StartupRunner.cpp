// Starts the bare window and the game window alternately, N times each, and prints the median
// start-up times and peak memory of each and their ratio; with "zoom" after N, the game window
// at Qt's scale factor 1 and 2 instead. The platform is whatever QT_QPA_PLATFORM (or the
// desktop) gives the children.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Sample = std::map<std::string, double>;

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Runs one child to its end, with one more environment variable when given; its one line of
// key=value pairs, plus the time it was spawned.
Sample RunOnce(const char* program, const char* variable = nullptr) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  char* argv[] = {const_cast<char*>(program), nullptr};
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    environment.push_back(*entry);
  }
  if (variable != nullptr) {
    environment.push_back(const_cast<char*>(variable));
  }
  environment.push_back(nullptr);

  pid_t child = 0;
  const std::int64_t spawned = MonotonicNanoseconds();
  const int error = posix_spawn(&child, program, &actions, nullptr, argv, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (error != 0) {
    close(pipeEnds[0]);
    throw std::runtime_error(std::string("cannot start ") + program);
  }

  std::string output;
  std::array<char, 512> buffer{};
  ssize_t got = 0;
  while ((got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0) {
    output.append(buffer.data(), static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
    throw std::runtime_error(std::string(program) + " failed");
  }

  Sample sample;
  std::istringstream fields(output);
  std::string field;
  while (fields >> field) {
    const std::size_t equals = field.find('=');
    if (equals != std::string::npos) {
      sample[field.substr(0, equals)] = std::stod(field.substr(equals + 1));
    }
  }
  const double mainNs = sample.at("main_ns");
  const double appNs = sample.at("app_ns");
  const double builtNs = sample.at("built_ns");
  const double paintNs = sample.at("paint_ns");
  const double frameNs = sample.at("frame_ns");
  const auto ms = [](double ns) { return ns / 1e6; };
  sample["spawn_to_main_ms"] = ms(mainNs - static_cast<double>(spawned));
  sample["main_to_app_ms"] = ms(appNs - mainNs);
  sample["app_to_built_ms"] = ms(builtNs - appNs);
  sample["built_to_paint_ms"] = ms(paintNs - builtNs);
  sample["main_to_paint_ms"] = ms(paintNs - mainNs);
  sample["spawn_to_paint_ms"] = ms(paintNs - static_cast<double>(spawned));
  sample["spawn_to_frame_ms"] = ms(frameNs - static_cast<double>(spawned));
  sample["cpu_frame_ms"] = sample.at("cpu_frame_us") / 1e3;
  return sample;
}

// The value below which a share of the runs lie, between neighbours where it falls between.
double Quantile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const double place = share * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(place);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  const double weight = place - static_cast<double>(below);
  return values[below] * (1 - weight) + values[above] * weight;
}

std::vector<double> Values(const std::vector<Sample>& runs, const char* key) {
  std::vector<double> values;
  for (const Sample& sample : runs) {
    values.push_back(sample.at(key));
  }
  return values;
}

struct Row {
  const char* key;
  const char* label;
};

constexpr std::array<Row, 12> Rows{{
    {"spawn_to_main_ms", "spawn to main, ms"},
    {"main_to_app_ms", "  main to QApplication ready, ms"},
    {"app_to_built_ms", "  then everything up to show(), ms"},
    {"built_to_paint_ms", "  then first paint, ms"},
    {"main_to_paint_ms", "main to first paint, ms"},
    {"spawn_to_paint_ms", "spawn to first paint, ms"},
    {"spawn_to_frame_ms", "spawn to first frame flushed, ms"},
    {"cpu_frame_ms", "CPU time to first frame, ms"},
    {"maxrss_frame_kb", "ru_maxrss at first frame, kB"},
    {"hwm_frame_kb", "VmHWM at first frame, kB"},
    {"maxrss_play_kb", "ru_maxrss after 2 s of play, kB"},
    {"hwm_play_kb", "VmHWM after 2 s of play, kB"},
}};

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  if (runs < 1) {
    std::fprintf(stderr, "usage: %s [runs >= 1] [bare window | zoom] [game window]\n", argv[0]);
    return 2;
  }
  // Zoom 1 against zoom 2 puts the game window in both columns, told apart by the variable.
  const bool zoom = argc > 2 && std::string_view(argv[2]) == "zoom";
  const char* game = argc > 3 ? argv[3] : BRUSKO_GAME_WINDOW;
  const char* bare = zoom ? game : argc > 2 ? argv[2] : BRUSKO_BARE_WINDOW;
  const char* bareVariable = zoom ? "QT_SCALE_FACTOR=1" : nullptr;
  const char* gameVariable = zoom ? "QT_SCALE_FACTOR=2" : nullptr;
  const char* bareName = zoom ? "zoom 1" : "bare";
  const char* gameName = zoom ? "zoom 2" : "game";
  const char* platform = std::getenv("QT_QPA_PLATFORM");

  try {
    // One unmeasured start of each, so both find the libraries in the page cache.
    RunOnce(bare, bareVariable);
    RunOnce(game, gameVariable);
    std::vector<Sample> bareRuns;
    std::vector<Sample> gameRuns;
    for (int i = 0; i < runs; ++i) {
      bareRuns.push_back(RunOnce(bare, bareVariable));
      gameRuns.push_back(RunOnce(game, gameVariable));
    }

    std::printf("Platform %s, %d runs each, alternating; medians\n\n",
                platform != nullptr ? platform : "(default)", runs);
    std::printf("| %-34s | %10s | %10s | %6s |\n", "Measure", bareName, gameName, "ratio");
    std::printf("|%s|-----------:|-----------:|-------:|\n", std::string(36, '-').c_str());
    for (const Row& row : Rows) {
      const double bareMedian = Quantile(Values(bareRuns, row.key), 0.5);
      const double gameMedian = Quantile(Values(gameRuns, row.key), 0.5);
      // Times to a tenth of a millisecond, memory to the kilobyte.
      const int decimals = std::string_view(row.key).ends_with("_kb") ? 0 : 1;
      std::printf("| %-34s | %10.*f | %10.*f | %6.2f |\n", row.label, decimals, bareMedian,
                  decimals, gameMedian, gameMedian / bareMedian);
    }
    // How far the runs spread, for the measure that sums up the start-up.
    const auto bareFrame = Values(bareRuns, "spawn_to_frame_ms");
    const auto gameFrame = Values(gameRuns, "spawn_to_frame_ms");
    std::printf("\nspawn to first frame flushed, quartiles: %s %.1f-%.1f ms, %s %.1f-%.1f ms\n",
                bareName, Quantile(bareFrame, 0.25), Quantile(bareFrame, 0.75), gameName,
                Quantile(gameFrame, 0.25), Quantile(gameFrame, 0.75));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
