/*
 * Turns error codes into the standard report's messages, and errno values of failed file
 * operations into those codes.
 */
#include "screen/program_error.h"

#include <cerrno>
#include <map>

namespace brantwood {

std::string standard_error_message(int code) {
  // Built once, on the first call. error_code::unprintable has no entry, so code 66 also gets the
  // fallback text.
  static const std::map<int, std::string> messages = {
      {error_code::illegal_function_call, "Illegal function call"},
      {error_code::internal_error, "Internal error"},
      {error_code::device_timeout, "Device timeout"},
      {error_code::device_fault, "Device fault"},
      {error_code::out_of_paper, "Out of paper"},
      {error_code::file_not_found, "File not found"},
      {error_code::device_io_error, "Device I/O error"},
      {error_code::disk_full, "Disk full"},
      {error_code::input_past_end, "Input past end of file"},
      {error_code::permission_denied, "Permission denied"},
      {error_code::disk_not_ready, "Disk not ready"},
      {error_code::disk_media_error, "Disk-media error"},
      {error_code::feature_unavailable, "Feature unavailable"},
      {error_code::rename_across_disks, "Rename across disks"},
      {error_code::path_file_access_error, "Path/File access error"},
      {error_code::path_not_found, "Path not found"},
  };
  const auto found = messages.find(code);
  // Any code missing from the table, including 0 or a negative number, gives "Unprintable error".
  return found == messages.end() ? "Unprintable error" : found->second;
}

int error_code_for_errno(int error_number) {
  // Several errno values share one code: EACCES, EPERM and EROFS become permission denied, and
  // ENOSPC and EDQUOT become disk full. Every other value, 0 included, becomes path/file access
  // error (75).
  switch (error_number) {
    case ENOENT:
      return error_code::file_not_found;
    case ENOTDIR:
      return error_code::path_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
      return error_code::permission_denied;
    case ENOSPC:
    case EDQUOT:
      return error_code::disk_full;
    case EXDEV:
      return error_code::rename_across_disks;
    case EIO:
      return error_code::disk_media_error;
    default:
      return error_code::path_file_access_error;
  }
}

}  // namespace brantwood
