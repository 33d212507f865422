// Whether quillet-askpass believes the "(user@host) " before a prompt: the
// judgement of a program file, then the helper itself under a parent that is
// not ssh, a copy of ssh that is not root's, and programs of root's that carry
// an older or a newer OpenSSH release.

#include "askpass/answer.h"
#include "askpass/ssh_client.h"
#include "book/seed_book_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Not the user "nobody" by name: only a uid that is not root's matters.
constexpr uid_t kNotRoot = 65534;

/**
 * "OpenSSH_" and a release, put together at run time: this test's own program
 * is the helper's parent below, and must not itself read as ssh.
 */
QByteArray Release(const char* version)
{
    QByteArray name("OpenSSH");
    name += '_';
    name += version;
    return name;
}

const QByteArray kPrompt = "(alice@A) otp-md5 97 ke1234 ext, Response: ";
const QString kPassPhrase = QStringLiteral("A pass phrase of alice's");

/** The helper's run on a terminal of its own: what it showed, what it printed, its status. */
struct TerminalRun {
    int status = -1;
    QByteArray shown;
    QByteArray printed;
};

/**
 * Runs `argv` with a pseudo-terminal as its controlling terminal and no
 * display, so that quillet-askpass asks there; a person at the other end waits
 * for each of `asked` and types the matching line of `typed`.
 */
TerminalRun RunOnTerminal(const QList<QByteArray>& argv, QList<QByteArray> asked, QList<QByteArray> typed)
{
    TerminalRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    int out[2];
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        return run;
    }
    const QByteArray slave = ptsname(master);
    std::vector<char*> args;
    for (const QByteArray& arg : argv) {
        args.push_back(const_cast<char*>(arg.constData()));
    }
    args.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        const int tty = open(slave.constData(), O_RDWR);  // the first terminal a session leader opens is its own
        if (tty < 0 || dup2(out[1], STDOUT_FILENO) < 0) {
            _exit(99);
        }
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        execv(args[0], args.data());
        _exit(98);
    }
    close(out[1]);
    int status = 0;
    for (int round = 0; round < 1000 && waitpid(child, &status, WNOHANG) == 0; ++round) {
        pollfd ready{master, POLLIN, 0};
        if (poll(&ready, 1, 10) <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got > 0) {
            run.shown.append(buffer, got);
        }
        if (!asked.isEmpty() && run.shown.contains(asked.first())) {
            asked.removeFirst();
            const QByteArray line = typed.takeFirst() + '\n';
            if (write(master, line.constData(), static_cast<size_t>(line.size())) != line.size()) {
                break;
            }
        }
    }
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    char buffer[512];
    for (pollfd more{master, POLLIN, 0}; poll(&more, 1, 0) > 0;) {
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        run.shown.append(buffer, got);
    }
    for (ssize_t got = 0; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
        run.printed.append(buffer, got);
    }
    close(out[0]);
    close(master);
    return run;
}

/** The answer to kPrompt's challenge, as the helper computes it. */
QByteArray ExpectedAnswer()
{
    std::u16string passPhrase = kPassPhrase.toStdU16String();
    ByteString line;
    if (askpass::ComputeAnswer(1, QStringLiteral("97 ke1234"), passPhrase, nullptr, line) != OtpOutcome::Ok) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(line.data()), static_cast<qsizetype>(line.size()));
}

std::optional<SeedBookEntry> EntryOf(const std::string& folder, const char* seed)
{
    const SeedBookLoad load = LoadSeedBookFile(folder);
    const SeedBookEntry* entry = load.book.Find(1, seed);
    return entry != nullptr ? std::optional<SeedBookEntry>(*entry) : std::nullopt;
}

}  // namespace

