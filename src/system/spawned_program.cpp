#include "system/spawned_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "system/stop_request.h"

namespace brantwood {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The longest the wait sleeps before it looks at the clock and the stop request again: a
// signal interrupts the sleep at once, but one that arrives just before it begins does not.
constexpr milliseconds check_interval{100};
constexpr std::size_t chunk_size = 4096;

// A pipe whose ends are closed when a program starts, except where it is made standard
// input or output.
struct Pipe {
  int read_end = -1;
  int write_end = -1;
  Pipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) == 0) {
      read_end = ends[0];
      write_end = ends[1];
    }
  }
  ~Pipe() {
    close_read();
    close_write();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  Pipe(Pipe&&) = delete;
  Pipe& operator=(Pipe&&) = delete;
  [[nodiscard]] bool open() const { return read_end >= 0; }
  void close_read() { close_end(read_end); }
  void close_write() { close_end(write_end); }

 private:
  static void close_end(int& fd) {
    if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
  }
};

// The file actions and attributes of one start: standard descriptors wired, signals
// back to their defaults (the caller ignores SIGPIPE meanwhile; the program must not
// inherit that), no signal blocked, and a session of its own, so that nothing it does (a
// password prompt, say) reaches the terminal under the program's screen, and so that it
// and everything it starts can be killed together.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setflags(&attributes_,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
  SpawnSetup(SpawnSetup&&) = delete;
  SpawnSetup& operator=(SpawnSetup&&) = delete;

  void connect(int fd, int standard_fd) {
    posix_spawn_file_actions_adddup2(&actions_, fd, standard_fd);
  }

  // Starts the program; -1 when it cannot be started.
  pid_t start(const std::vector<std::string>& arguments, char** environment) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions_, &attributes_, argv.data(), environment) != 0) {
      return -1;
    }
    return pid;
  }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

// While it lives, the signal has the given disposition; the previous one comes back after.
class ScopedSignalAction {
 public:
  ScopedSignalAction(int signal_number, void (*handler)(int)) : signal_number_(signal_number) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number_, &action, &previous_);
  }
  ~ScopedSignalAction() { sigaction(signal_number_, &previous_, nullptr); }
  ScopedSignalAction(const ScopedSignalAction&) = delete;
  ScopedSignalAction& operator=(const ScopedSignalAction&) = delete;
  ScopedSignalAction(ScopedSignalAction&&) = delete;
  ScopedSignalAction& operator=(ScopedSignalAction&&) = delete;

 private:
  int signal_number_;
  struct sigaction previous_ {};
};

// This process's environment with the settings added, each replacing one of its name.
std::vector<std::string> environment_with(const std::vector<std::string>& settings) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    bool replaced = false;
    for (const std::string& setting : settings) {
      const std::string_view name = std::string_view(setting).substr(0, setting.find('=') + 1);
      replaced = replaced || variable.substr(0, name.size()) == name;
    }
    if (!replaced) {
      environment.emplace_back(variable);
    }
  }
  environment.insert(environment.end(), settings.begin(), settings.end());
  return environment;
}

void make_non_blocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) {
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  }
}

// The exit status of a wait status; empty when a signal ended the program.
std::optional<int> exit_status_of(int wait_status) {
  if (!WIFEXITED(wait_status)) {
    return std::nullopt;
  }
  return WEXITSTATUS(wait_status);
}

// The three standard streams of a program to start.
struct ProgramPipes {
  Pipe input;
  Pipe output;
  Pipe errors;
  [[nodiscard]] bool open() const { return input.open() && output.open() && errors.open(); }
};

// The started program as the wait sees it: its input still to write, its output streams
// still open, and what they have brought so far.
class RunningProgram {
 public:
  RunningProgram(pid_t pid, const ProgramRequest& request, ProgramPipes& pipes,
                 ProgramOutcome& outcome)
      : pid_(pid),
        deadline_(steady_clock::now() + request.time_limit),
        limit_(request.output_limit),
        unwritten_(request.input),
        input_(pipes.input),
        output_(pipes.output),
        errors_(pipes.errors),
        outcome_(outcome) {
    make_non_blocking(input_.write_end);
    make_non_blocking(output_.read_end);
    make_non_blocking(errors_.read_end);
    if (unwritten_.empty()) {
      input_.close_write();
    }
  }

  // Feeds and reads the program until it ends, the time limit passes or a stop request
  // arrives; in the last two cases the program and its children are killed.
  void wait_for_end() {
    for (;;) {
      if (const auto signal_number = pending_stop_request()) {
        outcome_.stopped_for = signal_number;
        kill_everything();
        return;
      }
      if (ended()) {
        take_what_is_left();
        return;
      }
      const auto left = std::chrono::ceil<milliseconds>(deadline_ - steady_clock::now());
      if (left <= milliseconds::zero()) {
        outcome_.timed_out = true;
        kill_everything();
        return;
      }
      exchange(std::min(left, check_interval));
    }
  }

