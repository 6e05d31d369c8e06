#pragma once

#include <filesystem>
#include <string>

namespace brantwood {

// Names a file for a report read after the program has ended, when the current directory
// may be forgotten: its name and the absolute directory holding it, as
// "cap.cfg in /home/ann/races".
std::string file_and_directory(const std::filesystem::path& file);

// The description of a failed file operation for a report: the file and its directory,
// what could not be done and the system's reason, as
// "cap.cfg in /home/ann/races cannot be written (Permission denied)".
std::string file_failure(const std::filesystem::path& file, const std::string& what,
                         int error_number);

}  // namespace brantwood
