#include "platform/chain_progress.h"

#include <QCoreApplication>

#include <utility>

namespace platform {

ChainProgress::ChainProgress(QWidget* owner, QString label, QString cancel, QString title)
    : m_owner(owner), m_label(std::move(label)), m_cancel(std::move(cancel)), m_title(std::move(title))
{
    m_clock.start();
}

bool ChainProgress::OnChainProgress(std::uint64_t done, std::uint64_t due)
{
    if (m_dialog == nullptr) {
        if (m_clock.elapsed() < kShowAfterMs || done >= due) {
            return true;
        }
        m_dialog = std::make_unique<QProgressDialog>(m_label, m_cancel, 0, kSteps, m_owner);
        m_dialog->setWindowTitle(m_title);
        // What started the chain stays blocked: nothing but Cancel takes input until it ends.
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setMinimumDuration(0);
        m_dialog->show();
    }
    m_dialog->setValue(due == 0 ? kSteps : static_cast<int>(static_cast<long double>(done) * kSteps / due));
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

}  // namespace platform
