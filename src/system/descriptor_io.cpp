/*
 * Wraps POSIX descriptor calls. FileDescriptor owns one descriptor and closes it once, in its
 * destructor or through close_reporting_error. write_all and read_bounded loop over write and
 * read, retrying EINTR, until the text is out or a bound, the end of file or a line end stops
 * them.
 */
#include "system/descriptor_io.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

namespace brantwood {
namespace {
constexpr std::size_t read_chunk = 4096;
constexpr std::string_view line_ends = "\r\n";
}  // namespace

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

int FileDescriptor::close_reporting_error() {
  // Storing -1 here keeps the destructor from closing the descriptor a second time.
  const int result = ::close(std::exchange(fd_, -1));
  return result == 0 ? 0 : errno;
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::optional<std::string> read_bounded(int fd, std::size_t limit, ReadEnd end) {
  std::string text;
  std::array<char, read_chunk> buffer{};
  while (text.size() < limit) {
    // Example: with limit 4096 and 4000 bytes held, only 96 more are asked for, so the text never
    // passes the limit.
    const std::size_t wanted = std::min(buffer.size(), limit - text.size());
    const ssize_t got = ::read(fd, buffer.data(), wanted);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return std::nullopt;
    }
    if (got == 0) {
      break;
    }
    const std::string_view piece(buffer.data(), static_cast<std::size_t>(got));
    text.append(piece);
    if (end == ReadEnd::after_a_line_end &&
        piece.find_first_of(line_ends) != std::string_view::npos) {
      break;
    }
  }
  return text;
}

}  // namespace brantwood
