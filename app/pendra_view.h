#pragma once

// The calculator form: method, challenge and pass phrase in; six words and the
// next challenge out. Keeps the method and the next challenge in the profile,
// and asks the seed book (book/seed_book.h) before it answers.

#include "platform/data_exchange.h"
#include "platform/form_view.h"
#include "platform/secret_clipboard.h"

#include <QString>

class CPendraView : public platform::FormView {
public:
    CPendraView();
    ~CPendraView() override;

    bool Create(QWidget* parent) override;

    void OnCalculate();
    void OnSelchangeMethod();
    void OnOptionsSha1RfcOrder();
    void OnCopyResult();
    void OnOptionsRememberSeeds();
    void OnOptionsForgetSeeds();
    void OnOptionsExportSeeds();
    void OnOptionsImportSeeds();

    QString m_strChallenge;
    int m_nMethod = -1;
    QString m_strPassword;
    QString m_strResult;
    QString m_strNote;                      // what the seed book says about the answer shown
    bool m_bSha1RfcOrder = false;           // otp-sha1 folded as RFC 2289's vectors are
    bool m_bRememberSeeds = true;           // the seed book is read and written
    platform::SecretClipboard m_clipboard;  // the copied answer, cleared again after a while

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void TakeServerLine();

    // The next challenge this form offered after its last answer, and its method.
    QString m_strOffered;
    int m_nOfferedMethod = -1;
};
