#pragma once

#include "platform/cmd_target.h"
#include "platform/control_set.h"
#include "platform/data_exchange.h"

#include <QWidget>

namespace platform {

/** A view laid out by a dialog template; fills its frame's client area. */
class FormView : public QWidget, public CommandTarget {
public:
    explicit FormView(int templateId);
    /** Builds the form's controls as a child of `parent`. */
    virtual bool Create(QWidget* parent);
    /** Called once the document is ready: shows the members. */
    virtual void OnInitialUpdate();
    /**
     * Reads the controls into the members (true) or writes the members into the
     * controls (false); writing also fits the form to its notes (style::kNote).
     */
    bool UpdateData(bool saveAndValidate = true);
    [[nodiscard]] QWidget* GetDlgItem(int id) const { return m_controls.Item(id); }
    /** The template's layout is the natural size and the least the form needs. */
    [[nodiscard]] QSize sizeHint() const override { return minimumSize(); }

protected:
    virtual void DoDataExchange(DataExchange& dx);
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitNotes();

    int m_templateId;
    ControlSet m_controls;
};

}  // namespace platform
