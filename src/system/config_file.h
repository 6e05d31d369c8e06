#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace brantwood {

// The configuration file's name; it is kept in the current directory.
inline constexpr const char* config_file_name = "cap.cfg";

// At most this much of the file is read: its one line is a letter and a line end, and a
// file that never ends (a link to /dev/zero) must not exhaust memory.
inline constexpr std::size_t config_read_limit = 4096;

// Reads the first item of the file's first line: leading blanks skipped, ending at a comma
// or the end of the line (a quoted item ends at its closing quote). Reading stops at the
// first line end or after config_read_limit bytes. Throws ProgramError: 53 when the file
// is missing, 62 when it is empty, others as the failure maps; the error's detail names
// the file and its directory.
std::string read_config_item(const std::filesystem::path& file);

// Replaces the file's content with the letter and a carriage return and line feed, keeping
// what the user set up: a symbolic link is followed and its target written, an existing
// file keeps its mode and owner, and a file the user may not write is left untouched
// (error 70). The new content is written beside the file and renamed over it, so no crash
// or full disk can leave it empty or truncated; where that cannot keep the file as it is
// (a directory the user may not write, an owner the user cannot give, more than one hard
// link) the file is rewritten in place instead. Throws ProgramError whose detail names
// the file and its directory.
void write_config_letter(const std::filesystem::path& file, char letter);

}  // namespace brantwood
