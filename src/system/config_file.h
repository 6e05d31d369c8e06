#pragma once

#include <filesystem>
#include <string>

namespace brantwood {

// The configuration file's name; it is kept in the current directory.
inline constexpr const char* config_file_name = "cap.cfg";

// Reads the first item of the file's first line: leading blanks skipped, ending at a comma
// or the end of the line (a quoted item ends at its closing quote). Throws ProgramError:
// 53 when the file is missing, 62 when it is empty, others as the failure maps.
std::string read_config_item(const std::filesystem::path& file);

// Replaces the file's content with the letter and a carriage return and line feed. The
// file is written beside itself and renamed over, so no crash or full disk can leave it
// empty or truncated. Throws ProgramError when the file cannot be written.
void write_config_letter(const std::filesystem::path& file, char letter);

}  // namespace brantwood
