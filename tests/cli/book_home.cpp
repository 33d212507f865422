// Every test of quillet-cli gets a seed book of its own: XDG_STATE_HOME points at
// a fresh folder from the start of each test to its end, for the runs in this
// process and the processes it starts alike. No test reads or writes the real
// book of whoever runs the suite, and none sees what another test left.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class FreshSeedBookFolder final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        char folder[] = "/tmp/quillet-cli-state-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            // Better no test at all than one on the real book.
            std::fprintf(stderr, "cannot make a folder for the test's seed book\n");
            std::abort();
        }
        m_folder = folder;
        ::setenv("XDG_STATE_HOME", folder, 1);
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override
    {
        std::error_code ignored;
        if (!m_folder.empty()) {
            std::filesystem::remove_all(m_folder, ignored);
        }
        m_folder.clear();
    }

private:
    std::string m_folder;
};

const bool kRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSeedBookFolder);
    return true;
}();

}  // namespace
