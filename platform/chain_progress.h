#pragma once

// A long chain's progress dialog, with its Cancel, for the window and the ssh helper.

#include "core/methods.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>

#include <cstdint>
#include <memory>

namespace platform {

/**
 * Shows a modal progress dialog once a chain has run for a quarter of a second,
 * and stops the chain when its Cancel is pressed. Short chains finish before
 * anyone would notice a dialog, so they never get one.
 */
class ChainProgress final : public IChainObserver {
public:
    static constexpr qint64 kShowAfterMs = 250;
    static constexpr int kSteps = 1000;

    ChainProgress(QWidget* owner, QString label, QString cancel, QString title);

    bool OnChainProgress(std::uint64_t done, std::uint64_t due) override;

private:
    QWidget* m_owner;
    QString m_label;
    QString m_cancel;
    QString m_title;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};

}  // namespace platform
