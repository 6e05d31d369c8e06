/*
 * Fills in a parameterised capability through terminfo once per parameter pair, then returns the
 * kept text.
 */
#include "terminal/filled_capability.h"

#include <utility>

#include "terminal/terminal_capabilities.h"

namespace brantwood {

FilledCapability::FilledCapability(std::string capability) : capability_(std::move(capability)) {}

const std::string& FilledCapability::with(int first, int second) const {
  // One 32-bit half per parameter: (3, 5) gives the key 3 << 32 | 5.
  const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 32U) |
                            static_cast<std::uint32_t>(second);
  if (const auto found = filled_.find(key); found != filled_.end()) {
    return found->second;
  }
  std::string text = with_parameters(capability_, first, second);
  // When the map is full, the returned reference stays valid only until the next uncached call.
  if (filled_.size() >= most_kept) {
    scratch_ = std::move(text);
    return scratch_;
  }
  return filled_.emplace(key, std::move(text)).first->second;
}

}  // namespace brantwood
