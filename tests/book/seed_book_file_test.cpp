// The desktop's seed book on disk: where it lives, its modes, damage, refusal
// of places that are not the user's own, and writers at once.

#include "tests/core/core_test_util.h"

#include "core/otp.h"
#include "book/seed_book.h"
#include "book/seed_book_file.h"
#include "book/seed_book_transfer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <csignal>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::int32_t kMd5 = 1;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text, mode_t mode = 0600)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

SeedBookAnswer Answer(const std::string& seed, std::int32_t count, std::uint16_t check,
                      SeedBookAnswerKind kind = SeedBookAnswerKind::Plain)
{
    return {{kMd5, seed, count, check}, kind, "", 1765600000, true};
}

class SeedBookFile : public testing::Test {
protected:
    void SetUp() override
    {
        char root[] = "/tmp/quillet-book-XXXXXX";
        ASSERT_NE(::mkdtemp(root), nullptr);
        m_root = root;
        // A folder two levels down that does not exist yet, as ~/.local/state/quillet may not.
        m_folder = m_root + "/state/quillet";
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    [[nodiscard]] std::string Book() const { return SeedBookPath(m_folder); }

    /** A book with one entry, written as the front ends write it. */
    SeedBookSalt MakeBook()
    {
        const SeedBookLoad load = LoadSeedBookFile(m_folder);
        EXPECT_EQ(load.warning, "");
        EXPECT_EQ(RecordSeedBookFile(m_folder, Answer("ke1234", 99, 0x1234), load.book.salt), "");
        return load.book.salt;
    }

    std::string m_root;
    std::string m_folder;
};

TEST_F(SeedBookFile, FollowsXdgStateHome)
{
    const char* saved = std::getenv("XDG_STATE_HOME");
    const std::string before = saved != nullptr ? saved : "";
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome != nullptr ? savedHome : "";
    ::setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    EXPECT_EQ(DefaultSeedBookFolder(), "/somewhere/state/quillet");
    // A relative one is ignored, as the base directory rules say.
    ::setenv("XDG_STATE_HOME", "relative", 1);
    ::setenv("HOME", "/home/alice", 1);
    EXPECT_EQ(DefaultSeedBookFolder(), "/home/alice/.local/state/quillet");
    if (saved != nullptr)
        ::setenv("XDG_STATE_HOME", before.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
    if (savedHome != nullptr)
        ::setenv("HOME", home.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST_F(SeedBookFile, RecordsIntoAPrivateFolder)
{
    const SeedBookLoad empty = LoadSeedBookFile(m_folder);
    EXPECT_EQ(empty.warning, "");
    EXPECT_TRUE(empty.book.entries.empty());
    // Loading writes nothing: the book is written only after an answer.
    EXPECT_NE(::access(m_folder.c_str(), F_OK), 0);

    ASSERT_EQ(RecordSeedBookFile(m_folder, Answer("ke1234", 99, 0x1234), empty.book.salt), "");
    EXPECT_EQ(ModeOf(m_folder), 0700u);
    EXPECT_EQ(ModeOf(Book()), 0600u);
    EXPECT_NE(::access((m_folder + "/seed-book.new").c_str(), F_OK), 0);

    ASSERT_EQ(RecordSeedBookFile(m_folder, Answer("ke1234", 98, 0x1234), empty.book.salt), "");
    const SeedBookLoad load = LoadSeedBookFile(m_folder);
    EXPECT_EQ(load.warning, "");
    EXPECT_EQ(load.book.salt, empty.book.salt);
    ASSERT_EQ(load.book.entries.size(), 1u);
    EXPECT_EQ(load.book.entries[0].last, 98);
    EXPECT_TRUE(load.book.entries[0].confirmed);
}

TEST_F(SeedBookFile, ForgettingKeepsTheSalt)
{
    const SeedBookSalt salt = MakeBook();
    ASSERT_EQ(ForgetSeedBookFile(m_folder), "");
    const SeedBookLoad load = LoadSeedBookFile(m_folder);
    EXPECT_EQ(load.warning, "");
    EXPECT_TRUE(load.book.entries.empty());
    EXPECT_EQ(load.book.salt, salt);
}

TEST_F(SeedBookFile, AnAnswerCheckedWithAnotherSaltIsRecordedWithoutItsCheck)
{
    // Two first runs at once: each made its own salt; the second to write finds the first's.
    SeedBookSalt salt = MakeBook();
    salt[0] ^= 1;
    EXPECT_EQ(RecordSeedBookFile(m_folder, Answer("other", 99, 0x5678), salt), "");
    EXPECT_EQ(RecordSeedBookFile(m_folder, Answer("ke1234", 98, 0x5678), salt), "");
    SeedBookLoad load = LoadSeedBookFile(m_folder);
    ASSERT_EQ(load.book.entries.size(), 2u);
    const SeedBookEntry* other = load.book.Find(kMd5, "other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->last, 99);
    EXPECT_FALSE(other->hasCheck);
    // An entry the first writer made keeps its own check, unconfirmed: 0x5678 proves nothing.
    const SeedBookEntry* first = load.book.Find(kMd5, "ke1234");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->last, 98);
    EXPECT_TRUE(first->hasCheck);
    EXPECT_EQ(first->check, 0x1234);
    EXPECT_FALSE(first->confirmed);

    // The next answer on the entry without a check brings one, with the book's salt.
    EXPECT_FALSE(JudgeSeedBook(other, {kMd5, "other", 98, 0x9abc}).Asks());
    EXPECT_EQ(RecordSeedBookFile(m_folder, Answer("other", 98, 0x9abc), load.book.salt), "");
    load = LoadSeedBookFile(m_folder);
    other = load.book.Find(kMd5, "other");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->hasCheck);
    EXPECT_EQ(other->check, 0x9abc);
    EXPECT_FALSE(other->confirmed);
}

TEST_F(SeedBookFile, ADamagedBookWarnsOnceAndKeepsItsGoodEntries)
{
    const SeedBookSalt salt = MakeBook();
    std::string text = ReadFile(Book());
    text += "\x01\x02 binary \xff\n";
    text += "otp-md5 second 50 1 1234 - - 0\n";
    text += "otp-md5 cut 5";
    WriteFile(Book(), text);

    const SeedBookLoad load = LoadSeedBookFile(m_folder);
    EXPECT_EQ(load.warning, "The seed book " + Book() + " was damaged; 2 lines of it were dropped.");
    EXPECT_EQ(load.book.entries.size(), 2u);
    // The next writer repairs it without a second warning.
    EXPECT_EQ(RecordSeedBookFile(m_folder, Answer("third", 50, 0x1234), salt), "");
    const SeedBookLoad repaired = LoadSeedBookFile(m_folder);
    EXPECT_EQ(repaired.warning, "");
    EXPECT_EQ(repaired.book.entries.size(), 3u);
}

TEST_F(SeedBookFile, APlaceNotTheUsersOwnIsNotUsed)
{
    struct Case {
        const char* name;
        std::string path;  // made unsafe
        mode_t mode;       // 0: given to another user instead
    };
    const std::string book = Book();
    const Case cases[] = {
        {"folder writable by the group", m_folder, 0770}, {"folder writable by all", m_folder, 0703},
        {"book writable by the group", book, 0620},       {"book writable by all", book, 0606},
        {"folder of another user", m_folder, 0},          {"book of another user", book, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SeedBookSalt salt = MakeBook();
        if (c.mode == 0) {
            if (::geteuid() != 0) {
                GTEST_LOG_(INFO) << "not root: cannot give a file to another user, so \"" << c.name << "\" is left out";
                continue;
            }
            ASSERT_EQ(::chown(c.path.c_str(), 65534, 65534), 0);
        } else {
            ASSERT_EQ(::chmod(c.path.c_str(), c.mode), 0);
        }
        const std::string before = ReadFile(book);
        const std::string unsafe =
            "The seed book " + book + " is not used: it or its folder is not owned by you or is writable by others.";
        const SeedBookLoad load = LoadSeedBookFile(m_folder);
        EXPECT_EQ(load.warning, unsafe);
        EXPECT_TRUE(load.book.entries.empty());
        EXPECT_EQ(RecordSeedBookFile(m_folder, Answer("ke1234", 10, 0x1234), salt), unsafe);
        EXPECT_EQ(ForgetSeedBookFile(m_folder), unsafe);
        EXPECT_EQ(ReadFile(book), before);
        std::filesystem::remove_all(m_root + "/state");
    }
}

TEST_F(SeedBookFile, ALinkInPlaceOfTheBookIsNotFollowed)
{
    MakeBook();
    const std::string elsewhere = m_root + "/elsewhere";
    WriteFile(elsewhere, ReadFile(Book()));
    ASSERT_EQ(::unlink(Book().c_str()), 0);
    ASSERT_EQ(::symlink(elsewhere.c_str(), Book().c_str()), 0);
    const SeedBookLoad load = LoadSeedBookFile(m_folder);
    EXPECT_NE(load.warning.find("cannot be read"), std::string::npos) << load.warning;
    EXPECT_TRUE(load.book.entries.empty());
}

TEST_F(SeedBookFile, ALinkInPlaceOfTheFolderIsNotFollowed)
{
    // A link where $XDG_STATE_HOME/quillet should be could lead the book anywhere,
    // into a folder another user can swap under it among others.
    MakeBook();
    const std::string elsewhere = m_root + "/elsewhere";
    ASSERT_EQ(::rename(m_folder.c_str(), elsewhere.c_str()), 0);
    ASSERT_EQ(::symlink(elsewhere.c_str(), m_folder.c_str()), 0);
    const std::string before = ReadFile(elsewhere + "/seed-book");
    const SeedBookLoad load = LoadSeedBookFile(m_folder);
    EXPECT_NE(load.warning.find("cannot be read"), std::string::npos) << load.warning;
    EXPECT_TRUE(load.book.entries.empty());
    const std::string warning = RecordSeedBookFile(m_folder, Answer("ke1234", 98, 0x1234), load.book.salt);
    EXPECT_NE(warning.find("cannot be written"), std::string::npos) << warning;
    EXPECT_NE(ForgetSeedBookFile(m_folder), "");
    EXPECT_EQ(ReadFile(elsewhere + "/seed-book"), before);
}

TEST_F(SeedBookFile, AnOverLongBookKeepsItsNewestEntries)
{
    // Merging appends, so the newest lowest counts are the last lines. A book is
    // never this long unless something else wrote it; it still must not lose those.
    const SeedBookSalt salt = MakeBook();
    const std::size_t limit = std::size_t(4) << 20;
    std::string text = ReadFile(Book());
    for (int i = 0; text.size() < limit - 4096; ++i)
        text += "otp-md5 old" + std::to_string(i) + " 90 " + std::to_string(1000 + i) + " 1234 - - 0\n";
    const std::string newest = "otp-md5 newest 5 1765700000 1234 c - 0\n";
    // Padded so that the book is exactly at the limit; one byte more is over it.
    std::string padded = "otp-md5 padded 7 1765699999 1234 - ";
    padded += std::string(limit - text.size() - newest.size() - padded.size() - 3, 'h') + " 0\n";
    text += padded + newest;
    ASSERT_EQ(text.size(), limit);

    WriteFile(Book(), text);
    SeedBookLoad load = LoadSeedBookFile(m_folder);
    EXPECT_EQ(load.warning, "");
    EXPECT_NE(load.book.Find(kMd5, "ke1234"), nullptr);

    text.insert(text.size() - newest.size() - 3, "h");
    WriteFile(Book(), text);
    load = LoadSeedBookFile(m_folder);
    EXPECT_EQ(load.warning, "The seed book " + Book() + " was damaged; 1 lines of it were dropped.");
    EXPECT_EQ(load.book.salt, salt);
    // The oldest line went; the newest is there, its check and confirmation with it.
    EXPECT_EQ(load.book.Find(kMd5, "ke1234"), nullptr);
    const SeedBookEntry* kept = load.book.Find(kMd5, "newest");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->last, 5);
    EXPECT_TRUE(kept->confirmed);
    EXPECT_NE(load.book.Find(kMd5, "padded"), nullptr);

    // The next writer keeps the newest thousand, and the book reads whole again.
    EXPECT_EQ(RecordSeedBookFile(m_folder, Answer("newest", 4, 0x1234), salt), "");
    load = LoadSeedBookFile(m_folder);
    EXPECT_EQ(load.warning, "");
    EXPECT_EQ(load.book.entries.size(), kSeedBookMaxEntries);
    ASSERT_NE(load.book.Find(kMd5, "newest"), nullptr);
    EXPECT_EQ(load.book.Find(kMd5, "newest")->last, 4);
}

TEST_F(SeedBookFile, AReaderNeverSeesAHalfWrittenBook)
{
    // A writer is stopped just as it is about to put its new book in place: by
    // then every byte of it is written, and a reader must still find the old
    // book, whole, where it was.
    const SeedBookSalt salt = MakeBook();
    const std::string before = ReadFile(Book());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(3);
        ::raise(SIGSTOP);
        const bool recorded = RecordSeedBookFile(m_folder, Answer("second", 50, 0x1234), salt).empty();
        // No exit handlers: the sanitizers' leak check cannot run in a traced child.
        ::_exit(recorded ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "this machine does not let a process be traced";
    ASSERT_TRUE(WIFSTOPPED(status));
    ASSERT_EQ(::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL), 0);
    bool atRename = false;
    int deliver = 0;
    while (!atRename) {
        ASSERT_EQ(::ptrace(PTRACE_SYSCALL, child, nullptr, deliver), 0);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the writer ended without putting a new book in place";
        deliver = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            deliver = WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        ASSERT_GT(::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info), 0);
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY)
            continue;
        for (const long rename : {long(SYS_renameat2),
#ifdef SYS_renameat
                                  long(SYS_renameat),
#endif
#ifdef SYS_rename
                                  long(SYS_rename),
#endif
             }) {
            atRename = atRename || long(info.entry.nr) == rename;
        }
    }
    EXPECT_NE(ReadFile(m_folder + "/seed-book.new").find("second"), std::string::npos);
    EXPECT_EQ(ReadFile(Book()), before);
    const SeedBookLoad load = LoadSeedBookFile(m_folder);
    EXPECT_EQ(load.warning, "");
    EXPECT_EQ(load.book.entries.size(), 1u);

    ASSERT_EQ(::ptrace(PTRACE_DETACH, child, nullptr, 0), 0);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(LoadSeedBookFile(m_folder).book.Find(kMd5, "second"), nullptr);
}

TEST_F(SeedBookFile, ABookThatCannotBeKeptCostsOnlyAWarning)
{
    // The folder is a file.
    ASSERT_EQ(::mkdir((m_root + "/state").c_str(), 0700), 0);
    WriteFile(m_folder, "not a folder");
    SeedBookLoad load = LoadSeedBookFile(m_folder);
    EXPECT_EQ(load.warning,
              "The seed book " + Book() + " cannot be read (Not a directory); this answer is not checked.");
    EXPECT_TRUE(load.book.entries.empty());
    EXPECT_EQ(RecordSeedBookFile(m_folder, Answer("ke1234", 99, 1), load.book.salt),
              "The seed book " + Book() + " cannot be written (Not a directory); this answer is not recorded.");
    ASSERT_EQ(::unlink(m_folder.c_str()), 0);

    // The temporary file cannot be made (even root cannot unlink a folder in its place).
    const SeedBookSalt salt = MakeBook();
    ASSERT_EQ(::mkdir((m_folder + "/seed-book.new").c_str(), 0700), 0);
    const std::string warning = RecordSeedBookFile(m_folder, Answer("ke1234", 98, 0x1234), salt);
    EXPECT_NE(warning.find("cannot be written"), std::string::npos) << warning;
    load = LoadSeedBookFile(m_folder);
    ASSERT_EQ(load.book.entries.size(), 1u);
    EXPECT_EQ(load.book.entries[0].last, 99);

    // A later version's book is neither used nor written over.
    ASSERT_EQ(::rmdir((m_folder + "/seed-book.new").c_str()), 0);
    WriteFile(Book(), "quillet-seed-book 3\nfuture\n");
    load = LoadSeedBookFile(m_folder);
    EXPECT_NE(load.warning.find("newer Quillet"), std::string::npos) << load.warning;
    EXPECT_NE(RecordSeedBookFile(m_folder, Answer("ke1234", 98, 0x1234), salt), "");
    EXPECT_EQ(ReadFile(Book()), "quillet-seed-book 3\nfuture\n");
}

TEST_F(SeedBookFile, SixteenWritersAtOnceAllLand)
{
    // Once on a book that is there, once from none at all: then every writer
    // loads an empty book with a salt of its own, and only the first one's stays.
    for (const bool fromNothing : {false, true}) {
        SCOPED_TRACE(fromNothing ? "from no book" : "on a book");
        std::filesystem::remove_all(m_root + "/state");
        const std::size_t before = fromNothing ? 0 : 1;
        if (!fromNothing)
            MakeBook();
        constexpr int kWriters = 16;
        // Each child loads as a front end does before its answer and says so on
        // `ready`; then all wait on `start`, so they write as nearly at once as
        // they can, and none has seen another's book.
        int start[2];
        int ready[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(ready), 0);
        pid_t children[kWriters];
        for (int i = 0; i < kWriters; ++i) {
            children[i] = ::fork();
            ASSERT_GE(children[i], 0);
            if (children[i] == 0) {
                ::close(start[1]);
                ::close(ready[0]);
                const SeedBookLoad load = LoadSeedBookFile(m_folder);
                char go = 'r';
                if (!load.warning.empty() || ::write(ready[1], &go, 1) != 1 || ::read(start[0], &go, 1) != 0)
                    ::_exit(3);
                const std::string warning =
                    RecordSeedBookFile(m_folder, Answer("writer" + std::to_string(i), 90 - i, 0x1234), load.book.salt);
                ::_exit(warning.empty() ? 0 : 1);
            }
        }
        ::close(ready[1]);
        char loaded[kWriters];
        std::size_t got = 0;
        while (got < sizeof loaded) {
            const ssize_t n = ::read(ready[0], loaded + got, sizeof loaded - got);
            if (n <= 0)
                break;
            got += std::size_t(n);
        }
        EXPECT_EQ(got, sizeof loaded);
        ::close(ready[0]);
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        const SeedBookLoad load = LoadSeedBookFile(m_folder);
        EXPECT_EQ(load.warning, "");
        ASSERT_EQ(load.book.entries.size(), std::size_t(kWriters) + before);
        std::size_t checked = 0;
        for (int i = 0; i < kWriters; ++i) {
            const SeedBookEntry* entry = load.book.Find(kMd5, "writer" + std::to_string(i));
            ASSERT_NE(entry, nullptr) << i;
            EXPECT_EQ(entry->last, 90 - i);
            checked += entry->hasCheck ? 1 : 0;
        }
        // From nothing, the first writer's salt is the book's: its check alone means anything.
        EXPECT_EQ(checked, fromNothing ? 1u : std::size_t(kWriters));
    }
}

TEST_F(SeedBookFile, HoldsNoPassPhraseAndNoAnswer)
{
    // A whole calculation as a front end runs it: load, check, answer, record.
    const std::u16string passPhrase = u"A Quite Unguessable Pass";
    const SeedBookLoad load = LoadSeedBookFile(m_folder);
    const std::uint16_t check = SeedBookCheck(passPhrase, load.book.salt);
    OtpRequest request{kMd5, u"99 ke1234", passPhrase};
    const OtpResult result = CalculateOtp(request);
    ASSERT_EQ(result.outcome, OtpOutcome::Ok);
    SeedBookChallenge challenge{kMd5, SeedBookKey(u"ke1234"), 99, check};
    ASSERT_EQ(RecordSeedBookFile(m_folder, {challenge, SeedBookAnswerKind::Plain, "", 1}, load.book.salt), "");

    std::string text = ReadFile(Book());
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    std::string pass(passPhrase.begin(), passPhrase.end()), words(result.response.begin(), result.response.end());
    for (std::string* s : {&pass, &words})
        for (char& c : *s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(text.find(pass), std::string::npos);
    EXPECT_EQ(text.find(words.substr(0, words.size() - 1)), std::string::npos);
    // Nor the answer as 64 bits of hex.
    WordList folded;
    ASSERT_TRUE(FindOtpChain(kMd5)(99, Bytes("ke1234"), Bytes(std::string(passPhrase.begin(), passPhrase.end())), 1,
                                   folded, nullptr));
    std::string hex = FoldedHex(folded[0], folded[1]);
    for (char& c : hex)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(text.find(hex), std::string::npos);
    // Every line but the header is what the format allows, and the entry holds its 16-bit check.
    char field[8];
    std::snprintf(field, sizeof field, " %04x ", unsigned(check));
    EXPECT_NE(text.find(std::string("otp-md5 ke1234 99 1") + field + "- - 0\n"), std::string::npos) << text;
}

}  // namespace

// ---- Several devices -------------------------------------------------------

TEST_F(SeedBookFile, SyncToolCopiesAreMergedThenMovedAside)
{
    const SeedBookSalt salt = MakeBook();
    const std::string book = ReadFile(Book());
    const std::string header = book.substr(0, book.find("otp-"));
    // Another device answered down to 40 and met a new seed; it also holds an
    // older start of the seed that a copy must not bring back.
    const std::string syncthing = m_folder + "/seed-book.sync-conflict-20261213-101010-ABCDEFG";
    WriteFile(syncthing, header + "otp-md5 ke1234 40 1765600100 1234 g - 0\notp-md5 other 70 1765600100 - - - 0\n");
    const std::string nextcloud = m_folder + "/seed-book (conflicted copy 2026-12-13 101010)";
    WriteFile(nextcloud, header + "otp-md5 third 7 1765600100 - - - 0\n");
    // Copies that are not to be trusted, or not of this book, stay where they are.
    const std::string shared = m_folder + "/seed-book.sync-conflict-20261213-111111-SHARED";
    WriteFile(shared, header + "otp-md5 ke1234 1 1765600100 - - - 0\n", 0622);
    const std::string foreign = m_folder + "/seed-book.sync-conflict-20261213-121212-FOREIGN";
    WriteFile(foreign, "quillet-seed-book 2\nsalt ffffffffffffffffffffffffffffffff\notp-md5 ke1234 2 1 - - - 0\n");
    const std::string linked = m_folder + "/seed-book.sync-conflict-20261213-131313-LINK";
    ASSERT_EQ(::symlink(syncthing.c_str(), linked.c_str()), 0);
    std::string owned;
    if (::geteuid() == 0) {
        owned = m_folder + "/seed-book.sync-conflict-20261213-141414-OTHERUSER";
        WriteFile(owned, header + "otp-md5 ke1234 3 1765600100 - - - 0\n");
        ASSERT_EQ(::chown(owned.c_str(), 65534, 65534), 0);
    }

    // Only a write under the lock merges: a reader leaves everything as it is.
    EXPECT_EQ(LoadSeedBookFile(m_folder).book.Find(kMd5, "ke1234")->last, 99);
    const std::string warning = RecordSeedBookFile(m_folder, Answer("fourth", 50, 0x1234), salt);
    EXPECT_NE(warning.find("is not merged"), std::string::npos) << warning;

    const SeedBookLoad load = LoadSeedBookFile(m_folder);
    ASSERT_EQ(load.warning, "");
    const SeedBookEntry* merged = load.book.Find(kMd5, "ke1234");
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->last, 40);
    EXPECT_TRUE(merged->givenAway);
    EXPECT_EQ(merged->check, 0x1234);
    for (const char* seed : {"other", "third", "fourth"})
        EXPECT_NE(load.book.Find(kMd5, seed), nullptr) << seed;
    // Renamed, not deleted, and not merged twice.
    for (const std::string& copy : {syncthing, nextcloud}) {
        EXPECT_FALSE(std::filesystem::exists(copy)) << copy;
        EXPECT_TRUE(std::filesystem::exists(copy + ".merged")) << copy;
    }
    for (const std::string& copy : {shared, foreign, linked, owned}) {
        if (!copy.empty()) {
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(copy))) << copy;
        }
    }
}

