#pragma once

#include <stdexcept>
#include <string>

namespace brantwood {

// Error codes of the standard error report that file and device failures map onto.
namespace error_code {
inline constexpr int illegal_function_call = 5;  // e.g. a cursor placed off the screen
inline constexpr int internal_error = 51;
inline constexpr int device_timeout = 24;
inline constexpr int device_fault = 25;
inline constexpr int out_of_paper = 27;
inline constexpr int file_not_found = 53;
inline constexpr int device_io_error = 57;
inline constexpr int disk_full = 61;
inline constexpr int input_past_end = 62;
inline constexpr int unprintable = 66;
inline constexpr int permission_denied = 70;
inline constexpr int disk_not_ready = 71;
inline constexpr int disk_media_error = 72;
inline constexpr int feature_unavailable = 73;
inline constexpr int rename_across_disks = 74;
inline constexpr int path_file_access_error = 75;
inline constexpr int path_not_found = 76;
}  // namespace error_code

// A file or device failure (or an internal fault) that ends the program through the
// error handler. It carries the error code of the standard error report.
class ProgramError : public std::runtime_error {
 public:
  ProgramError(int code, const std::string& detail) : std::runtime_error(detail), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// The standard report's message for an error code ("File not found" for 53); codes
// without a message of their own give "Unprintable error".
std::string standard_error_message(int code);

// Maps an errno value of a failed file operation onto the report's error codes.
int error_code_for_errno(int error_number);

}  // namespace brantwood
