#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brantwood {

// An open file descriptor that is closed when it goes, however the operation using it ends.
class FileDescriptor {
 public:
  // Takes the descriptor as open() or mkstemp() returned it; a negative one is not valid.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&&) = delete;
  FileDescriptor& operator=(FileDescriptor&&) = delete;

  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }
  // Closes it now; 0, or the errno of a delayed write error that only the close reports.
  int close_reporting_error();

 private:
  int fd_;
};

// Writes all of the text to the file descriptor, going on after interruptions by signals.
// False when a write fails or writes nothing; errno then tells why.
bool write_all(int fd, std::string_view text);

// Where a bounded read may stop before its bound.
enum class ReadEnd {
  at_end_of_file,    // only the end of the file (or the bound) stops it
  after_a_line_end,  // so does the first carriage return or line feed read
};

// Reads from the file descriptor until its end or until `limit` bytes have been read (a
// file that never ends, such as /dev/zero, cannot exhaust memory), going on after
// interruptions by signals. With ReadEnd::after_a_line_end it also stops once a line end
// has been read; what follows the line end in the last piece read may be returned too.
// Nothing when a read fails; errno then tells why.
std::optional<std::string> read_bounded(int fd, std::size_t limit, ReadEnd end);

}  // namespace brantwood