TEST_F(SeedBookFile, ASyncCopyNeverChangesAStart)
{
    const SeedBookSalt salt = MakeBook();
    // Re-initialised here since the other device wrote its copy.
    ASSERT_EQ(RecordSeedBookFile(m_folder, Answer("ke1234", 500, 0x1234, SeedBookAnswerKind::Init), salt), "");
    const std::string book = ReadFile(Book());
    const std::string header = book.substr(0, book.find("otp-"));
    WriteFile(m_folder + "/seed-book.sync-conflict-20261213-101010-OLD", header + "otp-md5 ke1234 5 1 1234 - - 0\n");
    // A start that is later there, too, waits for an import and its question.
    WriteFile(m_folder + "/seed-book.sync-conflict-20261213-101011-NEW",
              header + "otp-md5 ke1234 7 1 1234 - - 1999999999\n");
    ASSERT_EQ(RecordSeedBookFile(m_folder, Answer("other", 50, 0x1234), salt), "");
    const SeedBookLoad load = LoadSeedBookFile(m_folder);
    const SeedBookEntry* entry = load.book.Find(kMd5, "ke1234");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->last, 500);
    EXPECT_EQ(entry->start, 1765600000);
}

TEST_F(SeedBookFile, ImportAndForgetWriteUnderTheLock)
{
    const SeedBookSalt salt = MakeBook();
    const SeedBookTransfer transfer =
        ParseSeedBookTransfer("QUILLET-SEEDS:1 MD5:KE1234:85:1765600000:0::: MD5:NEW1:9:1765600000:0:::\n", 1765600000);
    const SeedBookImportFile imported = ImportSeedBookFile(m_folder, transfer);
    EXPECT_EQ(imported.warning, "");
    EXPECT_EQ(imported.import.changes.size(), 2u);
    SeedBookLoad load = LoadSeedBookFile(m_folder);
    EXPECT_EQ(load.book.salt, salt);
    ASSERT_NE(load.book.Find(kMd5, "ke1234"), nullptr);
    EXPECT_EQ(load.book.Find(kMd5, "ke1234")->last, 85);
    EXPECT_TRUE(load.book.Find(kMd5, "ke1234")->lowered);

    // Once more: nothing to write, and the file is left as it was.
    const std::string before = ReadFile(Book());
    EXPECT_TRUE(ImportSeedBookFile(m_folder, transfer).import.changes.empty());
    EXPECT_EQ(ReadFile(Book()), before);

    bool found = false;
    EXPECT_EQ(ForgetSeedBookEntryFile(m_folder, kMd5, "new1", 1765600001, found), "");
    EXPECT_TRUE(found);
    EXPECT_EQ(ForgetSeedBookEntryFile(m_folder, kMd5, "new1", 1765600002, found), "");
    EXPECT_FALSE(found);
    load = LoadSeedBookFile(m_folder);
    EXPECT_EQ(load.book.Find(kMd5, "new1"), nullptr);
    // The forget outlives the line that brought the seed.
    EXPECT_TRUE(ImportSeedBookFile(m_folder, transfer).import.changes.empty());
    EXPECT_EQ(LoadSeedBookFile(m_folder).book.Find(kMd5, "new1"), nullptr);
}