 private:
  // True once the program has ended; its status is then in the outcome.
  bool ended() {
    int wait_status = 0;
    const pid_t reaped = waitpid(pid_, &wait_status, WNOHANG);
    if (reaped == 0 || (reaped < 0 && errno == EINTR)) {
      return false;
    }
    if (reaped == pid_) {
      outcome_.status = exit_status_of(wait_status);
    }
    return true;
  }

  void kill_everything() {
    outcome_.status.reset();
    // The session leader's process group: it and its children. A program this user may
    // not kill (one that changed its user) is left rather than waited for without end.
    if (::kill(-pid_, SIGKILL) != 0 && ::kill(pid_, SIGKILL) != 0) {
      return;
    }
    int wait_status = 0;
    while (waitpid(pid_, &wait_status, 0) < 0 && errno == EINTR) {
    }
  }

  // Sleeps until a stream is ready, a signal arrives or the time has passed, then writes
  // and reads what it can without blocking.
  void exchange(milliseconds longest) {
    enum class Stream { input, output, errors };
    std::array<pollfd, 3> watched{};
    std::array<Stream, 3> streams{};
    std::size_t count = 0;
    const auto watch = [&](int fd, short events, Stream stream) {
      if (fd >= 0) {
        watched.at(count) = pollfd{fd, events, 0};
        streams.at(count) = stream;
        ++count;
      }
    };
    watch(input_.write_end, POLLOUT, Stream::input);
    watch(output_.read_end, POLLIN, Stream::output);
    watch(errors_.read_end, POLLIN, Stream::errors);
    if (::poll(watched.data(), count, static_cast<int>(longest.count())) <= 0) {
      return;  // the time passed, or a signal: the caller looks at both
    }
    for (std::size_t index = 0; index < count; ++index) {
      if (watched.at(index).revents == 0) {
        continue;
      }
      switch (streams.at(index)) {
        case Stream::input:
          write_some();
          break;
        case Stream::output:
          read_some(output_, outcome_.output);
          break;
        case Stream::errors:
          read_some(errors_, outcome_.error_output);
          break;
      }
    }
  }

  void write_some() {
    const ssize_t written =
        ::write(input_.write_end, unwritten_.data(), std::min(unwritten_.size(), chunk_size));
    if (written < 0) {
      if (errno != EAGAIN && errno != EINTR) {
        outcome_.input_taken = false;  // EPIPE: the program stopped reading
        input_.close_write();
      }
      return;
    }
    unwritten_.remove_prefix(static_cast<std::size_t>(written));
    if (unwritten_.empty()) {
      input_.close_write();  // the end of its input
    }
  }

  // Reads one piece of a stream; false when nothing more will come from it now.
  bool read_some(Pipe& stream, std::string& text) const {
    std::array<char, chunk_size> buffer{};
    const std::size_t wanted = std::min(buffer.size(), limit_ - text.size());
    const ssize_t got = ::read(stream.read_end, buffer.data(), wanted);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
      return false;
    }
    if (got > 0) {
      text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    if (got <= 0 || text.size() >= limit_) {
      stream.close_read();  // its end, a failure, or all of it that is kept
      return false;
    }
    return true;
  }

  // After the program's end: what it wrote last is still in the pipes.
  void take_what_is_left() {
    if (!unwritten_.empty()) {
      outcome_.input_taken = false;
    }
    while (output_.read_end >= 0 && read_some(output_, outcome_.output)) {
    }
    while (errors_.read_end >= 0 && read_some(errors_, outcome_.error_output)) {
    }
  }

  pid_t pid_;
  steady_clock::time_point deadline_;
  std::size_t limit_;
  std::string_view unwritten_;
  Pipe& input_;
  Pipe& output_;
  Pipe& errors_;
  ProgramOutcome& outcome_;
};

}  // namespace

ProgramOutcome run_to_end(const ProgramRequest& request) {
  ProgramOutcome outcome;
  ProgramPipes pipes;
  if (!pipes.open() || request.arguments.empty()) {
    return outcome;
  }
  std::vector<std::string> environment = environment_with(request.environment_settings);
  std::vector<char*> envp;
  envp.reserve(environment.size() + 1);
  for (std::string& variable : environment) {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);

  // A program that stops reading gives EPIPE rather than ending this one with SIGPIPE; and
  // SIGCHLD must not be ignored (a parent may have left it so), or the program's exit
  // status would be thrown away.
  const ScopedSignalAction broken_pipe_ignored(SIGPIPE, SIG_IGN);
  const ScopedSignalAction exit_status_kept(SIGCHLD, SIG_DFL);
  SpawnSetup setup;
  setup.connect(pipes.input.read_end, STDIN_FILENO);
  setup.connect(pipes.output.write_end, STDOUT_FILENO);
  setup.connect(pipes.errors.write_end, STDERR_FILENO);
  const pid_t pid = setup.start(request.arguments, envp.data());
  pipes.input.close_read();
  pipes.output.close_write();
  pipes.errors.close_write();
  if (pid < 0) {
    return outcome;
  }
  outcome.started = true;
  RunningProgram(pid, request, pipes, outcome).wait_for_end();
  return outcome;
}

}  // namespace brantwood
