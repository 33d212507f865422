#pragma once

// A small application framework on Qt Widgets: an application object with a
// per-user profile, one document with one frame and one form view, a command
// bar, modal dialogs and message boxes. Windows are built from resource tables
// that the application hands over, with sizes in dialog units.

#include <QDialog>
#include <QFont>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class QToolBar;

namespace platform {

/** Commands the framework knows by number. */
namespace cmd {
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
} // namespace cmd

/** Message-box icon classes, by their traditional values. */
inline constexpr unsigned kIconStop = 0x10;
inline constexpr unsigned kIconQuestion = 0x20;
inline constexpr unsigned kIconExclamation = 0x30;
inline constexpr unsigned kIconInformation = 0x40;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

/** Window show commands understood by Frame::ShowWindow. */
inline constexpr int kShowHide = 0;
inline constexpr int kShow = 5;

// ---------------------------------------------------------------- resources

struct MenuItem {
    QString text;     // with '&' marking the access key
    int command = 0;  // 0: a separator
};
struct MenuPopup {
    QString text;
    std::vector<MenuItem> items;
};
using MenuTemplate = std::vector<MenuPopup>;

struct Accelerator {
    QKeySequence key;
    int command;
};

enum class ControlKind { Label, Icon, Edit, ComboBox, PushButton };

/** Control styles; only what the templates here use. */
namespace style {
inline constexpr unsigned kTabStop = 0x1;
inline constexpr unsigned kGroup = 0x2;
inline constexpr unsigned kBorder = 0x4;
inline constexpr unsigned kAutoHScroll = 0x8;
inline constexpr unsigned kPassword = 0x10;
inline constexpr unsigned kMultiline = 0x20;
inline constexpr unsigned kReadOnly = 0x40;
inline constexpr unsigned kVScroll = 0x80;
inline constexpr unsigned kDropDownList = 0x100;
inline constexpr unsigned kNoPrefix = 0x200;
} // namespace style

/** One control of a dialog template; geometry in dialog units. For an icon, `text` is the icon id. */
struct ControlTemplate {
    int id;  // -1: a static control nobody addresses
    ControlKind kind;
    QString text;
    QRect box;
    unsigned style;
};

/** A form or dialog: size in dialog units, controls in tab order, list items by control id. */
struct DialogTemplate {
    QString caption;
    QSize size;
    std::vector<ControlTemplate> controls;
    std::vector<std::pair<int, QString>> listItems;
};

/** One command-bar button; `separator` buttons carry no command. */
struct ToolButton {
    int image;
    int command;
    bool separator;
};

/** Everything an application keeps in its resource script, by id. */
struct ResourceTable {
    std::map<int, MenuTemplate> menus;
    std::map<int, std::vector<Accelerator>> accelerators;
    std::map<int, QString> strings;
    std::map<int, DialogTemplate> dialogs;
    std::map<int, QStringList> icons;  // one image file per size
    std::map<int, QString> bitmaps;    // a strip of 16 x 16 images
};

/**
 * Dialog units of a font: a quarter of the average character width across,
 * an eighth of the character height down.
 */
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    [[nodiscard]] QRect ToPixels(const QRect& box) const;
    [[nodiscard]] QSize ToPixels(QSize size) const;

private:
    int m_baseWidth;
    int m_baseHeight;
};

/** The font forms and dialogs are laid out with. */
[[nodiscard]] QFont DialogFont();

/** Controls built from a template as children of one widget, found by id. */
class ControlSet {
public:
    /** Builds `tmpl`'s controls inside `parent` and returns the pixel size of the whole template. */
    QSize Build(QWidget& parent, const DialogTemplate& tmpl);
    [[nodiscard]] QWidget* Item(int id) const;

private:
    std::map<int, QWidget*> m_items;
};

/** Moves values between members and controls, one direction per pass. */
class DataExchange {
public:
    DataExchange(const ControlSet& controls, bool saveAndValidate)
        : m_controls(controls), m_saveAndValidate(saveAndValidate)
    {
    }
    /** An edit control's whole text. */
    void Text(int id, QString& value);
    /** The selected item of a list, -1 for none; writing an index outside the list clears the selection. */
    void ListIndex(int id, int& index);

private:
    const ControlSet& m_controls;
    bool m_saveAndValidate;
};

// ---------------------------------------------------------------- documents and windows

class Application;
class Document;
class Frame;

/** Something commands are routed to, with a table of the commands it handles. */
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    /** Runs the handler of `id`; false when this target has none. */
    bool OnCommand(int id);
    [[nodiscard]] bool Handles(int id) const { return m_commands.contains(id); }

protected:
    void AddCommand(int id, std::function<void()> handler);

private:
    std::map<int, std::function<void()>> m_commands;
};

/** A document that holds no data: opening reads nothing and saving writes nothing. */
class Document : public CommandTarget {
public:
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const QString& path);
    virtual bool OnSaveDocument(const QString& path);
    Document();
};

