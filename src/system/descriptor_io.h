#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brantwood {

// Writes all of the text to the file descriptor, going on after interruptions by signals.
// False when a write fails or writes nothing; errno then tells why.
bool write_all(int fd, std::string_view text);

// Reads the file descriptor to its end, going on after interruptions by signals. Nothing
// when a read fails; errno then tells why.
std::optional<std::string> read_all(int fd);

}  // namespace brantwood
