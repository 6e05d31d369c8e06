// Processor time the program uses while it waits at the main menu for 10 seconds, in a
// pseudo-terminal. Waiting for a key must cost next to nothing (well under 1% of a core).
//
// The program is taken from BRANTWOOD_BINARY, or else from the build directory beside
// this benchmark (build/bench/idle_cpu_bench -> build/brantwood).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto idle_period = std::chrono::seconds(10);
// The first title picture stays 3 seconds; the menu is up well after this.
constexpr auto time_to_menu = std::chrono::seconds(6);
constexpr const char* menu_title = "THE HANDICAPPER MENU";

fs::path program_path() {
  if (const char* given = std::getenv("BRANTWOOD_BINARY")) {
    return given;
  }
  const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& candidate : {here / "brantwood", here.parent_path() / "brantwood"}) {
    if (fs::exists(candidate)) {
      return candidate;
    }
  }
  return here.parent_path() / "brantwood";
}

// User plus system time of a process so far, in seconds, from /proc/PID/stat.
double processor_seconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The command name may hold blanks; the fields after it are plain numbers.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  constexpr int fields_before_user_time = 11;  // state ... cmajflt
  for (int skipped = 0; skipped < fields_before_user_time; ++skipped) {
    fields >> field;
  }
  unsigned long long user_ticks = 0;
  unsigned long long system_ticks = 0;
  fields >> user_ticks >> system_ticks;
  return static_cast<double>(user_ticks + system_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Reads (and keeps) the program's screen output for a while, so it never blocks writing.
void read_screen_for(int controller, Clock::duration period, std::string& screen) {
  const auto end = Clock::now() + period;
  char buffer[4096];
  while (Clock::now() < end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    pollfd watched{controller, POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(left.count()) + 1) <= 0) {
      continue;
    }
    const ssize_t got = read(controller, buffer, sizeof buffer);
    if (got <= 0) {
      return;  // the program has ended
    }
    screen.append(buffer, static_cast<std::size_t>(got));
  }
}

pid_t start_program(const fs::path& program, const fs::path& directory, int& controller) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  const pid_t pid = forkpty(&controller, nullptr, nullptr, &size);
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) {
      _exit(127);
    }
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LINES");
    unsetenv("COLUMNS");
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

void IdleAtMainMenu(benchmark::State& state) {
  const fs::path program = program_path();
  for (auto _ : state) {
    std::string pattern = (fs::temp_directory_path() / "brantwood-idle-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      state.SkipWithError("cannot create a working directory");
      break;
    }
    const fs::path directory = pattern;
    int controller = -1;
    const pid_t pid = start_program(program, directory, controller);
    if (pid < 0) {
      state.SkipWithError("cannot start the program in a pseudo-terminal");
      break;
    }
    std::string screen;
    [[maybe_unused]] const ssize_t typed = write(controller, "x", 1);  // past the title
    read_screen_for(controller, time_to_menu, screen);
    const bool at_menu = screen.find(menu_title) != std::string::npos;

    const double before = processor_seconds(pid);
    read_screen_for(controller, idle_period, screen);
    const double used = processor_seconds(pid) - before;

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    close(controller);
    fs::remove_all(directory);
    if (!at_menu) {
      state.SkipWithError("the main menu never appeared");
      break;
    }
    const double period_seconds = std::chrono::duration<double>(idle_period).count();
    state.SetIterationTime(period_seconds);
    state.counters["cpu_ms"] = used * 1000.0;
    state.counters["cpu_percent_of_core"] = used / period_seconds * 100.0;
  }
}

BENCHMARK(IdleAtMainMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
