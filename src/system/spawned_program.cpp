#include "system/spawned_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "system/descriptor_io.h"

extern char** environ;

namespace brantwood {
namespace {

constexpr const char* null_device = "/dev/null";

// A pipe whose ends are closed when a program starts, except where it is made standard
// input or output.
struct Pipe {
  int read_end = -1;
  int write_end = -1;
  Pipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) == 0) {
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
  bool open() const { return read_end >= 0; }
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
// back to their defaults (the caller may ignore SIGPIPE; the program must not inherit
// that), no signal blocked, and a session of its own, so that nothing it does (a
// password prompt, say) reaches the terminal under the program's screen.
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

  void connect(int fd, int standard_fd) {
    posix_spawn_file_actions_adddup2(&actions_, fd, standard_fd);
  }
  void discard(int standard_fd) {
    posix_spawn_file_actions_addopen(&actions_, standard_fd, null_device, O_RDWR, 0);
  }

  // Starts the program; -1 when it cannot be started.
  pid_t start(const std::vector<std::string>& arguments, char** environment) {
    std::vector<char*> argv;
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

std::optional<int> wait_for_end(pid_t pid) {
  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) {
      return std::nullopt;
    }
  }
  if (!WIFEXITED(wait_status)) {
    return std::nullopt;
  }
  return WEXITSTATUS(wait_status);
}

// Writes everything unless the reader goes away; SIGPIPE is ignored meanwhile, so a
// reader that leaves gives EPIPE rather than ending the whole program.
bool write_everything(int fd, std::string_view text) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction previous {};
  sigaction(SIGPIPE, &ignore, &previous);
  const bool complete = write_all(fd, text);
  sigaction(SIGPIPE, &previous, nullptr);
  return complete;
}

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

}  // namespace

ProgramOutcome run_with_input(const std::vector<std::string>& arguments, std::string_view input) {
  ProgramOutcome outcome;
  Pipe to_program;
  if (!to_program.open()) {
    return outcome;
  }
  SpawnSetup setup;
  setup.connect(to_program.read_end, STDIN_FILENO);
  setup.discard(STDOUT_FILENO);
  setup.discard(STDERR_FILENO);
  const pid_t pid = setup.start(arguments, environ);
  to_program.close_read();
  if (pid < 0) {
    return outcome;
  }
  outcome.started = true;
  outcome.input_taken = write_everything(to_program.write_end, input);
  to_program.close_write();
  outcome.status = wait_for_end(pid);
  return outcome;
}

ProgramOutcome run_for_output(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& environment_settings) {
  ProgramOutcome outcome;
  Pipe from_program;
  if (!from_program.open()) {
    return outcome;
  }
  std::vector<std::string> environment = environment_with(environment_settings);
  std::vector<char*> envp;
  for (std::string& variable : environment) {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);

  SpawnSetup setup;
  setup.discard(STDIN_FILENO);
  setup.connect(from_program.write_end, STDOUT_FILENO);
  setup.discard(STDERR_FILENO);
  const pid_t pid = setup.start(arguments, envp.data());
  from_program.close_write();
  if (pid < 0) {
    return outcome;
  }
  outcome.started = true;
  outcome.output = read_all(from_program.read_end).value_or(std::string{});
  outcome.status = wait_for_end(pid);
  return outcome;
}

}  // namespace brantwood
