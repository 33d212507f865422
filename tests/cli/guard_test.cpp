// quillet-cli as other processes see it while it waits for the pass phrase: no
// core file can be written, and it is not dumpable.

#include "tests/core/guarded_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

TEST(CliGuardTest, WaitsForThePassPhraseWithoutCoreFilesAndNotDumpable)
{
    int input[2];
    int started[2];
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
    const quillet_test::ReachableProgram reachable(QUILLET_CLI_PATH);
    ASSERT_FALSE(reachable.Path().empty()) << "cannot copy quillet-cli where another user can run it";
    std::string program = reachable.Path();
    std::string count = "99";
    std::string seed = "TeSt";
    char* argv[] = {program.data(), count.data(), seed.data(), nullptr};

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child alone runs here, so nothing else is reading the environment.
        setenv("LSAN_OPTIONS", quillet_test::kChildLeakOptions, 1);
        const int null = open("/dev/null", O_WRONLY);
        if (!quillet_test::BecomeUnprivileged() || dup2(input[0], STDIN_FILENO) < 0 || null < 0
            || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0) {
            _exit(125);
        }
        execv(argv[0], argv);
        _exit(126);
    }
    close(input[0]);
    close(started[1]);
    // The other end closes with the exec: from then on the program is quillet-cli.
    char byte = 0;
    while (read(started[0], &byte, 1) > 0) {}
    close(started[0]);

    const quillet_test::GuardSeen seen = quillet_test::AwaitGuard(pid);
    close(input[1]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);

    EXPECT_TRUE(seen.running) << "status " << status;
    EXPECT_EQ(seen.coreLimits, "0 0");
    EXPECT_FALSE(seen.dumpable);
    // The input ended before a pass phrase: the usual error, nothing worse.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "status " << status;
}

}  // namespace
