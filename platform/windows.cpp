// Documents, views, dialogs, the frame with its command bar, and the template that ties them.

#include "platform/platform.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace platform {

namespace {

// Pixel side of each command-bar image: AddBitmap cuts strips into squares of it, and Create sets
// the bar's icon size to match.
constexpr int kButtonImageSide = 16;

// Null without a current application or such a template; otherwise a pointer into the
// application's resource table.
const DialogTemplate* FindTemplate(int id)
{
    const Application* app = Application::Current();
    if (app == nullptr) {
        return nullptr;
    }
    const auto found = app->Resources().dialogs.find(id);
    return found == app->Resources().dialogs.end() ? nullptr : &found->second;
}

// Empty without an application or such a string, so the title stays blank.
QString FindString(int id)
{
    const Application* app = Application::Current();
    if (app == nullptr) {
        return {};
    }
    const auto found = app->Resources().strings.find(id);
    return found == app->Resources().strings.end() ? QString() : found->second;
}

} // namespace

// ---------------------------------------------------------------- commands

bool CommandTarget::OnCommand(int id)
{
    // Only ids added with AddCommand are handled; false lets RouteCommand try the next target.
    const auto found = m_commands.find(id);
    if (found == m_commands.end()) {
        return false;
    }
    // The handler may replace the table's entry while it runs.
    const std::function<void()> handler = found->second;
    handler();
    return true;
}

void CommandTarget::AddCommand(int id, std::function<void()> handler)
{
    m_commands[id] = std::move(handler);
}

// ---------------------------------------------------------------- document

Document::Document()
{
    // The prompt is parented to the main window when there is an application; an empty path saves
    // nothing.
    AddCommand(cmd::kFileSave, [this] {
        const Application* app = Application::Current();
        const QString path = PromptFileName(app != nullptr ? app->MainWindow() : nullptr, true);
        if (!path.isEmpty()) {
            OnSaveDocument(path);
        }
    });
}

// Accepts by default; when this returns false OpenDocumentFile fails and drops a frame it made.
bool Document::OnNewDocument()
{
    return true;
}

bool Document::OnOpenDocument(const QString& /*path*/)
{
    return true;
}

bool Document::OnSaveDocument(const QString& /*path*/)
{
    // There is no content, and creating the file would truncate whatever the
    // user picked, so the file is left as it is.
    return true;
}

// ---------------------------------------------------------------- form view

FormView::FormView(int templateId) : m_templateId(templateId) {}

bool FormView::Create(QWidget* parent)
{
    // Without its template nothing is built, and Frame::OnCreate then deletes the view.
    const DialogTemplate* tmpl = FindTemplate(m_templateId);
    if (tmpl == nullptr) {
        return false;
    }
    setParent(parent);
    // Build returns the size the controls need; as the minimum it keeps the frame's adjustSize
    // from shrinking the form.
    const QSize size = m_controls.Build(*this, *tmpl);
    setMinimumSize(size);
    resize(size);
    return true;
}

void FormView::OnInitialUpdate()
{
    UpdateData(false);
}

bool FormView::UpdateData(bool saveAndValidate)
{
    // The subclass's DoDataExchange moves each value in the direction given; the result is always
    // true.
    DataExchange dx(m_controls, saveAndValidate);
    DoDataExchange(dx);
    return true;
}

void FormView::DoDataExchange(DataExchange& /*dx*/) {}

// ---------------------------------------------------------------- dialog

Dialog::Dialog(int templateId, QWidget* parent)
    : QDialog(parent != nullptr ? parent
                                : (Application::Current() != nullptr ? Application::Current()->MainWindow() : nullptr)),
      m_templateId(templateId)
{
}

int Dialog::DoModal()
{
    // Gives -1 for a missing template or a refusing OnInitDialog; otherwise kIdOk when accepted,
    // kIdCancel for Escape or closing.
    const DialogTemplate* tmpl = FindTemplate(m_templateId);
    if (tmpl == nullptr) {
        return -1;
    }
    setWindowTitle(tmpl->caption);
    auto* body = new QWidget(this);
    const QSize size = m_controls.Build(*body, *tmpl);
    body->setFixedSize(size);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFont(DialogFont());

    // Runs once the controls exist, so UpdateData(false) has something to fill.
    if (!OnInitDialog()) {
        return -1;
    }
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange& /*dx*/) {}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(m_controls, saveAndValidate);
    DoDataExchange(dx);
    return true;
}

