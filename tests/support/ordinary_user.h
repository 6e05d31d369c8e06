#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace brantwood::testing {

// A user whose file modes count: "nobody" when the tests run as root (root's rights pass
// over every mode), the tests' own user otherwise.
struct OrdinaryUser {
  uid_t uid;
  gid_t gid;
};

// The ordinary user the file tests act as; nothing when the tests run as root and no
// "nobody" exists.
std::optional<OrdinaryUser> ordinary_user();

// Runs the action in a child process as the ordinary user and returns its result (0 to
// 254; 255 when it threw); nothing when there is no ordinary user.
std::optional<int> run_as_ordinary_user(const std::function<int()>& action);

// Gives the file or directory to the ordinary user (when the tests run as root).
void give_to_ordinary_user(const std::filesystem::path& path);

}  // namespace brantwood::testing
