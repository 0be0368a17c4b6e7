#pragma once
// The destination list of the link dialogs. At most one destination is chosen: a click chooses
// an entry and a click on the chosen entry drops the choice; the keyboard chooses as usual.

#include <QListWidget>
#include <string>
#include <vector>

class DestinationList : public QListWidget {
    Q_OBJECT
public:
    explicit DestinationList(QWidget* parent);

    void setNames(const std::vector<std::string>& names);
    // Whether a name is listed, ignoring letter case.
    bool holds(const QString& name) const;
    // The chosen entry, or -1.
    int chosen() const;
    std::string chosenName() const;
    // What a click on an entry does.
    void clickRow(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_chosenAtPress = -1;
};
