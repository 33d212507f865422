// The application object: profile, document template, command line, message boxes, entry.

#include "platform/application.h"

#include "platform/dialog.h"
#include "platform/doc_template.h"
#include "platform/file_prompt.h"
#include "platform/frame_wnd.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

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

} // namespace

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

QString Application::GetProfileString(const QString& section, const QString& entry,
                                      const QString& defaultValue) const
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

int AppMain(int argc, char** argv)
{
    if (!HasDisplay(argc, argv)) {
        const char* slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
        const char* name = slash != nullptr ? slash + 1 : (argc > 0 ? argv[0] : "quillet");
        std::fprintf(stderr, "%s: no display found (set DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM)\n", name);
        return 1;
    }
    QApplication qtApp(argc, argv);
    Application* app = Application::Current();
    if (app == nullptr) {
        return 1;
    }
    if (!app->InitInstance()) {
        app->ExitInstance();
        return 1;
    }
    return app->Run();
}

} // namespace platform
