/*
 * Loads every embedded picture file into one sorted map keyed by lower-case name. A file that
 * fails to parse, or a name already taken by an earlier file, becomes an error line, and loading
 * continues. Lookups normalise names the same way through picture_key.
 */
#include "driver/picture_library.h"

#include <algorithm>
#include <cctype>

#include "driver/picture_file.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

// Names in the classic catalogue carry the ending of the driver's old picture files.
constexpr std::string_view picture_file_ending = ".scr";

}  // namespace

std::string picture_key(std::string_view name) {
  std::string key = lower_case(name);
  // The ending is cut after lowering, so "TITLE.SCR", "Title.scr" and "title" all give the key
  // "title".
  if (key.ends_with(picture_file_ending)) {
    key.resize(key.size() - picture_file_ending.size());
  }
  return key;
}

PictureLibrary PictureLibrary::load(const std::vector<EmbeddedPicture>& files) {
  PictureLibrary library;
  for (const EmbeddedPicture& file : files) {
    PictureFileContent content = parse_picture_file(file.text);
    if (!content.ok()) {
      library.errors_.push_back(std::string(file.name) + ": " + content.error);
      continue;
    }
    for (NamedPicture& named : content.pictures) {
      // On a clash, emplace keeps the earlier file's picture; the later one is dropped and
      // reported.
      const bool added = library.pictures_.emplace(named.name, named.picture).second;
      if (!added) {
        library.errors_.push_back(std::string(file.name) + ": the name " + named.name +
                                  " belongs to another file as well");
      }
    }
  }
  return library;
}

const Picture* PictureLibrary::find(std::string_view name) const {
  const auto entry = pictures_.find(picture_key(name));
  return entry == pictures_.end() ? nullptr : &entry->second;
}

std::vector<std::string> PictureLibrary::names() const {
  std::vector<std::string> names;
  // The map is ordered by key, so the names come out sorted.
  for (const auto& [name, picture] : pictures_) {
    names.push_back(name);
  }
  return names;
}

}  // namespace brantwood
