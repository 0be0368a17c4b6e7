#pragma once
// The tip of the day window: one tip of the tips file with its position, Next and Previous
// (both wrap around) and the choice of showing the window at start. The caller keeps the
// settings: it passes the stored tip number and reads back what closing leaves behind.

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

class TAstuceFrm : public QDialog {
    Q_OBJECT
public:
    // Reads the tips file, reporting one that cannot be read, and shows tip tipsNum (brought
    // into range).
    TAstuceFrm(const QString& tipsPath, int tipsNum, bool showAtStart, QWidget* parent = nullptr);

    void next();
    void previous();

    // The tip shown, and the number the next opening starts with once this one is closed.
    int tipNumber() const { return m_number; }
    int numberAfterClose() const;
    bool showAtStart() const;
    int tipCount() const { return static_cast<int>(m_tips.size()); }

    QString tipText() const;
    QString positionText() const;
    QPushButton* okButton() const { return m_ok; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* previousButton() const { return m_previous; }
    QCheckBox* startupBox() const { return m_startup; }

private:
    void showTip();

    std::vector<std::string> m_tips;
    int m_number = 1;
    QLabel* m_text = nullptr;
    QLabel* m_position = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_previous = nullptr;
    QCheckBox* m_startup = nullptr;
};
