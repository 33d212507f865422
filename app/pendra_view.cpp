#include "app/pendra_view.h"

#include "app/res/resource.h"
#include "core/challenge.h"
#include "core/messages.h"
#include "core/otp.h"
#include "core/wipe.h"
#include "platform/application.h"
#include "platform/frame_wnd.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string_view>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kLastMethod = QStringLiteral("LastMethod");
const QString kLastChallenge = QStringLiteral("LastChallenge");
const QString kSha1RfcOrder = QStringLiteral("Sha1RfcOrder");

// Shown in the language loaded; the notation [iter] <space> [seed] is what a server prints, in any language.
//: Keep "[iter] <space> [seed]" as it is: it shows what to type.
constexpr const char* kBadChallenge =
    QT_TRANSLATE_NOOP("CPendraView", "Challenge must be in the format of [iter] <space> [seed]!");
constexpr const char* kUnknownMethod = QT_TRANSLATE_NOOP("CPendraView", "Unknown OTP generation method!");
// Spelled out above for the translation tools; the web app shows the core's, so both must agree.
static_assert(std::string_view(kBadChallenge) == kOtpBadChallengeMessage);
static_assert(std::string_view(kUnknownMethod) == kOtpUnknownMethodMessage);

QString Tr(const char* text)
{
    return QCoreApplication::translate("CPendraView", text);
}

/** Wipes a QString's text in place, but only when nothing else shares it. */
void WipeIfSole(QString& text) noexcept
{
    if (!text.isEmpty() && text.isDetached()) {
        WipeSpaces(reinterpret_cast<char16_t*>(text.data()), static_cast<std::size_t>(text.size()));
    }
    text.clear();
}

std::u16string ToWide(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

/**
 * Shows a progress dialog with Cancel once a chain has run for a noticeable
 * while, and keeps the window painting meanwhile. Everything stays on the
 * user-interface thread: the chain reports in, events are handled here.
 */
class ChainProgress final : public IChainObserver {
public:
    static constexpr qint64 kShowAfterMs = 250;
    static constexpr int kSteps = 1000;

    explicit ChainProgress(QWidget* owner) : m_owner(owner) { m_clock.start(); }

    bool OnChainProgress(std::uint64_t done, std::uint64_t due) override
    {
        if (m_dialog == nullptr) {
            // Short chains finish before anyone would notice a dialog.
            if (m_clock.elapsed() < kShowAfterMs || done >= due) {
                return true;
            }
            m_dialog = std::make_unique<QProgressDialog>(
                QCoreApplication::translate("CPendraView", "Calculating the response..."),
                QCoreApplication::translate("CPendraView", "Cancel"), 0, kSteps, m_owner);
            m_dialog->setWindowTitle(m_owner->window()->windowTitle());
            // The form stays blocked: nothing but Cancel takes input until the chain ends.
            m_dialog->setWindowModality(Qt::ApplicationModal);
            m_dialog->setAutoReset(false);
            m_dialog->setAutoClose(false);
            m_dialog->setMinimumDuration(0);
            m_dialog->show();
        }
        const auto step = due == 0 ? kSteps : static_cast<int>(static_cast<long double>(done) * kSteps / due);
        m_dialog->setValue(step);
        QCoreApplication::processEvents();
        return !m_dialog->wasCanceled();
    }

private:
    QWidget* m_owner;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};

/** Keeps the frame from closing or taking commands while a calculation runs. */
class BusyFrame {
public:
    explicit BusyFrame(QWidget* view) : m_frame(dynamic_cast<platform::Frame*>(view->window()))
    {
        if (m_frame != nullptr) {
            m_frame->SetBusy(true);
        }
    }
    ~BusyFrame()
    {
        if (m_frame != nullptr) {
            m_frame->SetBusy(false);
        }
    }
    BusyFrame(const BusyFrame&) = delete;
    BusyFrame& operator=(const BusyFrame&) = delete;

private:
    platform::Frame* m_frame;
};

}  // namespace

CPendraView::CPendraView() : platform::FormView(IDD_PENDRA_FORM)
{
    AddCommand(ID_OPTIONS_SHA1_RFC_ORDER, [this] { OnOptionsSha1RfcOrder(); });
    AddCheck(ID_OPTIONS_SHA1_RFC_ORDER, [this] { return m_bSha1RfcOrder; });
}

CPendraView::~CPendraView()
{
    WipeIfSole(m_strPassword);
}

