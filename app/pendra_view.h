#pragma once

// The calculator form: method, challenge and pass phrase in; six words and the
// next challenge out. Keeps the method and the next challenge in the profile.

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

    QString m_strChallenge;
    int m_nMethod = -1;
    QString m_strPassword;
    QString m_strResult;
    bool m_bSha1RfcOrder = false;           // otp-sha1 folded as RFC 2289's vectors are
    platform::SecretClipboard m_clipboard;  // the copied answer, cleared again after a while

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void TakeServerLine();
};
