// The window as a process: it guards the pass phrase from the start, and every
// way its display can fail ends with one line on standard error and status 1,
// never a signal: a display that cannot be reached, a platform plugin that
// cannot load, and a display that goes away under it (a private Xvfb that the
// test ends) while it is idle, in a modal box or in the middle of a long chain.

#include "tests/core/guarded_process.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <memory>
#include <set>

namespace {

constexpr int kLimitMs = 30000;  // only a child that hangs takes this long

/** Display numbers that have a server: the sockets X servers listen on end in ".X11-unix/X<number>". */
std::set<int> DisplaysInUse()
{
    std::set<int> used;
    QFile sockets(QStringLiteral("/proc/net/unix"));
    if (sockets.open(QIODevice::ReadOnly)) {
        const QByteArray marker(".X11-unix/X");
        for (const QByteArray& line : sockets.readAll().split('\n')) {
            const qsizetype at = line.indexOf(marker);
            if (at >= 0) {
                used.insert(line.mid(at + marker.size()).trimmed().toInt());
            }
        }
    }
    return used;
}

QString UnusedDisplay()
{
    const std::set<int> used = DisplaysInUse();
    int number = 4000;
    while (used.count(number) != 0) {
        ++number;
    }
    return QStringLiteral(":%1").arg(number);
}

/** An X server of the test's own; its screen is a file, so the test sees when a window is drawn. */
class PrivateDisplay {
public:
    /** Empty when Xvfb is not installed. */
    static QString Program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

    bool Start()
    {
        // -displayfd: the server picks a free number itself and says which.
        m_server.start(Program(),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("640x480x24"), QStringLiteral("-br"), QStringLiteral("-fbdir"),
                        m_screenDir.path()});
        while (!m_server.canReadLine()) {
            if (!m_server.waitForReadyRead(kLimitMs)) {
                return false;
            }
        }
        m_name = QStringLiteral(":") + QString::fromLatin1(m_server.readLine().trimmed());
        m_empty = Screen();
        return !m_empty.isEmpty();
    }
    void Stop()
    {
        m_server.terminate();
        m_server.waitForFinished(kLimitMs);
    }
    ~PrivateDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(kLimitMs);
        }
    }

    [[nodiscard]] QString Name() const { return m_name; }
    [[nodiscard]] bool SomethingDrawn() const { return Screen() != m_empty; }

