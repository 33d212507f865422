// The application object: profile, document template, command line, message boxes, entry.

#include "platform/application.h"

#include "platform/dialog.h"
#include "platform/doc_template.h"
#include "platform/file_prompt.h"
#include "platform/frame_wnd.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

Application* g_current = nullptr;

const QString kRecentSection = QStringLiteral("Recent File List");
const QString kRecentEntry = QStringLiteral("File%1");

QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

/**
 * The profile at `path`, or none when something other than a file (or a link
 * to one) sits there: QSettings would wait forever for a named pipe's writer,
 * or read from a device. Without one, reads give their defaults and writes fail.
 */
std::unique_ptr<QSettings> OpenProfile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QMessageBox::Icon IconFor(unsigned type)
{
    switch (type & 0xF0U) {
    case kIconStop:
        return QMessageBox::Critical;
    case kIconExclamation:
        return QMessageBox::Warning;
    case kIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

bool HasDisplay(int argc, char** argv)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            return true;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

const char* ProgramName(int argc, char** argv)
{
    if (argc < 1 || argv[0] == nullptr) {
        return "quillet";
    }
    const char* slash = std::strrchr(argv[0], '/');
    return slash != nullptr ? slash + 1 : argv[0];
}

/**
 * Qt's messages while it opens the display. Held back until the start has
 * worked, then passed on as they came; when it fails, Qt would print several
 * lines and abort, so one line of ours ends the program instead. Nothing
 * secret exists yet, so there is nothing to wipe first.
 */
class DisplayOpening {
public:
    explicit DisplayOpening(const char* program)
    {
        const std::lock_guard<std::mutex> lock(s_mutex);
        s_program = program;
        s_holding = true;
        s_previous = qInstallMessageHandler(Hold);
    }
    ~DisplayOpening()
    {
        std::vector<Held> held;
        {
            const std::lock_guard<std::mutex> lock(s_mutex);
            qInstallMessageHandler(s_previous);
            s_holding = false;
            held.swap(s_held);
        }
        for (const Held& message : held) {
            const QMessageLogContext context(nullptr, 0, nullptr,
                                             message.category.empty() ? nullptr : message.category.c_str());
            s_previous(message.type, context, message.text);
        }
    }
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    struct Held {
        QtMsgType type;
        std::string category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        std::unique_lock<std::mutex> lock(s_mutex);
        if (!s_holding) {
            // Another thread's message, just as the start ended.
            lock.unlock();
            s_previous(type, context, text);
            return;
        }
        if (type != QtFatalMsg) {
            s_held.push_back({type, context.category != nullptr ? context.category : "", text});
            return;
        }
        // The first thing Qt said names the cause ("could not connect to display :99",
        // a plugin it could not find); its fatal message only says that it gave up.
        const QString detail = s_held.empty() ? QString() : s_held.front().text.section(QLatin1Char('\n'), 0, 0);
        if (detail.isEmpty()) {
            std::fprintf(stderr, "%s: cannot open the display\n", s_program);
        } else {
            std::fprintf(stderr, "%s: cannot open the display (%s)\n", s_program, detail.toLocal8Bit().constData());
        }
        std::_Exit(1);
    }

    static inline std::mutex s_mutex;
    static inline const char* s_program = "";
    static inline bool s_holding = false;
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::vector<Held> s_held;
};

std::atomic<bool> g_qtRunning{false};

/**
 * exit() while the Qt application runs comes from its platform plugin when the
 * display has gone (xcb's "The X11 connection broke"), from inside the event
 * loop, a message box or a calculation's progress dialog. The static
 * destructors that would follow run after Qt's own statics are gone, and
 * taking a window down then crashes; the windows cannot go before them either,
 * since a modal dialog on the stack is one of them. So the program ends here,
 * with the plugin's status. Every setting was written when it was made, and a
 * calculation cut off has written nothing.
 */
void EndWhileQtRuns(int status, void* /*unused*/)
{
    if (g_qtRunning.load()) {
        std::_Exit(status);
    }
}

/** The stretch in which the Qt application lives; the windows go before it does. */
class QtRunning {
public:
    explicit QtRunning(std::unique_ptr<SingleDocTemplate>& windows) : m_windows(windows)
    {
        static const bool registered = [] {
#if defined(__GLIBC__)
            return on_exit(EndWhileQtRuns, nullptr) == 0;
#else
            // Without on_exit the status is not known; the plugins end with 1.
            return std::atexit([] { EndWhileQtRuns(1, nullptr); }) == 0;
#endif
        }();
        static_cast<void>(registered);
        g_qtRunning = true;
    }
    ~QtRunning()
    {
        m_windows.reset();
        g_qtRunning = false;
    }
    QtRunning(const QtRunning&) = delete;
    QtRunning& operator=(const QtRunning&) = delete;

private:
    std::unique_ptr<SingleDocTemplate>& m_windows;
};

}  // namespace

Application::Application(const ResourceTable& resources) : m_resources(resources)
{
    g_current = this;
    AddCommand(cmd::kAppExit, [this] { OnAppExit(); });
}

Application::~Application()
{
    // Windows go before the application they ask for settings and resources.
    m_docTemplate.reset();
    if (g_current == this) {
        g_current = nullptr;
    }
}

Application* Application::Current()
{
    return g_current;
}

bool Application::InitInstance()
{
    return true;
}

int Application::ExitInstance()
{
    // The list is never filled here, so only what was loaded goes back.
    if (std::all_of(m_recentFiles.cbegin(), m_recentFiles.cend(), [](const QString& f) { return f.isEmpty(); })) {
        return 0;
    }
    const std::unique_ptr<QSettings> settings = OpenProfile(ProfilePath());
    if (settings == nullptr) {
        return 0;
    }
    settings->remove(kRecentSection);
    for (qsizetype i = 0; i < m_recentFiles.size(); ++i) {
        if (!m_recentFiles[i].isEmpty()) {
            settings->setValue(Key(kRecentSection, kRecentEntry.arg(i + 1)), m_recentFiles[i]);
        }
    }
    settings->sync();
    return 0;
}

int Application::Run()
{
    QApplication::exec();
    const int code = ExitInstance();
    // The application object may outlive the Qt application (a global one does),
    // so its windows go now, while Qt can still take them down.
    m_docTemplate.reset();
    return code;
}

QString Application::AppName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

Frame* Application::MainWindow() const
{
    return m_docTemplate != nullptr ? m_docTemplate->GetFrame() : nullptr;
}

void Application::SetRegistryKey(const QString& key)
{
    m_registryKey = key;
}

void Application::LoadStdProfileSettings(int recentCount)
{
    m_recentFiles.clear();
    for (int i = 1; i <= recentCount; ++i) {
        m_recentFiles.append(ProfileValue(kRecentSection, kRecentEntry.arg(i)).toString());
    }
}

QString Application::ProfilePath() const
{
    // Asked every time, so that the profile follows XDG_CONFIG_HOME as it is now.
    QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/');
    if (!m_registryKey.isEmpty()) {
        path += m_registryKey + QLatin1Char('/');
    }
    return path + AppName() + QStringLiteral(".conf");
}

int Application::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    const QVariant value = ProfileValue(section, entry);
    // QVariant::toInt wraps a number beyond 32 bits into range (4294967297 reads
    // as 1), which would turn a damaged value into a valid-looking one.
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(number);
}

