#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace brantwood {

// A short text kept where a signal handler can reach it and write it: fixed room, no
// allocation, so it can live in static storage; a longer text is cut.
class SignalSafeText {
 public:
  static constexpr std::size_t capacity = 256;

  // A handler that runs while the text changes writes nothing rather than half of it.
  void assign(std::string_view text) {
    length_ = 0;
    const std::size_t length = std::min(text.size(), capacity);
    std::memcpy(bytes_.data(), text.data(), length);
    length_ = length;
  }
  void clear() { length_ = 0; }

  // Only write(), which a signal handler may call; nothing for an empty text or a
  // descriptor that is not open. A failed write is left alone: nothing better can be done
  // where this is called.
  void write_to(int fd) const {
    if (length_ > 0 && fd >= 0) {
      [[maybe_unused]] const auto written = ::write(fd, bytes_.data(), length_);
    }
  }

 private:
  std::array<char, capacity> bytes_{};
  std::size_t length_ = 0;
};

}  // namespace brantwood
