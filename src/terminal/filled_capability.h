#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace brantwood {

// A parameterised capability (a cursor address, a counted move, a repeat) that keeps the
// texts it has been filled in to: the same few moves come back at every key, and filling
// one in through terminfo costs more than the rest of the key's drawing.
class FilledCapability {
 public:
  explicit FilledCapability(std::string capability);

  bool empty() const { return capability_.empty(); }

  // The capability filled in with its parameters; empty when the terminal lacks it.
  const std::string& with(int first, int second = 0) const;

 private:
  // Enough for every address of a large terminal; past it texts are filled in afresh.
  static constexpr std::size_t most_kept = 4096;

  std::string capability_;
  mutable std::unordered_map<std::uint64_t, std::string> filled_;
  mutable std::string scratch_;
};

}  // namespace brantwood
