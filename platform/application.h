#pragma once

#include "platform/cmd_target.h"
#include "platform/resources.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace platform {

class Frame;
class SingleDocTemplate;

/** Message-box icon classes, by their traditional values. */
inline constexpr unsigned kIconStop = 0x10;
inline constexpr unsigned kIconExclamation = 0x30;
inline constexpr unsigned kIconInformation = 0x40;

/** What the command line asks for: a new document, or a file to open. */
struct CommandLineInfo {
    enum class Shell { FileNew, FileOpen } command = Shell::FileNew;
    QString fileName;
};

/**
 * The application object. Its name is the executable's file name without
 * directory and extension; it captions message boxes and names the profile.
 */
class Application : public CommandTarget {
public:
    explicit Application(const ResourceTable& resources);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /** The one application object alive, or null. */
    static Application* Current();

    virtual bool InitInstance();
    /** Saves the recent-file list; returns the exit code. */
    virtual int ExitInstance();
    /** Runs the event loop until the main window closes, then ExitInstance. */
    int Run();

    [[nodiscard]] QString AppName() const;
    [[nodiscard]] const ResourceTable& Resources() const { return m_resources; }
    [[nodiscard]] Frame* MainWindow() const;

    // The profile: one settings file per user, organisation and application.
    void SetRegistryKey(const QString& key);
    void LoadStdProfileSettings(int recentCount = 4);
    [[nodiscard]] QString ProfilePath() const;
    [[nodiscard]] int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    [[nodiscard]] QString GetProfileString(const QString& section, const QString& entry,
                                           const QString& defaultValue = {}) const;
    /** Writes at once; false when the profile could not be written. */
    bool WriteProfileInt(const QString& section, const QString& entry, int value);
    bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
    [[nodiscard]] const QStringList& RecentFiles() const { return m_recentFiles; }

    /**
     * The catalogue the window's texts are translated with, `name`_<language>.qm in
     * `folder` (relative to the executable's folder); AppMain loads it for the
     * user's locale before InitInstance.
     */
    void SetTranslations(const QString& name, const QString& folder);

    void AddDocTemplate(std::unique_ptr<SingleDocTemplate> docTemplate);
    void ParseCommandLine(CommandLineInfo& info) const;
    bool ProcessShellCommand(const CommandLineInfo& info);

    /** Modal box with an OK button, the application's name as caption and the icon class of `type`. */
    int MessageBox(const QString& text, unsigned type);
    /**
     * A question that a careless Enter does not answer: `stay` (the default
     * button, and what Escape and closing the box give) leaves everything as it
     * is; only `go` does what was asked. Returns kIdOk for `go`, else kIdCancel.
     */
    int QuestionBox(const QString& text, const QString& go, const QString& stay, unsigned type);

protected:
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();

private:
    friend int AppMain(int argc, char** argv);

    /** The stored value, invalid when it is missing or the profile cannot be read. */
    [[nodiscard]] QVariant ProfileValue(const QString& section, const QString& entry) const;
    bool WriteProfileValue(const QString& section, const QString& entry, const QVariant& value);

    const ResourceTable& m_resources;
    QString m_translationName;
    QString m_translationFolder;
    QString m_registryKey;
    QStringList m_recentFiles;
    std::unique_ptr<SingleDocTemplate> m_docTemplate;
};

/** Dialog template `id` of the current application, or null without one. */
[[nodiscard]] const DialogTemplate* FindDialogTemplate(int id);
/** String `id` of the current application, empty without one. */
[[nodiscard]] QString FindResourceString(int id);
/** A menu or template text of the current application in the language loaded, or as written. */
[[nodiscard]] QString TranslateResource(const QString& text);

/**
 * Loads the translation of the first of the user's languages that is the
 * source language or has a catalogue `name`_<language>.qm in `folder`, and Qt's
 * own for the same language, so one window never mixes two languages. Returns
 * the language chosen, empty when the texts stay as written.
 */
QString LoadTranslations(const QLocale& locale, const QString& name, const QString& folder);

/**
 * The program's entry: refuses to start without a display, makes the Qt
 * application, then runs Application::Current() as InitInstance and Run.
 * A display that cannot be opened, or that goes away while the program runs,
 * ends it with one line on standard error and status 1.
 */
int AppMain(int argc, char** argv);

}  // namespace platform
