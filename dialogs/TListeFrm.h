#pragma once
// TListeFrm: the list dialog. Three pages choose the list family (bullets, numbers, terms and
// definitions) and its style; a grid holds the items. The caller writes the list on OK.

#include "dialogs/ListMarkup.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TListeFrm : public QDialog {
    Q_OBJECT
public:
    explicit TListeFrm(QWidget* parent = nullptr);

    void setFields(const dialogs::ListFields& fields);
    dialogs::ListFields fields() const;

    QTabWidget* pages() const { return m_pages; }
    QToolButton* bulletSample(dialogs::BulletStyle style) const {
        return m_bullets[static_cast<std::size_t>(style)];
    }
    QToolButton* numberSample(dialogs::NumberStyle style) const {
        return m_numbers[static_cast<std::size_t>(style)];
    }
    QSpinBox* itemCountBox() const { return m_count; }
    QSpinBox* startBox() const { return m_start; }
    QCheckBox* compactBox() const { return m_compact; }
    QTableWidget* grid() const { return m_grid; }

private:
    QWidget* buildBulletsPage();
    QWidget* buildNumbersPage();
    void pageChanged();
    void countChanged(int count);
    dialogs::ListPage page() const;

    QLabel* m_heading = nullptr;
    QTabWidget* m_pages = nullptr;
    std::array<QToolButton*, 4> m_bullets{};
    std::array<QToolButton*, 5> m_numbers{};
    QSpinBox* m_count = nullptr;
    QSpinBox* m_start = nullptr;
    QCheckBox* m_compact = nullptr;
    QTableWidget* m_grid = nullptr;
};
