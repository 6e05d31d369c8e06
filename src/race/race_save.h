#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace brantwood {

// The name a saved race gets from the local time it is saved at:
// race-YYYYMMDD-HHMMSS.csv.
std::string race_file_name(const std::tm& local_time);

// The name with a number before its extension: "race-1.csv" for 2 gives "race-1-2.csv".
std::string numbered_file_name(std::string_view name, int number);

// Writes the content as a new file of the directory under the name, or, when a file of
// that name exists, under the name numbered 2, 3 and so on: an existing file is never
// replaced. The content goes to a temporary file first, which then takes the name, so
// no one sees the file half written. Returns the name given. Throws ProgramError with
// the file error's code.
std::string save_new_file(const std::filesystem::path& directory, std::string_view name,
                          std::string_view content);

}  // namespace brantwood