QString Application::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    const QVariant value = ProfileValue(section, entry);
    return value.isValid() ? value.toString() : defaultValue;
}

QVariant Application::ProfileValue(const QString& section, const QString& entry) const
{
    const std::unique_ptr<const QSettings> settings = OpenProfile(ProfilePath());
    return settings != nullptr ? settings->value(Key(section, entry)) : QVariant();
}

bool Application::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    return WriteProfileValue(section, entry, value);
}

bool Application::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    return WriteProfileValue(section, entry, value);
}

bool Application::WriteProfileValue(const QString& section, const QString& entry, const QVariant& value)
{
    const std::unique_ptr<QSettings> settings = OpenProfile(ProfilePath());
    if (settings == nullptr) {
        return false;
    }
    settings->setValue(Key(section, entry), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void Application::AddDocTemplate(std::unique_ptr<SingleDocTemplate> docTemplate)
{
    m_docTemplate = std::move(docTemplate);
}

void Application::ParseCommandLine(CommandLineInfo& info) const
{
    // Qt has taken its own options out already; the first plain argument names a file.
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(QLatin1Char('-'))) {
            continue;
        }
        info.command = CommandLineInfo::Shell::FileOpen;
        info.fileName = argument;
        return;
    }
    info.command = CommandLineInfo::Shell::FileNew;
}

