#include "dialogs/DestinationList.h"

#include "platform/Codec.h"

#include <QMouseEvent>

DestinationList::DestinationList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The press has already chosen a new entry by the time the click arrives; only a click on
    // the entry that was chosen before the press drops the choice.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (row(item) == m_chosenAtPress)
            clearSelection();
    });
}

void DestinationList::setNames(const std::vector<std::string>& names) {
    clear();
    for (const std::string& name : names)
        addItem(codec::documentToQt(name));
}

bool DestinationList::holds(const QString& name) const {
    for (int row = 0; row < count(); ++row)
        if (item(row)->text().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int DestinationList::chosen() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

std::string DestinationList::chosenName() const {
    const int row = chosen();
    return row < 0 ? std::string() : codec::documentFromQt(item(row)->text());
}

void DestinationList::clickRow(int row) {
    if (row < 0 || row >= count())
        return;
    if (row == chosen())
        clearSelection();
    else
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void DestinationList::mousePressEvent(QMouseEvent* event) {
    m_chosenAtPress = chosen();
    QListWidget::mousePressEvent(event);
}
