#pragma once

// "Export seeds...": the seed book as lines of text and QR codes, for another
// device to import (book/seed_book_transfer.h). Nothing in it is secret unless
// the user adds the checks, which the dialog warns about.

#include "book/seed_book.h"

#include <QDialog>

#include <string>
#include <vector>

class CQrCodeView;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class CSeedExportDlg : public QDialog {
public:
    /** Reads the book in `folder` (book/seed_book_file.h) once; the dialog shows that book. */
    explicit CSeedExportDlg(const std::string& folder, QWidget* parent = nullptr);

    /** The lines shown, as ExportSeedBook gave them. */
    [[nodiscard]] const std::vector<std::string>& Lines() const { return m_lines; }
    /** The page shown, from 0. */
    [[nodiscard]] int Page() const { return m_page; }
    void ShowPage(int page);

    [[nodiscard]] QTableWidget* SeedList() const { return m_list; }
    [[nodiscard]] QCheckBox* IncludeHosts() const { return m_hosts; }
    [[nodiscard]] QCheckBox* IncludeChecks() const { return m_checks; }
    [[nodiscard]] QLabel* ChecksWarning() const { return m_checksWarning; }
    [[nodiscard]] CQrCodeView* Code() const { return m_code; }
    [[nodiscard]] QLabel* PageNumber() const { return m_pageNumber; }
    [[nodiscard]] QPushButton* Previous() const { return m_previous; }
    [[nodiscard]] QPushButton* Next() const { return m_next; }
    [[nodiscard]] QPlainTextEdit* Text() const { return m_text; }
    [[nodiscard]] QPushButton* Copy() const { return m_copy; }
    [[nodiscard]] QPushButton* Save() const { return m_save; }

private:
    void Export();
    void OnSave();

    SeedBook m_book;
    std::vector<std::string> m_lines;
    int m_page = 0;

    QTableWidget* m_list;
    QCheckBox* m_hosts;
    QCheckBox* m_checks;
    QLabel* m_checksWarning;
    QLabel* m_empty;
    CQrCodeView* m_code;
    QLabel* m_pageNumber;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPlainTextEdit* m_text;
    QPushButton* m_copy;
    QPushButton* m_save;
};