void Dialog::CenterWindow()
{
    // The size is settled first so frameGeometry gives the final extent; a 400 by 300 frame
    // centred on a 1920 by 1040 area at the origin lands at (760, 370).
    adjustSize();
    QRect area;
    // A visible parent's window is the area, else the screen's available area; with neither
    // nothing moves.
    if (parentWidget() != nullptr && parentWidget()->isVisible()) {
        area = parentWidget()->window()->frameGeometry();
    } else if (const QScreen* screen = this->screen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    QRect mine = frameGeometry();
    mine.moveCenter(area.center());
    move(mine.topLeft());
}

// ---------------------------------------------------------------- command bar

bool CommandBar::Create(Frame& frame)
{
    // InsertMenuBar and AddButtons go through m_frame, so it is set first.
    m_frame = &frame;
    m_toolBar = new QToolBar(QStringLiteral("Command bar"), &frame);
    m_toolBar->setObjectName(QStringLiteral("commandBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(kButtonImageSide, kButtonImageSide));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Hiding the only way to the About box from a context menu helps nobody.
    m_toolBar->toggleViewAction()->setEnabled(false);
    frame.addToolBar(Qt::TopToolBarArea, m_toolBar);
    return true;
}

bool CommandBar::InsertMenuBar(int menuId)
{
    const Application* app = Application::Current();
    // Fails before Create or without an application or menu; otherwise the menu bar is rebuilt
    // from scratch.
    if (m_frame == nullptr || app == nullptr) {
        return false;
    }
    const auto found = app->Resources().menus.find(menuId);
    if (found == app->Resources().menus.end()) {
        return false;
    }
    QMenuBar* bar = m_frame->menuBar();
    bar->clear();
    for (const MenuPopup& popup : found->second) {
        QMenu* menu = bar->addMenu(popup.text);
        for (const MenuItem& item : popup.items) {
            if (item.command == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(item.text);
            action->setData(item.command);
            // Enabled only when some target on the route handles the command when the item is
            // built.
            action->setEnabled(m_frame->CanRoute(item.command));
            Frame* frame = m_frame;
            const int command = item.command;
            QObject::connect(action, &QAction::triggered, frame, [frame, command] { frame->RouteCommand(command); });
        }
    }
    return true;
}

bool CommandBar::AddBitmap(int bitmapId, int imageCount)
{
    const Application* app = Application::Current();
    if (app == nullptr) {
        return false;
    }
    const auto found = app->Resources().bitmaps.find(bitmapId);
    if (found == app->Resources().bitmaps.end()) {
        return false;
    }
    const QPixmap strip(found->second);
    // Three images need a strip at least 48 pixels wide, cut at x 0, 16 and 32.
    if (strip.isNull() || strip.width() < imageCount * kButtonImageSide) {
        return false;
    }
    // Appended after earlier bitmaps' images; ToolButton::image indexes this combined list, so
    // load order matters.
    for (int i = 0; i < imageCount; ++i) {
        m_images.push_back(strip.copy(i * kButtonImageSide, 0, kButtonImageSide, kButtonImageSide));
    }
    return true;
}

bool CommandBar::AddButtons(std::span<const ToolButton> buttons)
{
    if (m_toolBar == nullptr) {
        return false;
    }
    for (const ToolButton& button : buttons) {
        if (button.separator) {
            m_toolBar->addSeparator();
            continue;
        }
        // An out-of-range image stops with false, leaving the buttons before it on the bar.
        if (button.image < 0 || static_cast<std::size_t>(button.image) >= m_images.size()) {
            return false;
        }
        QAction* action = m_toolBar->addAction(QIcon(m_images[static_cast<std::size_t>(button.image)]), QString());
        action->setData(button.command);
        // The frame is known here, since a non-null bar means Create has set m_frame.
        action->setEnabled(m_frame->CanRoute(button.command));
        // The button shows no text; the menu's wording still serves as its tip.
        for (const QAction* item : m_frame->menuBar()->findChildren<QAction*>()) {
            if (item->data().toInt() == button.command && !item->text().isEmpty()) {
                // Needs InsertMenuBar first, or no tip is found; a menu text "&Save..." gives the
                // tip "Save".
                action->setToolTip(QString(item->text()).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
                break;
            }
        }
        Frame* frame = m_frame;
        const int command = button.command;
        QObject::connect(action, &QAction::triggered, frame, [frame, command] { frame->RouteCommand(command); });
    }
    return true;
}

bool CommandBar::AddAdornments(unsigned /*flags*/)
{
    // Flags are not used; success only means Create has run.
    return m_toolBar != nullptr;
}

// ---------------------------------------------------------------- frame

Frame::Frame() = default;

bool Frame::LoadFrame(int resourceId, Document* document, std::function<FormView*()> makeView)
{
    m_document = document;
    m_makeView = std::move(makeView);

    // The document string's first field is the window title.
    setWindowTitle(FindString(resourceId).section(QLatin1Char('\n'), 0, 0));
    if (const Application* app = Application::Current()) {
        const auto icon = app->Resources().icons.find(resourceId);
        if (icon != app->Resources().icons.end()) {
            QIcon windowIcon;
            // All files go into one icon, from which Qt picks the fitting size.
            for (const QString& file : icon->second) {
                windowIcon.addFile(file);
            }
            setWindowIcon(windowIcon);
        }
    }
    // The view is made here, before the accelerators, because CanRoute asks the view which
    // commands it handles; on false the caller deletes the frame.
    if (OnCreate() == -1) {
        return false;
    }

    if (const Application* app = Application::Current()) {
        const auto table = app->Resources().accelerators.find(resourceId);
        if (table != app->Resources().accelerators.end()) {
            for (const Accelerator& accelerator : table->second) {
                auto* action = new QAction(this);
                action->setShortcut(accelerator.key);
                // The key works anywhere in this window, and adding the action to the frame makes
                // it live without a menu.
                action->setShortcutContext(Qt::WindowShortcut);
                action->setData(accelerator.command);
                // A key whose command nobody handles stays with the focused control,
                // so the editing keys keep working in the text fields.
                action->setEnabled(CanRoute(accelerator.command));
                const int command = accelerator.command;
                connect(action, &QAction::triggered, this, [this, command] { RouteCommand(command); });
                addAction(action);
            }
        }
    }
    adjustSize();
    return true;
}

int Frame::OnCreate()
{
    // Gives -1 without a factory, for a null view or for one that cannot be built, which is
    // deleted; a built view becomes the frame's central widget.
    if (!m_makeView) {
        return -1;
    }
    FormView* view = m_makeView();
    if (view == nullptr) {
        return -1;
    }
    if (!view->Create(this)) {
        delete view;
        return -1;
    }
    m_view = view;
    setCentralWidget(view);
    return 0;
}

void Frame::ShowWindow(int command)
{
    // Only kShowHide hides; any other value shows the window.
    if (command == kShowHide) {
        hide();
    } else {
        show();
    }
}

void Frame::UpdateWindow()
{
    // A hidden frame is not painted; a visible one repaints at once rather than waiting for the
    // event loop.
    if (isVisible()) {
        repaint();
    }
}

void Frame::InitialUpdateFrame()
{
    if (m_view != nullptr) {
        m_view->OnInitialUpdate();
    }
}

bool Frame::RouteCommand(int id)
{
    // While m_busy is set every command is refused; otherwise view, document, frame and
    // application are asked in turn and the first handler wins.
    if (m_busy) {
        return false;
    }
    if (m_view != nullptr && m_view->OnCommand(id)) {
        return true;
    }
    if (m_document != nullptr && m_document->OnCommand(id)) {
        return true;
    }
    if (OnCommand(id)) {
        return true;
    }
    Application* app = Application::Current();
    return app != nullptr && app->OnCommand(id);
}

bool Frame::CanRoute(int id) const
{
    // The same four targets, asked by Handles alone; m_busy is not consulted.
    const Application* app = Application::Current();
    return (m_view != nullptr && m_view->Handles(id)) || (m_document != nullptr && m_document->Handles(id)) ||
           Handles(id) || (app != nullptr && app->Handles(id));
}

void Frame::closeEvent(QCloseEvent* event)
{
    // A command in progress still uses the view; the window goes once it is done.
    if (m_busy) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------- document template

SingleDocTemplate::SingleDocTemplate(int resourceId, std::function<std::unique_ptr<Document>()> makeDocument,
                                     std::function<Frame*()> makeFrame, std::function<FormView*()> makeView)
    : m_resourceId(resourceId), m_makeDocument(std::move(makeDocument)), m_makeFrame(std::move(makeFrame)),
      m_makeView(std::move(makeView))
{
}

SingleDocTemplate::~SingleDocTemplate()
{
    // A frame that closed and deleted itself has nulled this guarded pointer, and deleting null
    // does nothing.
    delete m_frame.data();
}

bool SingleDocTemplate::OpenDocumentFile(const QString* path)
{
    // The document is made on the first call and kept; the frame is remade only once the old one
    // has gone.
    const bool created = m_document == nullptr;
    if (created) {
        m_document = m_makeDocument();
        if (m_document == nullptr) {
            return false;
        }
    }
    bool newFrame = false;
    if (m_frame.isNull()) {
        Frame* frame = m_makeFrame();
        if (frame == nullptr) {
            return false;
        }
        // Closing deletes the frame and nulls m_frame, so the next call builds another around the
        // same document.
        frame->setAttribute(Qt::WA_DeleteOnClose);
        // The template keeps owning the document; the frame gets it by raw pointer.
        if (!frame->LoadFrame(m_resourceId, m_document.get(), m_makeView)) {
            delete frame;
            if (created) {
                m_document.reset();
            }
            return false;
        }
        m_frame = frame;
        newFrame = true;
    }
    // A null path starts a new document, any other opens that file; on failure a frame made in
    // this call goes, the document stays.
    const bool ready = path != nullptr ? m_document->OnOpenDocument(*path) : m_document->OnNewDocument();
    if (!ready) {
        if (newFrame) {
            delete m_frame.data();
        }
        return false;
    }
    m_frame->InitialUpdateFrame();
    return true;
}

} // namespace platform
