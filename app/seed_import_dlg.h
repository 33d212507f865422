#pragma once

// "Import seeds...": lines another device exported (book/seed_book_transfer.h),
// pasted or read from a file, merged into the seed book once the user has seen
// every change they make and agreed to them.

#include <QDialog>
#include <QString>

#include <string>

class QPlainTextEdit;
class QPushButton;

class CSeedImportDlg : public QDialog {
public:
    /** Imports into the book in `folder` (book/seed_book_file.h). */
    explicit CSeedImportDlg(std::string folder, QWidget* parent = nullptr);

    [[nodiscard]] QPlainTextEdit* Text() const { return m_text; }
    [[nodiscard]] QPushButton* OpenFile() const { return m_open; }
    [[nodiscard]] QPushButton* Import() const { return m_import; }

private:
    void OnOpenFile();
    /** Works the import out on the book as it is, asks, and writes it on yes; the dialog closes once written. */
    void OnImport();
    void Tell(const QString& text, bool warning);

    std::string m_folder;
    QPlainTextEdit* m_text;
    QPushButton* m_open;
    QPushButton* m_import;
};
