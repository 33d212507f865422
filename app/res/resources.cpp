// What the window is made of, as tables: the menu, the keys, the document
// string, the calculator form, the About box and the pictures.

#include "app/res/resource.h"

#include <quillet/version.h>

#include <QCoreApplication>

namespace {

using platform::ControlKind;
namespace ws = platform::style;

constexpr unsigned kLineEdit = ws::kBorder | ws::kTabStop;

platform::DialogTemplate CalculatorForm()
{
    platform::DialogTemplate form;
    form.size = QSize(135, 141);
    // Template order is tab order.
    form.controls = {
        {IDC_METHOD, ControlKind::ComboBox, {}, QRect(43, 7, 85, 60), ws::kTabStop},
        {IDC_CHALLENGE, ControlKind::Edit, {}, QRect(43, 25, 85, 14), kLineEdit},
        {IDC_PASSWORD, ControlKind::Edit, {}, QRect(43, 45, 85, 14), kLineEdit | ws::kPassword},
        {IDC_CALCULATE, ControlKind::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("Resources", "&Calculate")),
         QRect(78, 63, 50, 14), ws::kTabStop},
        {IDC_RESULT,
         ControlKind::Edit,
         {},
         QRect(43, 83, 85, 37),
         ws::kBorder | ws::kTabStop | ws::kMultiline | ws::kReadOnly},
        // Beside the result, under its label; Alt+C is Calculate's and Alt+O the Options menu's.
        {IDC_COPY, ControlKind::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("Resources", "Co&py")),
         QRect(7, 106, 33, 14), ws::kTabStop},
        {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("Resources", "Method:")), QRect(7, 7, 28, 8), 0},
        {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("Resources", "Challenge:")), QRect(7, 25, 35, 8), 0},
        {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("Resources", "Password:")), QRect(7, 45, 34, 8), 0},
        {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("Resources", "Result:")), QRect(7, 83, 24, 8), 0},
        // What the seed book says about the answer, in full: the form grows by its lines.
        {IDC_NOTE, ControlKind::Label, {}, QRect(7, 124, 121, 8), ws::kNote},
    };
    form.listItems = {
        {IDC_METHOD, QStringLiteral("otp-md4")},
        {IDC_METHOD, QStringLiteral("otp-md5")},
        {IDC_METHOD, QStringLiteral("otp-sha1")},
        {IDC_METHOD, QStringLiteral("otp-rmd160")},
    };
    return form;
}

platform::DialogTemplate AboutBox()
{
    platform::DialogTemplate about;
    about.caption = QStringLiteral(QT_TRANSLATE_NOOP("Resources", "About Quillet"));
    about.size = QSize(125, 62);
    about.controls = {
        {-1, ControlKind::Icon, QString::number(IDR_MAINFRAME), QRect(7, 7, 21, 20), 0},
        {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("Resources", "Quillet Version 0.1")),
         QRect(40, 10, 65, 8), 0},
        {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("Resources", "S/Key compatible")),
         QRect(40, 19, 65, 8), 0},
        {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("Resources", "OTP generator.")), QRect(40, 29, 65, 8),
         0},
        //: %1 is the version number, 1.0.0.1 for instance.
        {-1, ControlKind::Label, QStringLiteral(QT_TRANSLATE_NOOP("Resources", "Build %1")), QRect(40, 47, 65, 8), 0,
         QLatin1String(quillet::version::kText)},
    };
    return about;
}

