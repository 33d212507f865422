// A stand-in for ssh as the helper's parent: it carries one OpenSSH release
// string in its bytes, as ssh does, and runs the program it is given as its
// child, as ssh runs SSH_ASKPASS. The tests copy it, hand it to root (or not)
// and see what the helper makes of its "(user@host) ".
//
// usage: ssh_parent_test PROGRAM [ARG...]   (exit status: the child's)

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

const char kRelease[] = QUILLET_TEST_RELEASE;

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARG...] (%s)\n", argv[0], kRelease);
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) {
        return 2;
    }
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    return waited == child && WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
