#pragma once

#include "platform/resources.h"

#include <QRect>
#include <QSize>
#include <QWidget>

#include <map>
#include <vector>

namespace platform {

/**
 * Controls built from a template as children of one widget, found by id.
 *
 * The template's positions are the natural layout. Two things are added to it:
 * a label names the edit or list beside it (its buddy, for keys and screen
 * readers), and the column of such labels widens to its texts, pushing the
 * controls right of it by the same amount. Room beyond the natural size goes to
 * the controls that reach the template's right edge (fields grow, the others
 * keep their size and follow) and, downwards, to the multi-line fields that
 * reach its bottom edge.
 */
class ControlSet {
public:
    /** Builds `tmpl`'s controls inside `parent` and returns the natural pixel size of the whole form. */
    QSize Build(QWidget& parent, const DialogTemplate& tmpl);
    /** Places the controls for a form of `area` pixels; never smaller than the natural layout. */
    void Arrange(QSize area) const;
    /** Shows or hides the notes for their texts now; returns the natural pixel size that gives them. */
    QSize Refit();
    [[nodiscard]] QWidget* Item(int id) const;

private:
    struct Placed {
        QWidget* widget;
        QRect natural;
        bool widens = false;   // takes extra width
        bool follows = false;  // moves right by the extra width
        bool deepens = false;  // takes extra height
        bool note = false;     // shown with a text only; moves down as the fields above deepen
    };

    std::vector<Placed> m_placed;
    QSize m_natural;
    QSize m_withoutNotes;  // the natural size while every note is hidden
    int m_noteMargin = 0;  // kept under a note shown, as the form keeps at its left
    std::map<int, QWidget*> m_items;
};

}  // namespace platform
