#pragma once

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace brantwood::testing {

// A pseudo-terminal for running the terminal console in a test: the console gets the
// terminal side, the test types on the other side and collects everything written to
// the screen (read continuously, so the console never blocks on a full buffer).
class PseudoTerminal {
 public:
  PseudoTerminal(int rows, int columns) {
    winsize size = window_size(rows, columns);
    if (openpty(&controller_, &terminal_, nullptr, nullptr, &size) != 0) {
      throw std::runtime_error("no pseudo-terminal");
    }
    if (pipe(stop_pipe_) != 0) {
      throw std::runtime_error("no pipe");
    }
    reader_ = std::thread([this] { collect_output(); });
  }
  ~PseudoTerminal() {
    stop_reading();
    if (controller_ >= 0) {
      close(controller_);
    }
    close(terminal_);
    close(stop_pipe_[0]);
    close(stop_pipe_[1]);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The side the program under test uses.
  int terminal_fd() const { return terminal_; }

  // Types bytes as the terminal would send them for keys.
  void type(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(controller_, bytes.data(), bytes.size());
      if (written <= 0) {
        throw std::runtime_error("typing failed");
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // Changes the window size (the caller delivers SIGWINCH: this test process is not in
  // the terminal's session, so the kernel sends it to nobody).
  void resize(int rows, int columns) const {
    winsize size = window_size(rows, columns);
    ioctl(terminal_, TIOCSWINSZ, &size);
  }

  // Everything written to the screen so far.
  std::string output() const {
    std::lock_guard lock(mutex_);
    return output_;
  }

  // Waits until the screen output contains the text; false after a generous deadline, so
  // a broken console fails the test instead of hanging it.
  bool wait_for_output(std::string_view text, std::size_t from = 0) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      {
        std::lock_guard lock(mutex_);
        if (output_.find(text, from) != std::string::npos) {
          return true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // Returns once everything the program has written so far has been collected: a marker
  // written after it on the terminal side shows up behind it.
  std::size_t sync() {
    const std::string marker = "<sync " + std::to_string(++syncs_) + ">";
    const ssize_t written = write(terminal_, marker.data(), marker.size());
    if (written != static_cast<ssize_t>(marker.size()) || !wait_for_output(marker)) {
      throw std::runtime_error("the pseudo-terminal does not pass output on");
    }
    return output().size();
  }

  // Stops collecting output until resume_reading(), so that this process has one thread
  // only: a child forked meanwhile (a death test) inherits no lock another thread held
  // at the fork. What is written meanwhile waits in the terminal's buffer.
  void pause_reading() { stop_reading(); }
  void resume_reading() {
    char stop = 0;
    [[maybe_unused]] const auto taken = read(stop_pipe_[0], &stop, 1);
    reader_ = std::thread([this] { collect_output(); });
  }

  // The other side goes away, as when a terminal window is closed.
  void hang_up() {
    stop_reading();
    close(controller_);
    controller_ = -1;
  }

 private:
  static winsize window_size(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    return size;
  }

  void collect_output() {
    pollfd watched[] = {{controller_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
    char buffer[4096];
    while (poll(watched, 2, -1) > 0 && watched[1].revents == 0) {
      const ssize_t got = read(controller_, buffer, sizeof buffer);
      if (got <= 0) {
        return;
      }
      std::lock_guard lock(mutex_);
      output_.append(buffer, static_cast<std::size_t>(got));
    }
  }

  void stop_reading() {
    if (reader_.joinable()) {
      [[maybe_unused]] const auto written = write(stop_pipe_[1], "x", 1);
      reader_.join();
    }
  }

  int controller_ = -1;
  int terminal_ = -1;
  int stop_pipe_[2] = {-1, -1};
  std::thread reader_;
  int syncs_ = 0;
  mutable std::mutex mutex_;
  std::string output_;
};

}  // namespace brantwood::testing