bool Application::ProcessShellCommand(const CommandLineInfo& info)
{
    if (m_docTemplate == nullptr) {
        return false;
    }
    if (info.command == CommandLineInfo::Shell::FileOpen) {
        return m_docTemplate->OpenDocumentFile(&info.fileName);
    }
    return m_docTemplate->OpenDocumentFile(nullptr);
}

int Application::MessageBox(const QString& text, unsigned type)
{
    QMessageBox box(IconFor(type), AppName(), text, QMessageBox::Ok, MainWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return kIdOk;
}

int Application::QuestionBox(const QString& text, const QString& go, const QString& stay, unsigned type)
{
    QMessageBox box(IconFor(type), AppName(), text, QMessageBox::NoButton, MainWindow());
    box.setTextFormat(Qt::PlainText);
    const QAbstractButton* goButton = box.addButton(go, QMessageBox::AcceptRole);
    QPushButton* stayButton = box.addButton(stay, QMessageBox::RejectRole);
    box.setDefaultButton(stayButton);
    box.setEscapeButton(stayButton);
    box.exec();
    return box.clickedButton() == goButton ? kIdOk : kIdCancel;
}

void Application::OnFileNew()
{
    if (m_docTemplate != nullptr) {
        m_docTemplate->OpenDocumentFile(nullptr);
    }
}

void Application::OnFileOpen()
{
    const QString path = PromptFileName(MainWindow(), false);
    if (!path.isEmpty() && m_docTemplate != nullptr) {
        // Nothing is read from the file, so it does not join the recent-file list either.
        m_docTemplate->OpenDocumentFile(&path);
    }
}

void Application::OnAppExit()
{
    if (Frame* frame = MainWindow()) {
        frame->close();
    }
}

const DialogTemplate* FindDialogTemplate(int id)
{
    const Application* app = Application::Current();
    if (app == nullptr) {
        return nullptr;
    }
    const auto found = app->Resources().dialogs.find(id);
    return found == app->Resources().dialogs.end() ? nullptr : &found->second;
}

QString FindResourceString(int id)
{
    const Application* app = Application::Current();
    if (app == nullptr) {
        return {};
    }
    const auto found = app->Resources().strings.find(id);
    return found == app->Resources().strings.end() ? QString() : found->second;
}

QString TranslateResource(const QString& text)
{
    const Application* app = Application::Current();
    if (app == nullptr || app->Resources().textContext == nullptr || text.isEmpty()) {
        return text;
    }
    return QCoreApplication::translate(app->Resources().textContext, text.toUtf8().constData());
}

QString LoadTranslations(const QLocale& locale, const QString& name, const QString& folder)
{
    // Owned by the Qt application, so they go with it; a second call replaces them.
    static QList<QPointer<QTranslator>> installed;
    for (const QPointer<QTranslator>& translator : std::as_const(installed)) {
        if (!translator.isNull()) {
            QCoreApplication::removeTranslator(translator.data());
            delete translator.data();
        }
    }
    installed.clear();
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // English first means English, even when a later language has a catalogue.
        if (language == QLatin1String("C") || language == QLatin1String("en")
            || language.startsWith(QLatin1String("en_"))) {
            return {};
        }
        auto* own = new QTranslator(QCoreApplication::instance());
        if (!own->load(name + QLatin1Char('_') + language, folder)) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        installed.append(own);
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            installed.append(qt);
        } else {
            delete qt;
        }
        return own->language().isEmpty() ? language : own->language();
    }
    return {};
}

void Application::SetTranslations(const QString& name, const QString& folder)
{
    m_translationName = name;
    m_translationFolder = folder;
}

int AppMain(int argc, char** argv)
{
    const char* name = ProgramName(argc, argv);
    if (!HasDisplay(argc, argv)) {
        std::fprintf(stderr, "%s: no display found (set DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM)\n", name);
        return 1;
    }
    std::optional<DisplayOpening> opening(std::in_place, name);
    QApplication qtApp(argc, argv);
    opening.reset();
    Application* app = Application::Current();
    if (app == nullptr) {
        return 1;
    }
    if (!app->m_translationName.isEmpty()) {
        const QDir binaries(QCoreApplication::applicationDirPath());
        LoadTranslations(QLocale(), app->m_translationName, binaries.filePath(app->m_translationFolder));
    }
    // Made after the Qt application, so it ends first on every way out of here.
    const QtRunning running(app->m_docTemplate);
    if (!app->InitInstance()) {
        app->ExitInstance();
        return 1;
    }
    return app->Run();
}

}  // namespace platform
