#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace tarnwick::test {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;
// A second ordinary user, unused on the machine, who shares nogroup with nobody.
constexpr uid_t otherUser = 65533;

// The status of `name` itself, links not followed; zeros when there is none.
struct stat statusOf(const std::string& name);
mode_t permissionsOf(const std::string& name);

// Runs `check` in a child process after `become` made it someone else; what
// failed, empty when everything held. Nothing when `become` could not. A
// child that has not ended after a minute is ended: a check that blocks fails
// instead of stopping the tests.
std::optional<std::string> inChild(const std::function<bool()>& become, const std::function<std::string()>& check);

// Runs `check` in a child process as a user other than root: the one running
// the tests, or nobody when that is root, in a directory with `directoryBits`
// that the user may write. Nothing when no such user can be had.
std::optional<std::string> asOrdinaryUser(const std::function<std::string()>& check, mode_t directoryBits = 0777);

// Runs `check` in a child process as `user` in the group nogroup, with umask
// 002 so that the two users may share files: only root can become another
// user. Nothing when that cannot be had.
std::optional<std::string> asUser(uid_t user, const std::function<std::string()>& check);

}  // namespace tarnwick::test