platform::ResourceTable MakeResources()
{
    platform::ResourceTable table;
    // The texts below are English; the platform looks each up in this context when it shows it.
    table.textContext = "Resources";
    // The access keys (&) of one menu differ from each other in every language.
    table.menus[IDR_MAINFRAME] = {
        {QStringLiteral(QT_TRANSLATE_NOOP("Resources", "&File")),
         {{QStringLiteral(QT_TRANSLATE_NOOP("Resources", "&About Quillet...")), ID_APP_ABOUT},
          {{}, 0},
          {QStringLiteral(QT_TRANSLATE_NOOP("Resources", "E&xit")), ID_APP_EXIT}}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Resources", "&Options")),
         {{QStringLiteral(QT_TRANSLATE_NOOP("Resources", "&SHA-1 as RFC 2289")), ID_OPTIONS_SHA1_RFC_ORDER},
          {QStringLiteral(QT_TRANSLATE_NOOP("Resources", "&Remember seeds")), ID_OPTIONS_REMEMBER_SEEDS},
          {QStringLiteral(QT_TRANSLATE_NOOP("Resources", "E&xport seeds...")), ID_OPTIONS_EXPORT_SEEDS},
          {QStringLiteral(QT_TRANSLATE_NOOP("Resources", "&Import seeds...")), ID_OPTIONS_IMPORT_SEEDS},
          {QStringLiteral(QT_TRANSLATE_NOOP("Resources", "&Forget all seeds...")), ID_OPTIONS_FORGET_SEEDS}}},
    };
    table.accelerators[IDR_MAINFRAME] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
        {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
        {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
        {QKeySequence(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
        {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
        {QKeySequence(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
        {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
    };
    // Window title, document name, new-file name, filter name, extension, type id, type name.
    table.strings[IDR_MAINFRAME] = QStringLiteral("Quillet\n\nQuillet\n\n\nQuillet.Document\nQuillet Document");
    // A command's prompt: status text, then the short name.
    // Only the status text is shown, and translated: the short name is the menu item's.
    table.strings[ID_OPTIONS_SHA1_RFC_ORDER] =
        QStringLiteral(QT_TRANSLATE_NOOP("Resources",
                                         "Answers otp-sha1 as RFC 2289's examples do; turn this on when "
                                         "a server refuses the otp-sha1 answers."))
        + QStringLiteral("\nSHA-1 as RFC 2289");
    table.strings[ID_OPTIONS_REMEMBER_SEEDS] =
        QStringLiteral(QT_TRANSLATE_NOOP("Resources",
                                         "Remembers each seed's lowest count answered and a check of its "
                                         "pass phrase, and asks before a login is wasted or given away."))
        + QStringLiteral("\nRemember seeds");
    table.strings[ID_OPTIONS_FORGET_SEEDS] =
        QStringLiteral(QT_TRANSLATE_NOOP("Resources", "Empties the seed book.")) + QStringLiteral("\nForget all seeds");
    table.strings[ID_OPTIONS_EXPORT_SEEDS] =
        QStringLiteral(QT_TRANSLATE_NOOP("Resources",
                                         "Shows the seed book as QR codes and lines of text, for another device "
                                         "to import."))
        + QStringLiteral("\nExport seeds");
    table.strings[ID_OPTIONS_IMPORT_SEEDS] =
        QStringLiteral(QT_TRANSLATE_NOOP("Resources",
                                         "Takes the lowest counts another device exported into the seed book, "
                                         "after showing every change."))
        + QStringLiteral("\nImport seeds");
    table.dialogs[IDD_ABOUTBOX] = AboutBox();
    table.dialogs[IDD_PENDRA_FORM] = CalculatorForm();
    // The 64-pixel icon and the doubled bitmap serve screens at twice the density.
    table.icons[IDR_MAINFRAME] = {QStringLiteral(":/quillet/icon1-32.png"), QStringLiteral(":/quillet/icon1-16.png"),
                                  QStringLiteral(":/quillet/icon1-64.png")};
    table.bitmaps[IDR_MAINFRAME] = {QStringLiteral(":/quillet/bitmap1.png"),
                                    QStringLiteral(":/quillet/bitmap1@2x.png")};
    return table;
}

}  // namespace

const platform::ResourceTable& QuilletResources()
{
    static const platform::ResourceTable table = MakeResources();
    return table;
}
