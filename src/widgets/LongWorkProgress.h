#pragma once

#include <QProgressDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// Told how far the work is; answers false once it is to stop.
using WorkProgress = std::function<bool(int64_t done, int64_t total)>;

// Progress with a cancel button for work on more than kShownFrom rows; smaller work runs
// without it. The callback answers false once the user has cancelled.
class LongWorkProgress {
public:
    static constexpr int64_t kShownFrom = 2000;

    LongWorkProgress(QWidget* parent, const QString& label, int64_t rows);
    WorkProgress callback();

private:
    std::unique_ptr<QProgressDialog> dialog_;
};
