#pragma once

// The tables an application keeps in its resource script: menus, keys,
// strings, form and dialog templates, pictures. Sizes are in dialog units.
// Texts are kept in the source language and translated where they are shown,
// so the tables can be built before any translation is loaded.

#include <QKeySequence>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace platform {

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

/** Control styles; only what the controls honour. */
namespace style {
inline constexpr unsigned kTabStop = 0x1;
inline constexpr unsigned kBorder = 0x4;
inline constexpr unsigned kPassword = 0x10;
inline constexpr unsigned kMultiline = 0x20;
inline constexpr unsigned kReadOnly = 0x40;
/**
 * A label under every other control that says something about the latest
 * outcome: it wraps its words, is shown only while it has a text, and the form
 * grows by the lines it needs, so nothing of it is cut off in any language.
 */
inline constexpr unsigned kNote = 0x80;
}  // namespace style

/** One control of a dialog template; geometry in dialog units. For an icon, `text` is the icon id. */
struct ControlTemplate {
    int id;  // -1: a static control nobody addresses
    ControlKind kind;
    QString text;
    QRect box;
    unsigned style;
    QString argument = {};  // fills %1 of the translated text: a version, a name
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
    std::map<int, QStringList> icons;    // one image file per size
    std::map<int, QStringList> bitmaps;  // a strip of 16 x 16 images, then the same strip at 2x, 3x...
    /** The translation context of the menus' and templates' texts; null leaves them as written. */
    const char* textContext = nullptr;
};

}  // namespace platform
