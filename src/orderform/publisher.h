#pragma once

#include <array>
#include <string_view>

namespace brantwood {

// Who publishes the handicapper and where orders go, as the order sheet prints it.
struct Publisher {
  std::string_view name;
  std::string_view street;
  std::string_view post_office_box;
  std::string_view town;  // town, state and postal code
  std::string_view telephone;
};

inline constexpr Publisher publisher{"Brantwood Software", "1 Paddock Lane", "P.O. Box 555",
                                     "Brantwood Downs, KY 40999", "(555) 555-0142"};

// The three products the order form offers, in the order of its product fields; the
// pictures of the form list the same names.
inline constexpr std::array<std::string_view, 3> product_names = {
    "The Brantwood Handicapper, enhanced edition", "Brantwood Harness Handicapper",
    "Brantwood Greyhound Handicapper"};

}  // namespace brantwood
