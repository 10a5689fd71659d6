/*
 * Runs test checks in forked child processes as other users, and reports a path's own status and
 * permission bits. inChild forks, lets the child switch user, and reads the check's failure text
 * back through a pipe until the child exits. asOrdinaryUser and asUser supply the switching step
 * that gives up root.
 */
#include "other_users.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick::test {

struct stat statusOf(const std::string& name) {
    struct stat info {};
    ::lstat(name.c_str(), &info);
    return info;
}

// Keeps permission, set-id and sticky bits and drops the type bits, so a regular file at 0100644
// gives 0644.
mode_t permissionsOf(const std::string& name) { return statusOf(name).st_mode & 07777; }

std::optional<std::string> inChild(const std::function<bool()>& become, const std::function<std::string()>& check) {
    // Exit code that tells the parent the switch failed, which becomes nullopt instead of a
    // failure.
    constexpr int noUser = 77;
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(60);
        if (!become()) ::_exit(noUser);
        const std::string failed = check();
        const bool sent = ::write(channel[1], failed.data(), failed.size()) == ssize_t(failed.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string failed;
    char buffer[4096];
    // Reads until end of file, which needs the parent's write end closed first.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) failed.append(buffer, std::size_t(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == noUser) return std::nullopt;
    // Covers a killed child too, such as one stopped by the sixty-second alarm.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child ended with status " + std::to_string(status);
    return failed;
}

std::optional<std::string> asOrdinaryUser(const std::function<std::string()>& check, mode_t directoryBits) {
    return inChild(
        [directoryBits] {
            // The directory's bits are set while still root; a caller who is not root skips the
            // switch.
            if (::geteuid() == 0 &&
                (::chmod(".", directoryBits) != 0 || ::setgroups(0, nullptr) != 0 ||
                 ::setresgid(nogroup, nogroup, nogroup) != 0 || ::setresuid(nobody, nobody, nobody) != 0))
                return false;
            // A user namespace may leave the ids of root in force.
            return ::geteuid() != 0 && ::access("/", W_OK) != 0;
        },
        check);
}

std::optional<std::string> asUser(uid_t user, const std::function<std::string()>& check) {
    return inChild(
        [user] {
            ::umask(002);
            // Fails unless started as root.
            return ::geteuid() == 0 && ::setgroups(0, nullptr) == 0 &&
                   ::setresgid(nogroup, nogroup, nogroup) == 0 && ::setresuid(user, user, user) == 0 &&
                   ::access("/", W_OK) != 0;
        },
        check);
}

}  // namespace tarnwick::test
