#include "book/seed_book_file.h"

#include "book/seed_book_messages.h"

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kBookName[] = "seed-book";
constexpr char kLockName[] = "seed-book.lock";
constexpr char kTempName[] = "seed-book.new";
// Far above a full book of RFC 2289 seeds; a longer one is read as damaged, and
// keeps its newest lines.
constexpr std::size_t kMaxBookBytes = std::size_t(4) << 20;
// Where the header and salt lines are looked for in an over-long book.
constexpr std::size_t kMaxHeadBytes = 256;
// A writer that holds the lock longer than this is stuck; the answer does not wait for it.
constexpr auto kLockPatience = std::chrono::seconds(10);

/** A file descriptor closed at the end of its scope. */
class CFd {
public:
    explicit CFd(int fd = -1) noexcept : m_fd(fd) {}
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    CFd(CFd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    CFd& operator=(CFd&&) = delete;
    ~CFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    [[nodiscard]] int Get() const noexcept { return m_fd; }
    [[nodiscard]] bool Ok() const noexcept { return m_fd >= 0; }

private:
    int m_fd;
};

/** Outcome of one step: an errno-style reason, or "unsafe" for a place that is not the user's own. */
struct Failure {
    int error = 0;
    bool unsafe = false;
    [[nodiscard]] bool Failed() const noexcept { return error != 0 || unsafe; }
};

/** Owned by this user and writable by nobody else. */
bool IsOwnAndPrivate(const struct stat& st) noexcept
{
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string Reason(const Failure& failure)
{
    return std::strerror(failure.error);
}

std::string Warning(const char* text, const std::string& folder, const Failure& failure)
{
    if (failure.unsafe)
        return FormatSeedBookMessage(kSeedBookUnsafeMessage, {SeedBookPath(folder)});
    return FormatSeedBookMessage(text, {SeedBookPath(folder), Reason(failure)});
}

/** Makes every missing folder on the way, each with mode 0700. */
int MakeFolders(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (slash == std::string::npos)
            return 0;
    }
}

/** The folder, opened and vetted; creates it when `create`. */
CFd OpenFolder(const std::string& folder, bool create, Failure& failure)
{
    if (folder.empty()) {
        failure.error = ENOENT;
        return CFd();
    }
    if (create) {
        if (const int error = MakeFolders(folder); error != 0) {
            failure.error = error;
            return CFd();
        }
    }
    CFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.Ok() || ::fstat(fd.Get(), &st) != 0) {
        failure.error = errno;
        return CFd();
    }
    if (!IsOwnAndPrivate(st)) {
        failure.unsafe = true;
        return CFd();
    }
    return fd;
}

/** Up to `length` bytes of `fd` from `offset`; fewer only at its end. */
std::string ReadAt(int fd, std::size_t offset, std::size_t length, Failure& failure)
{
    std::string text(length, '\0');
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, text.data() + done, length - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failure.error = errno;
            return {};
        }
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    text.resize(done);
    return text;
}

/** The book's text, empty when there is none, and whether it had to be cut to kMaxBookBytes. */
struct BookBytes {
    std::string text;
    bool cut = false;
};