/** A view laid out by a dialog template; fills its frame's client area. */
class FormView : public QWidget, public CommandTarget {
public:
    explicit FormView(int templateId);
    /** Builds the form's controls as a child of `parent`. */
    virtual bool Create(QWidget* parent);
    /** Called once the document is ready: shows the members. */
    virtual void OnInitialUpdate();
    /** Reads the controls into the members (true) or writes the members into the controls. */
    bool UpdateData(bool saveAndValidate = true);
    [[nodiscard]] QWidget* GetDlgItem(int id) const { return m_controls.Item(id); }

protected:
    virtual void DoDataExchange(DataExchange& dx);

private:
    int m_templateId;
    ControlSet m_controls;
};

/** A modal dialog laid out by a dialog template, closed by its OK button. */
class Dialog : public QDialog {
public:
    explicit Dialog(int templateId, QWidget* parent = nullptr);
    /** Shows the dialog and returns kIdOk once the user closes it. */
    int DoModal();
    [[nodiscard]] QWidget* GetDlgItem(int id) const { return m_controls.Item(id); }

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);
    bool UpdateData(bool saveAndValidate = true);
    void CenterWindow();

private:
    int m_templateId;
    ControlSet m_controls;
};

/** The menu bar and the tool bar below it, built from a menu and a button table. */
class CommandBar {
public:
    bool Create(Frame& frame);
    bool InsertMenuBar(int menuId);
    bool AddBitmap(int bitmapId, int imageCount);
    bool AddButtons(std::span<const ToolButton> buttons);
    /** Close and help boxes belong to the window manager here, so there is nothing to add. */
    bool AddAdornments(unsigned flags);

private:
    Frame* m_frame = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::vector<QPixmap> m_images;
};

/** The main window: routes commands to its view, its document and the application. */
class Frame : public QMainWindow, public CommandTarget {
public:
    Frame();
    /** Creates the window for resource `resourceId` with its view; false when OnCreate fails. */
    bool LoadFrame(int resourceId, Document* document, std::function<FormView*()> makeView);
    [[nodiscard]] FormView* GetActiveView() const { return m_view; }
    void ShowWindow(int command);
    void UpdateWindow();
    void InitialUpdateFrame();
    /** Dispatches a command: view, then document, then frame, then application. */
    bool RouteCommand(int id);
    /** Whether anything along the route handles `id`; commands without a handler stay disabled. */
    [[nodiscard]] bool CanRoute(int id) const;
    /** Commands are not dispatched while a modal command is running. */
    void SetBusy(bool busy) { m_busy = busy; }

protected:
    /** Creates the view; returns -1 to fail the window's creation. */
    virtual int OnCreate();
    void closeEvent(QCloseEvent* event) override;

private:
    Document* m_document = nullptr;
    FormView* m_view = nullptr;
    std::function<FormView*()> m_makeView;
    bool m_busy = false;
};

/** One document, one frame and one view, created together. */
class SingleDocTemplate {
public:
    SingleDocTemplate(int resourceId, std::function<std::unique_ptr<Document>()> makeDocument,
                      std::function<Frame*()> makeFrame, std::function<FormView*()> makeView);
    ~SingleDocTemplate();
    /** Creates (or re-initialises) the document, with its frame and view on first use. */
    bool OpenDocumentFile(const QString* path);
    [[nodiscard]] Frame* GetFrame() const { return m_frame; }

private:
    int m_resourceId;
    std::function<std::unique_ptr<Document>()> m_makeDocument;
    std::function<Frame*()> m_makeFrame;
    std::function<FormView*()> m_makeView;
    std::unique_ptr<Document> m_document;
    QPointer<Frame> m_frame;
};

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

    void AddDocTemplate(std::unique_ptr<SingleDocTemplate> docTemplate);
    void ParseCommandLine(CommandLineInfo& info) const;
    bool ProcessShellCommand(const CommandLineInfo& info);

    /** Modal box with an OK button, the application's name as caption and the icon class of `type`. */
    int MessageBox(const QString& text, unsigned type);

protected:
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();

private:
    /** The stored value, invalid when it is missing or the profile cannot be read. */
    [[nodiscard]] QVariant ProfileValue(const QString& section, const QString& entry) const;
    bool WriteProfileValue(const QString& section, const QString& entry, const QVariant& value);

    const ResourceTable& m_resources;
    QString m_registryKey;
    QStringList m_recentFiles;
    std::unique_ptr<SingleDocTemplate> m_docTemplate;
};

/** Asks for a file to open (save = false) or a file name to save under; empty when cancelled. */
[[nodiscard]] QString PromptFileName(QWidget* parent, bool save);

/**
 * The program's entry: refuses to start without a display, makes the Qt
 * application, then runs Application::Current() as InitInstance and Run.
 */
int AppMain(int argc, char** argv);

} // namespace platform