private:
    [[nodiscard]] QByteArray Screen() const
    {
        QFile file(m_screenDir.filePath(QStringLiteral("Xvfb_screen0")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_screenDir;
    QProcess m_server;
    QString m_name;
    QByteArray m_empty;
};

}  // namespace

class TestWindowProcess : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_home;

    /** The environment of a window started by the test: no display of its own, folders of the test's. */
    [[nodiscard]] QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home->filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), m_home->filePath(QStringLiteral("state")));
        // Qt warns about a missing runtime folder, which would be a line of its own.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->path());
        return environment;
    }
    [[nodiscard]] QString ProfileFile(const QString& program) const
    {
        return m_home->filePath(QStringLiteral("config/Quillet/") + QFileInfo(program).completeBaseName()
                                + QStringLiteral(".conf"));
    }

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
    }
    void cleanup() { m_home.reset(); }

    void startFailure_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("cause");
        const QString display = UnusedDisplay();
        QTest::newRow("unreachable display") << QStringLiteral("DISPLAY") << display << QStringList()
                                             << QStringLiteral("could not connect to display ") + display;
        QTest::newRow("bad plugin in QT_QPA_PLATFORM") << QStringLiteral("QT_QPA_PLATFORM") << QStringLiteral("bogus")
                                                       << QStringList() << QStringLiteral("\"bogus\"");
        QTest::newRow("bad plugin on the command line")
            << QStringLiteral("DISPLAY") << display << QStringList{QStringLiteral("-platform"), QStringLiteral("bogus")}
            << QStringLiteral("\"bogus\"");
    }

    void startFailure()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QStringList, arguments);
        QFETCH(QString, cause);
        QProcessEnvironment environment = Environment();
        environment.insert(variable, value);
        QProcess window;
        window.setProcessEnvironment(environment);
        window.start(QStringLiteral(QUILLET_EXE), arguments);
        QVERIFY(window.waitForFinished(kLimitMs));

        const QByteArray error = window.readAllStandardError();
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.exitCode(), 1);
        QVERIFY2(error.startsWith("quillet: cannot open the display ("), error.constData());
        QVERIFY2(error.contains(cause.toLocal8Bit()), error.constData());
        QCOMPARE(error.count('\n'), 1);
        QVERIFY(window.readAllStandardOutput().isEmpty());
    }

    void displayGoes_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("script");
        QTest::newRow("idle") << QStringLiteral(QUILLET_EXE) << QString();
        QTest::newRow("warning box open") << QStringLiteral(SCRIPTED_QUILLET_EXE) << QStringLiteral("box");
        QTest::newRow("About box open") << QStringLiteral(SCRIPTED_QUILLET_EXE) << QStringLiteral("about");
        QTest::newRow("long chain with its progress dialog")
            << QStringLiteral(SCRIPTED_QUILLET_EXE) << QStringLiteral("progress");
    }

    void displayGoes()
    {
        QFETCH(QString, program);
        QFETCH(QString, script);
        if (PrivateDisplay::Program().isEmpty()) {
            QSKIP("Xvfb is not installed");
        }
        PrivateDisplay display;
        QVERIFY(display.Start());

        // What was written before stays; a calculation cut off adds nothing.
        const QByteArray profile("[Settings]\nLastChallenge=7 before\nLastMethod=3\n");
        QVERIFY(QDir().mkpath(QFileInfo(ProfileFile(program)).path()));
        {
            QFile file(ProfileFile(program));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(profile), profile.size());
        }

        QProcessEnvironment environment = Environment();
        environment.insert(QStringLiteral("DISPLAY"), display.Name());
        environment.insert(QStringLiteral("QUILLET_TEST_SCRIPT"), script);
        QProcess window;
        window.setProcessEnvironment(environment);
        window.start(program, {});
        QVERIFY(window.waitForStarted(kLimitMs));
        if (script.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(display.SomethingDrawn(), kLimitMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(window.canReadLine() || window.state() == QProcess::NotRunning, kLimitMs);
            QCOMPARE(window.readLine(), QByteArray("ready\n"));
        }
        QCOMPARE(window.state(), QProcess::Running);

        display.Stop();
        QVERIFY(window.waitForFinished(kLimitMs));
        const QByteArray error = window.readAllStandardError();
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.exitCode(), 1);
        QVERIFY2(error.count('\n') == 1, error.constData());
        QVERIFY(window.readAllStandardOutput().isEmpty());
        QFile file(ProfileFile(program));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), profile);
    }

    void notDumpableWithoutCoreFiles()
    {
        // Started as another user when the test is root, so the folders must be open to it.
        QVERIFY(QFile::setPermissions(m_home->path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
        QProcessEnvironment environment = Environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LSAN_OPTIONS"), QString::fromLatin1(quillet_test::kChildLeakOptions));
        const quillet_test::ReachableProgram reachable(QUILLET_EXE);
        QVERIFY2(!reachable.Path().empty(), "cannot copy quillet where another user can run it");
        QProcess window;
        window.setProcessEnvironment(environment);
        window.setChildProcessModifier([] {
            if (!quillet_test::BecomeUnprivileged()) {
                _exit(125);
            }
        });
        window.start(QString::fromStdString(reachable.Path()), {});
        QVERIFY(window.waitForStarted(kLimitMs));

        const quillet_test::GuardSeen seen = quillet_test::AwaitGuard(static_cast<pid_t>(window.processId()));
        window.kill();
        window.waitForFinished(kLimitMs);
        QVERIFY2(seen.running, window.readAllStandardError().constData());
        QCOMPARE(QString::fromStdString(seen.coreLimits), QStringLiteral("0 0"));
        QVERIFY(!seen.dumpable);
    }
};

QTEST_MAIN(TestWindowProcess)
#include "tst_window_process.moc"