BookBytes ReadBook(int folder, Failure& failure)
{
    CFd fd(::openat(folder, kBookName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Ok()) {
        if (errno != ENOENT)
            failure.error = errno;
        return {};
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        failure.error = errno;
        return {};
    }
    if (!S_ISREG(st.st_mode) || !IsOwnAndPrivate(st)) {
        failure.unsafe = true;
        return {};
    }
    // Writers only ever rename a whole new book over this one, so the open file keeps its size.
    const auto size = std::size_t(st.st_size);
    if (size <= kMaxBookBytes)
        return {ReadAt(fd.Get(), 0, size, failure), false};
    // Merging appends each answer's entry, so the newest lowest counts are at the
    // end: an over-long book keeps its header and salt and as much of its end as
    // fits, and loses its oldest lines.
    BookBytes book;
    book.cut = true;
    book.text = ReadAt(fd.Get(), 0, kMaxHeadBytes, failure);
    const std::size_t header = book.text.find('\n');
    const std::size_t salt = header == std::string::npos ? header : book.text.find('\n', header + 1);
    book.text.resize(salt == std::string::npos ? 0 : salt + 1);
    const std::size_t room = kMaxBookBytes - book.text.size();
    std::string tail = ReadAt(fd.Get(), size - room, room, failure);
    // The line the cut fell in is not whole.
    const std::size_t broken = tail.find('\n');
    book.text.append(tail, broken == std::string::npos ? tail.size() : broken + 1);
    if (failure.Failed())
        return {};
    return book;
}

/** Takes the writers' lock; the lock holds while the returned descriptor is open. */
CFd Lock(int folder, Failure& failure)
{
    CFd fd(::openat(folder, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    struct stat st {};
    if (!fd.Ok() || ::fstat(fd.Get(), &st) != 0) {
        failure.error = errno;
        return CFd();
    }
    if (!S_ISREG(st.st_mode) || !IsOwnAndPrivate(st)) {
        failure.unsafe = true;
        return CFd();
    }
    const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            failure.error = errno;
            return CFd();
        }
        if (std::chrono::steady_clock::now() > deadline) {
            failure.error = EWOULDBLOCK;
            return CFd();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return fd;
}

/** Replaces the book with `text`: temporary file, flush, rename, flush the folder. */
int WriteBook(int folder, const std::string& text)
{
    // Only a writer holding the lock gets here, so a file by this name is left
    // over from one that died: it goes, and ours is made exclusively.
    ::unlinkat(folder, kTempName, 0);
    CFd fd(::openat(folder, kTempName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.Ok())
        return errno;
    int error = 0;
    for (std::size_t done = 0; done < text.size() && error == 0;) {
        const ssize_t n = ::write(fd.Get(), text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n > 0)
            done += std::size_t(n);
    }
    if (error == 0 && ::fsync(fd.Get()) != 0)
        error = errno;
    if (error == 0 && ::renameat(folder, kTempName, folder, kBookName) != 0)
        error = errno;
    if (error != 0) {
        ::unlinkat(folder, kTempName, 0);
        return error;
    }
    // The rename is only on disk once the folder is.
    if (::fsync(folder) != 0)
        return errno;
    return 0;
}

/** Whether `name` is a sync tool's conflict copy of the book, not yet merged. */
bool IsSyncCopyName(std::string_view name) noexcept
{
    constexpr std::string_view kPrefixes[] = {
        "seed-book.sync-conflict-",     // Syncthing
        "seed-book (conflicted copy ",  // Nextcloud and ownCloud
    };
    constexpr std::string_view kAside = ".merged";
    if (name.size() >= kAside.size() && name.substr(name.size() - kAside.size()) == kAside)
        return false;
    return std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                       [name](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
}

/**
 * Merges every sync copy beside the book that passes the book's own checks and
 * has its salt; returns the names merged, for moving aside once the book is
 * written. `warning` gets the first copy left alone.
 */
std::vector<std::string> MergeSyncCopies(int folder, const std::string& folderPath, SeedBook& book,
                                         std::string& warning)
{
    std::vector<std::string> names;
    const int listFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* list = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (list == nullptr) {
        if (listFd >= 0)
            ::close(listFd);
        return names;
    }
    while (const struct dirent* item = ::readdir(list)) {
        if (IsSyncCopyName(item->d_name))
            names.emplace_back(item->d_name);
    }
    ::closedir(list);
    std::sort(names.begin(), names.end());

    const auto leaveAlone = [&](const char* text, const std::string& name) {
        if (warning.empty())
            warning = FormatSeedBookMessage(text, {folderPath + "/" + name});
    };
    std::vector<std::string> merged;
    for (const std::string& name : names) {
        CFd fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        struct stat st {};
        if (!fd.Ok() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || !IsOwnAndPrivate(st)
            || std::size_t(st.st_size) > kMaxBookBytes) {
            leaveAlone(kSeedBookCopyUnsafeMessage, name);
            continue;
        }
        Failure failure;
        const std::string text = ReadAt(fd.Get(), 0, std::size_t(st.st_size), failure);
        if (failure.Failed())
            continue;
        const SeedBookText copy = ParseSeedBook(text, book.salt);
        if (copy.status == SeedBookText::Status::TooNew || copy.fresh || copy.book.salt != book.salt) {
            leaveAlone(kSeedBookCopyOtherSaltMessage, name);
            continue;
        }
        for (const SeedBookEntry& theirs : copy.book.entries) {
            auto ours = std::find_if(book.entries.begin(), book.entries.end(), [&](const SeedBookEntry& e) {
                return e.method == theirs.method && e.seed == theirs.seed;
            });
            if (ours == book.entries.end())
                book.entries.push_back(theirs);
            else if (ours->start == theirs.start)
                *ours = MergeSeedBookEntries(*ours, theirs);
            // A copy never changes a start: a later one there is a device's
            // word that only an import, with its question, may bring in.
        }
        merged.push_back(name);
    }
    if (book.entries.size() > kSeedBookMaxEntries) {
        std::stable_sort(book.entries.begin(), book.entries.end(),
                         [](const SeedBookEntry& a, const SeedBookEntry& b) { return a.when < b.when; });
        book.entries.erase(book.entries.begin(),
                           book.entries.begin() + std::ptrdiff_t(book.entries.size() - kSeedBookMaxEntries));
    }
    return merged;
}

/**
 * Under the lock: reads the book, merges the sync tool's copies into it, lets
 * `change` work on it, writes it back when either changed it, then moves the
 * merged copies aside.
 */
template <class Change>
std::string Rewrite(const std::string& folder, Change change)
{
    Failure failure;
    const CFd dir = OpenFolder(folder, true, failure);
    if (failure.Failed())
        return Warning(kSeedBookUnwritableMessage, folder, failure);
    const CFd lock = Lock(dir.Get(), failure);
    if (failure.Failed())
        return Warning(kSeedBookUnwritableMessage, folder, failure);
    const BookBytes bytes = ReadBook(dir.Get(), failure);
    if (failure.Failed())
        return Warning(kSeedBookUnwritableMessage, folder, failure);
    SeedBookText read = ParseSeedBook(bytes.text, NewSeedBookSalt());
    if (read.status == SeedBookText::Status::TooNew)
        return FormatSeedBookMessage(kSeedBookTooNewMessage, {SeedBookPath(folder)});
    std::string copyWarning;
    // A book that was not there has no salt the copies could share.
    const std::vector<std::string> copies =
        read.fresh ? std::vector<std::string>() : MergeSyncCopies(dir.Get(), folder, read.book, copyWarning);
    std::string warning;
    if (!change(read, warning) && copies.empty())
        return warning.empty() ? copyWarning : warning;
    if (const int error = WriteBook(dir.Get(), FormatSeedBook(read.book)); error != 0) {
        failure.error = error;
        return Warning(kSeedBookUnwritableMessage, folder, failure);
    }
    // Renamed, not deleted: should the merge have been wrong, the copy is still there.
    for (const std::string& name : copies)
        ::renameat(dir.Get(), name.c_str(), dir.Get(), (name + ".merged").c_str());
    if (!copies.empty() && ::fsync(dir.Get()) != 0) {
        failure.error = errno;
        return Warning(kSeedBookUnwritableMessage, folder, failure);
    }
    return warning.empty() ? copyWarning : warning;
}

}  // namespace

std::string DefaultSeedBookFolder()
{
    // The XDG base directory rules: a relative XDG_STATE_HOME is to be ignored.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/')
        return std::string(state) + "/quillet";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const struct passwd* user = ::getpwuid(::geteuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] != '/')
        return {};
    return std::string(home) + "/.local/state/quillet";
}

std::string SeedBookPath(const std::string& folder)
{
    return folder + "/" + kBookName;
}

SeedBookLoad LoadSeedBookFile(const std::string& folder)
{
    SeedBookLoad load;
    load.book.salt = NewSeedBookSalt();
    Failure failure;
    const CFd dir = OpenFolder(folder, false, failure);
    if (!failure.unsafe && failure.error == ENOENT)
        return load;  // no book yet
    if (failure.Failed()) {
        load.warning = Warning(kSeedBookUnreadableMessage, folder, failure);
        return load;
    }
    const BookBytes bytes = ReadBook(dir.Get(), failure);
    if (failure.Failed()) {
        load.warning = Warning(kSeedBookUnreadableMessage, folder, failure);
        return load;
    }
    SeedBookText read = ParseSeedBook(bytes.text, load.book.salt);
    if (bytes.cut && read.status != SeedBookText::Status::TooNew) {
        // The line the cut fell in; the older ones before it go uncounted.
        read.status = SeedBookText::Status::Damaged;
        ++read.dropped;
    }
    switch (read.status) {
    case SeedBookText::Status::Ok:
        break;
    case SeedBookText::Status::Damaged:
        load.warning =
            FormatSeedBookMessage(kSeedBookDamagedMessage, {SeedBookPath(folder), std::to_string(read.dropped)});
        break;
    case SeedBookText::Status::TooNew:
        load.warning = FormatSeedBookMessage(kSeedBookTooNewMessage, {SeedBookPath(folder)});
        return load;
    }
    load.book = std::move(read.book);
    return load;
}

std::string RecordSeedBookFile(const std::string& folder, const SeedBookAnswer& answer, const SeedBookSalt& salt)
{
    return Rewrite(folder, [&](SeedBookText& read, std::string&) {
        if (read.fresh) {
            read.book.salt = salt;
        } else if (read.book.salt != salt) {
            // Another writer started the book first, with a salt of its own. The
            // count is still worth keeping; the check, made with our salt, means
            // nothing in this book, and the next answer on the seed brings one.
            SeedBookAnswer unchecked = answer;
            unchecked.challenge.check = 0;
            unchecked.challenge.hasCheck = false;
            MergeSeedBook(read.book, unchecked);
            return true;
        }
        MergeSeedBook(read.book, answer);
        return true;
    });
}

std::string ForgetSeedBookFile(const std::string& folder)
{
    return Rewrite(folder, [](SeedBookText& read, std::string&) {
        // The salt stays: checks elsewhere (another book, a note) keep their meaning, and
        // a new salt would let the next check add 16 more bits about the same pass phrase.
        read.book.entries.clear();
        return true;
    });
}

SeedBookImportFile ImportSeedBookFile(const std::string& folder, const SeedBookTransfer& transfer)
{
    SeedBookImportFile result;
    result.warning = Rewrite(folder, [&](SeedBookText& read, std::string&) {
        // Under the lock the book may have moved on since the user saw the
        // changes; the import is worked out again on the book as it is.
        result.import = ImportSeedBook(read.book, transfer);
        if (result.import.changes.empty() && !result.import.tookChecks)
            return false;
        read.book = result.import.book;
        return true;
    });
    return result;
}

std::string ForgetSeedBookEntryFile(const std::string& folder, std::int32_t method, std::string_view seedKey,
                                    std::int64_t now, bool& found)
{
    found = false;
    return Rewrite(folder, [&](SeedBookText& read, std::string&) {
        found = ForgetSeedBookEntry(read.book, method, seedKey, now);
        return found;
    });
}
