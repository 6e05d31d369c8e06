/*
 * Picks a user for whom file modes apply and runs code as that user in a forked child. The child's
 * exit status carries the result back to the parent.
 */
#include "support/ordinary_user.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace brantwood::testing {
namespace {
constexpr int threw_status = 255;
}

std::optional<OrdinaryUser> ordinary_user() {
  if (::geteuid() != 0) {
    return OrdinaryUser{::geteuid(), ::getegid()};
  }
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) {
    return std::nullopt;
  }
  return OrdinaryUser{nobody->pw_uid, nobody->pw_gid};
}

std::optional<int> run_as_ordinary_user(const std::function<int()>& action) {
  const auto user = ordinary_user();
  if (!user) {
    return std::nullopt;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    throw std::runtime_error("cannot fork");
  }
  if (child == 0) {
    // Starting at 255 makes a failed switch of user report the same as a throw.
    int result = threw_status;
    if (::geteuid() != 0 ||
        (::setgroups(0, nullptr) == 0 && ::setgid(user->gid) == 0 && ::setuid(user->uid) == 0)) {
      try {
        result = action();
      } catch (...) {
        result = threw_status;
      }
    }
    ::_exit(result);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal also counts as 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : threw_status;
}

void give_to_ordinary_user(const std::filesystem::path& path) {
  const auto user = ordinary_user();
  // lchown changes a symbolic link itself, not its target.
  if (user && ::geteuid() == 0 && ::lchown(path.c_str(), user->uid, user->gid) != 0) {
    throw std::runtime_error("cannot give " + path.string() + " to the ordinary user");
  }
}

}  // namespace brantwood::testing
