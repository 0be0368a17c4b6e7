#pragma once
// Ruler: the margin ruler under the tab strip, 23 pixels high, with the two markers FirstInd
// (left margin) and RightInd (right margin). Dragging a marker changes its margin.

#include <QWidget>

class QLabel;

class MarginRuler : public QWidget {
    Q_OBJECT
public:
    explicit MarginRuler(QWidget* parent = nullptr);

    // Places both markers from stored margins (marker centres) and returns the margins they
    // now stand for.
    void placeMarkers(int& leftMargin, int& rightMargin);
    int leftMargin() const;
    int rightMargin() const;

signals:
    // A marker was released at a new place.
    void marginsChanged(int leftMargin, int rightMargin);
    void resized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* makeMarker(const char* name, const QString& resource);

    QLabel* m_firstInd;
    QLabel* m_rightInd;
    int m_grabOffset = 0;
};
