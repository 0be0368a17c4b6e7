#pragma once
// The dialog that lists the recovery copies of an earlier run: each row shows the document's
// original path and when its copy was written, and a choice of what to do with it.

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QTableWidget;

enum class RecoveryAction { Reopen = 0, Discard = 1, Keep = 2 };

struct RecoveredCopy {
    QString originalPath;
    QDateTime written;
};

class RecoveryDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecoveryDialog(const std::vector<RecoveredCopy>& copies, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QComboBox* actionBox(int row) const;
    // One action per row; Reopen unless the user chose otherwise.
    std::vector<RecoveryAction> actions() const;

private:
    QTableWidget* m_table = nullptr;
};