class TestSshClient : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_state;
    // Beside the test rather than in /tmp, which may not let programs run.
    std::unique_ptr<QTemporaryDir> m_programs;

    /** `bytes` as a file of `owner`'s with `mode`, open for reading; -1 on failure. */
    int MakeFile(const QByteArray& bytes, uid_t owner, mode_t mode)
    {
        const QString path = m_programs->filePath(QStringLiteral("program"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            return -1;
        }
        file.close();
        const QByteArray local = QFile::encodeName(path);
        if (chown(local.constData(), owner, owner) != 0 || chmod(local.constData(), mode) != 0) {
            return -1;
        }
        return open(local.constData(), O_RDONLY | O_CLOEXEC);
    }

    /** A copy of the built program `from`, owned by `owner`, mode 0755: the helper's parent to be. */
    QByteArray CopyProgram(const QString& from, uid_t owner)
    {
        const QString path = m_programs->filePath(QStringLiteral("ssh"));
        QFile::remove(path);
        const QByteArray local = QFile::encodeName(path);
        if (!QFile::copy(from, path) || chown(local.constData(), owner, owner) != 0
            || chmod(local.constData(), 0755) != 0) {
            return {};
        }
        return local;
    }

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        m_state = std::make_unique<QTemporaryDir>();
        m_programs = std::make_unique<QTemporaryDir>(QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/ssh-client-XXXXXX"));
        if (!m_programs->isValid()) {
            // Another user's build folder: only the rows that run no program of their own are left.
            m_programs = std::make_unique<QTemporaryDir>();
        }
        QVERIFY(m_programs->isValid());
        QVERIFY(chmod(QFile::encodeName(m_programs->path()).constData(), 0755) == 0);
        qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", m_state->path().toLocal8Bit());
    }

    void readsTheHighestRelease_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        // Debian's ssh: its own release, and older names in its table of peers.
        QTest::newRow("ownReleaseOverOlderNames")
            << Release("7.4*,") + QByteArray(100, '\0') + Release("9.2p1") + " Debian-2" + Release("6.6.1*") << 9 << 2;
        QTest::newRow("numbersNotText") << Release("9.9") + " " + Release("10.0") << 10 << 0;
        QTest::newRow("minorAsNumber") << Release("8.10") + " " + Release("8.9") << 8 << 10;
        QTest::newRow("atTheVeryEnd") << QByteArray("\x7f" "ELF") + Release("8.5") << 8 << 5;
        QTest::newRow("noMinor") << Release("9") + ", " + Release("2.*") + " " + Release("9.") << 0 << 0;
        QTest::newRow("signs") << Release("-9.5") + " " + Release("9.-5") + " " + Release("+9.5") << 0 << 0;
        QTest::newRow("pastIntRange") << Release("99999999999.1") + " " + Release("9.99999999999") << 0 << 0;
        QTest::newRow("otherCase") << QByteArray("openssh_9.2 OPENSSH_9.2 OpenSSH 9.2") << 0 << 0;
    }

    void readsTheHighestRelease()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, major);
        QFETCH(int, minor);
        const askpass::OpenSshVersion found =
            askpass::HighestOpenSshVersion({bytes.constData(), static_cast<std::size_t>(bytes.size())});
        QCOMPARE(found.major, major);
        QCOMPARE(found.minor, minor);
    }

    void judgesTheProgramFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // "ssh": the installed ssh's own bytes
        QTest::addColumn<QString>("kind");      // "file", "directory", "fifo", "large"
        QTest::addColumn<bool>("rootOwned");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("believed");
        const QByteArray debian = QByteArray("\x7f" "ELF") + Release("7.4*") + QByteArray(64, '\0')
            + Release("9.2p1") + QByteArray(64, '\0');
        QTest::newRow("newReleaseOfRoots") << debian << "file" << true << 0755 << true;
        QTest::newRow("firstReleaseThatNamesTheHost") << Release("8.5p1") << "file" << true << 0755 << true;
        QTest::newRow("onlyEightFour") << Release("8.4p1") + " " + Release("7.4*") << "file" << true << 0755 << false;
        QTest::newRow("noRelease") << QByteArray("#!/bin/sh\nssh \"$@\"\n") << "file" << true << 0755 << false;
        QTest::newRow("notRoots") << debian << "file" << false << 0755 << false;
        QTest::newRow("groupMayWrite") << debian << "file" << true << 0775 << false;
        QTest::newRow("othersMayWrite") << debian << "file" << true << 0757 << false;
        QTest::newRow("readOnlyToRoot") << debian << "file" << true << 0500 << true;
        QTest::newRow("directory") << QByteArray() << "directory" << true << 0755 << false;
        QTest::newRow("fifo") << QByteArray() << "fifo" << true << 0755 << false;
        QTest::newRow("largerThanRead") << debian << "large" << true << 0755 << false;
        QTest::newRow("installedSsh") << QByteArray("ssh") << "file" << true << 0755 << true;
        QTest::newRow("installedSshNotRoots") << QByteArray("ssh") << "file" << false << 0755 << false;
    }

    void judgesTheProgramFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(bool, rootOwned);
        QFETCH(int, mode);
        QFETCH(bool, believed);
        if (rootOwned && kind != QLatin1String("directory") && kind != QLatin1String("fifo") && geteuid() != 0) {
            QSKIP("a file owned by root can only be made by root");
        }
        if (bytes == "ssh") {
            const QString ssh = QStandardPaths::findExecutable(QStringLiteral("ssh"));
            QFile file(ssh);
            if (ssh.isEmpty() || !file.open(QIODevice::ReadOnly)) {
                QSKIP("OpenSSH's ssh is not installed");
            }
            bytes = file.readAll();
        }
        const uid_t owner = rootOwned ? 0 : geteuid() == 0 ? kNotRoot : geteuid();
        int fd = -1;
        const QByteArray path = QFile::encodeName(m_programs->filePath(QStringLiteral("other")));
        if (kind == QLatin1String("file")) {
            fd = MakeFile(bytes, owner, static_cast<mode_t>(mode));
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(mkdir(path.constData(), static_cast<mode_t>(mode)) == 0);
            fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        } else if (kind == QLatin1String("fifo")) {
            QVERIFY(mkfifo(path.constData(), static_cast<mode_t>(mode)) == 0);
            fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        } else {
            // The release first, then a hole up to one byte past what is read.
            fd = MakeFile(bytes, owner, static_cast<mode_t>(mode));
            QVERIFY(fd >= 0);
            QVERIFY(truncate(QFile::encodeName(m_programs->filePath(QStringLiteral("program"))).constData(),
                             static_cast<off_t>(askpass::kSshProgramMaxBytes + 1))
                    == 0);
        }
        QVERIFY(fd >= 0);
        QCOMPARE(askpass::IsSshThatNamesHost(fd), believed);
        close(fd);
    }

    // quillet-askpass itself, with this test as its parent: no ssh, so the host is unknown.
    void parentThatIsNotSsh()
    {
        // The premise: this test's own program does not read as ssh.
        const int self = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        QVERIFY(self >= 0);
        QVERIFY(!askpass::IsSshThatNamesHost(self));
        close(self);

        const SeedBookSalt salt = LoadSeedBookFile(DefaultSeedBookFolder()).book.salt;
        const SeedBookChallenge earlier{1, "ke1234", 98, SeedBookCheck(kPassPhrase.toStdU16String(), salt)};
        QVERIFY(RecordSeedBookFile(DefaultSeedBookFolder(), {earlier, SeedBookAnswerKind::Plain, "alice@A", 1}, salt)
                    .empty());

        const TerminalRun run = RunOnTerminal({QUILLET_ASKPASS, kPrompt}, {"Answer anyway? (y/N, typing hidden)"}, {""});
        QVERIFY2(run.shown.contains("Quillet: for an unknown host"), run.shown.constData());
        QVERIFY2(!run.shown.contains("Quillet: for alice@A"), run.shown.constData());
        // What the server may have written is shown as its text.
        QVERIFY2(run.shown.contains("The server's prompt:\r\n(alice@A) otp-md5 97 ke1234"), run.shown.constData());
        // The book knows the seed for alice@A, but this answer's host is unknown: asked, not answered silently.
        QVERIFY2(run.shown.contains("cannot tell whether it was for the same user@host"), run.shown.constData());
        QVERIFY(!run.shown.contains("Pass phrase for"));
        QCOMPARE(run.status, 1);
        QVERIFY(run.printed.isEmpty());
        const std::optional<SeedBookEntry> entry = EntryOf(DefaultSeedBookFolder(), "ke1234");
        QVERIFY(entry.has_value());
        QCOMPARE(entry->last, 98);
        QCOMPARE(entry->userHost, std::string("alice@A"));
    }

    // quillet-askpass run by a program that carries an OpenSSH release, as ssh runs it.
    void parentThatCarriesARelease_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("rootOwned");
        QTest::addColumn<bool>("believed");
        QTest::newRow("eightFourOfRoots") << QStringLiteral(QUILLET_SSH_PARENT_8_4) << true << false;
        QTest::newRow("nineTwoOfRoots") << QStringLiteral(QUILLET_SSH_PARENT_9_2) << true << true;
        QTest::newRow("nineTwoNotRoots") << QStringLiteral(QUILLET_SSH_PARENT_9_2) << false << false;
    }

    void parentThatCarriesARelease()
    {
        QFETCH(QString, program);
        QFETCH(bool, rootOwned);
        QFETCH(bool, believed);
        if (rootOwned && geteuid() != 0) {
            QSKIP("a program of root's can only be made by root");
        }
        const QByteArray parent = CopyProgram(program, rootOwned ? 0 : geteuid() == 0 ? kNotRoot : geteuid());
        QVERIFY(!parent.isEmpty());
        const SeedBookSalt salt = LoadSeedBookFile(DefaultSeedBookFolder()).book.salt;
        const SeedBookChallenge earlier{1, "ke1234", 98, SeedBookCheck(kPassPhrase.toStdU16String(), salt)};
        QVERIFY(RecordSeedBookFile(DefaultSeedBookFolder(), {earlier, SeedBookAnswerKind::Plain, "alice@A", 1}, salt)
                    .empty());

        const QList<QByteArray> argv{parent, QUILLET_ASKPASS, kPrompt};
        if (!believed) {
            const TerminalRun run = RunOnTerminal(argv, {"Answer anyway? (y/N, typing hidden)"}, {""});
            QVERIFY2(run.shown.contains("Quillet: for an unknown host"), run.shown.constData());
            QVERIFY2(run.shown.contains("cannot tell whether"), run.shown.constData());
            QCOMPARE(run.status, 1);
            QVERIFY(run.printed.isEmpty());
            QCOMPARE(EntryOf(DefaultSeedBookFolder(), "ke1234")->last, 98);
            return;
        }
        // ssh named the host, the one the book has: no question, straight to the pass phrase.
        const TerminalRun run = RunOnTerminal(argv, {"Pass phrase for otp-md5 97 ke1234: "}, {kPassPhrase.toUtf8()});
        QVERIFY2(run.shown.contains("Quillet: for alice@A\r\n"), run.shown.constData());
        QVERIFY2(!run.shown.contains("Answer anyway?"), run.shown.constData());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.printed, ExpectedAnswer());
        const std::optional<SeedBookEntry> entry = EntryOf(DefaultSeedBookFolder(), "ke1234");
        QVERIFY(entry.has_value());
        QCOMPARE(entry->last, 97);
        QCOMPARE(entry->userHost, std::string("alice@A"));
    }
};

QTEST_GUILESS_MAIN(TestSshClient)
#include "tst_ssh_client.moc"
