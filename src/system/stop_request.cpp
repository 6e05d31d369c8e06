#include "system/stop_request.h"

#include <csignal>

namespace brantwood {
namespace {

// A signal handler may touch nothing but a volatile sig_atomic_t, so the request is kept
// here rather than in an object; 0 means no request.
volatile std::sig_atomic_t stop_signal = 0;

}  // namespace

void record_stop_request(int signal_number) noexcept { stop_signal = signal_number; }

void clear_stop_request() noexcept { stop_signal = 0; }

std::optional<int> pending_stop_request() noexcept {
  const int signal_number = stop_signal;
  if (signal_number == 0) {
    return std::nullopt;
  }
  return signal_number;
}

}  // namespace brantwood
