#pragma once

#include "platform/control_set.h"
#include "platform/data_exchange.h"

#include <QDialog>
#include <QWidget>

namespace platform {

/** What a modal dialog or message box returns. */
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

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

}  // namespace platform
