#pragma once
// File permissions do not bind root, and the tests often run as root. A
// check of how the program meets a permission it lacks runs here in a
// child process that is an ordinary user: root drops to nobody (65534),
// anyone else stays who they are.

#include <QtTest>

#include <dirent.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>

namespace unprivileged {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDrop = 77;  // exit code: this machine does not let root become another user

// Hands `folder` and the entries in it to nobody, then becomes nobody for
// good. False when any step is refused.
inline bool BecomeNobody(const std::string &folder)
{
    if (::lchown(folder.c_str(), kNobody, kNobody) != 0)
        return false;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && ::lchown((folder + "/" + name).c_str(), kNobody, kNobody) != 0) {
                ::closedir(dir);
                return false;
            }
        }
        ::closedir(dir);
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
           ::setuid(0) != 0;  // and cannot come back
}

}  // namespace unprivileged

// Runs `checks` (QCOMPARE and the like) in a child process without root's
// rights, with `folder` (a test's own data folder) and its files its own.
// A check failing there fails the calling test; its message is the child's.
inline void RunAsUnprivilegedUser(const std::string &folder, const std::function<void()> &checks)
{
    std::fflush(stdout);  // nothing buffered is written twice
    std::fflush(stderr);
    const pid_t child = ::fork();
    QVERIFY2(child >= 0, "fork failed");
    if (child == 0) {
        if (::geteuid() == 0 && !unprivileged::BecomeNobody(folder))
            ::_exit(unprivileged::kCannotDrop);
        checks();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(QTest::currentTestFailed() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        QVERIFY2(errno == EINTR, "waitpid failed");
    if (WIFEXITED(status) && WEXITSTATUS(status) == unprivileged::kCannotDrop)
        QSKIP("root here cannot become an ordinary user (uid 65534)");
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the checks made as an ordinary user failed (see above)");
}
