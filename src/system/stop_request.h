#pragma once

#include <optional>

namespace brantwood {

// The program's stop request: the user (Ctrl-C) or the system (SIGTERM, SIGHUP, ...) asked
// it to end. Signal handlers record it; every wait, a key wait or the wait for a spawned
// program, looks at it and ends at once. It lives this low so that the waits of every
// layer can see it.

// Records a stop request for the signal; safe to call from a signal handler.
void record_stop_request(int signal_number) noexcept;

// Forgets any stop request, for a fresh start of the signal handling.
void clear_stop_request() noexcept;

// The signal of a pending stop request, if any.
std::optional<int> pending_stop_request() noexcept;

}  // namespace brantwood