bool CPendraView::Create(QWidget* parent)
{
    const bool created = platform::FormView::Create(parent);
    if (!created) {
        return false;
    }

    auto* calculate = qobject_cast<QPushButton*>(GetDlgItem(IDC_CALCULATE));
    connect(calculate, &QPushButton::clicked, this, [this] { OnCalculate(); });
    // Only a choice of the user counts, not the selection the form is given.
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_METHOD)), &QComboBox::activated, this,
            [this] { OnSelchangeMethod(); });
    auto* copy = qobject_cast<QPushButton*>(GetDlgItem(IDC_COPY));
    connect(copy, &QPushButton::clicked, this, [this] { OnCopyResult(); });
    // Nothing to copy until there is an answer.
    auto* result = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_RESULT));
    copy->setEnabled(false);
    connect(result, &QPlainTextEdit::textChanged, copy,
            [copy, result] { copy->setEnabled(!result->document()->isEmpty()); });
    for (const int field : {IDC_CHALLENGE, IDC_PASSWORD}) {
        connect(qobject_cast<QLineEdit*>(GetDlgItem(field)), &QLineEdit::returnPressed, calculate, &QPushButton::click);
    }

    platform::Application* app = platform::Application::Current();
    m_nMethod = app->GetProfileInt(kSettings, kLastMethod, 0);
    m_strChallenge = app->GetProfileString(kSettings, kLastChallenge, QString());
    m_bSha1RfcOrder = app->GetProfileInt(kSettings, kSha1RfcOrder, 0) != 0;
    UpdateData(false);
    return created;
}

void CPendraView::DoDataExchange(platform::DataExchange& dx)
{
    platform::FormView::DoDataExchange(dx);
    dx.Text(IDC_CHALLENGE, m_strChallenge);
    dx.ListIndex(IDC_METHOD, m_nMethod);
    dx.Text(IDC_PASSWORD, m_strPassword);
    dx.Text(IDC_RESULT, m_strResult);
}

void CPendraView::OnSelchangeMethod()
{
    UpdateData(true);
    // Still shared with the field; kept, it would outlive the field's own copy once more is typed.
    WipeIfSole(m_strPassword);
    platform::Application::Current()->WriteProfileInt(kSettings, kLastMethod, m_nMethod);
}

/** Servers we have met fold SHA-1 as RFC 2289's examples do; the form's own fold stays the default. */
void CPendraView::OnOptionsSha1RfcOrder()
{
    m_bSha1RfcOrder = !m_bSha1RfcOrder;
    platform::Application::Current()->WriteProfileInt(kSettings, kSha1RfcOrder, m_bSha1RfcOrder ? 1 : 0);
}

/** The six words alone: a strict login prompt would keep the space that ends the field. */
void CPendraView::OnCopyResult()
{
    const QString answer = m_strResult.trimmed();
    if (!answer.isEmpty()) {
        m_clipboard.Copy(answer);
    }
}

void CPendraView::OnCalculate()
{
    UpdateData(true);
    TakeServerLine();
    // Still shared with the password field; wiped once the field lets go of it.
    QString typed = std::move(m_strPassword);
    m_strPassword = QString();

    OtpRequest request{m_nMethod, ToWide(m_strChallenge), ToWide(typed)};
    // The request's pass phrase is wiped on every way out, whatever the outcome.
    const ScopedWipe wipe(request.passPhrase);
    OtpResult result;
    {
        const BusyFrame busy(this);
        ChainProgress progress(this);
        result = CalculateOtp(request, &progress, m_bSha1RfcOrder ? OtpFoldOrder::RfcSha1 : OtpFoldOrder::DigestBytes);
    }
    platform::Application* app = platform::Application::Current();

    // Whatever the outcome, the member behind the password field ends empty: New,
    // Open or any other writing of the members into the form would otherwise put
    // a wiped copy, spaces that look like the dots, back into the field.
    switch (result.outcome) {
    case OtpOutcome::Ok:
        m_strResult = QString::fromStdU16String(result.response);
        m_strChallenge = QString::fromStdU16String(result.nextChallenge);
        app->WriteProfileString(kSettings, kLastChallenge, m_strChallenge);
        UpdateData(false);
        break;
    case OtpOutcome::BadChallenge:
        app->MessageBox(Tr(kBadChallenge), platform::kIconExclamation);
        break;
    case OtpOutcome::UnknownMethod:
        app->MessageBox(Tr(kUnknownMethod), platform::kIconStop);
        break;
    case OtpOutcome::Cancelled:
        // Stopped by the user: like a failed calculation, but nothing to explain.
        break;
    }
    // The field lets go of its text on success; after a failure it still shows it, so
    // this copy is only dropped.
    WipeIfSole(typed);
}

/**
 * Servers print the whole line, "otp-md5 99 seed ext", and users paste it as it
 * stands. Its method name is taken as if chosen from the list, and the field keeps
 * only the challenge, so the calculation and the form show the same thing.
 */
void CPendraView::TakeServerLine()
{
    const std::optional<OtpServerLine> line = SplitOtpServerLine(ToWide(m_strChallenge));
    if (!line) {
        return;
    }
    m_nMethod = line->method;
    m_strChallenge = QString::fromStdU16String(line->challenge);
    qobject_cast<QComboBox*>(GetDlgItem(IDC_METHOD))->setCurrentIndex(m_nMethod);
    qobject_cast<QLineEdit*>(GetDlgItem(IDC_CHALLENGE))->setText(m_strChallenge);
    platform::Application::Current()->WriteProfileInt(kSettings, kLastMethod, m_nMethod);
}
