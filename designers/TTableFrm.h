#pragma once
// The table designer: the table's counts and general properties above, the drawn grid below.
// Cells are selected by clicking, merged, given properties and content; the result is the
// table's markup, written by the launcher.

#include "designers/TableGrid.h"
#include "designers/TableReader.h"

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class NumberBox;
class QCheckBox;
class QMenu;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TableGridView;

class TTableFrm : public QDialog {
    Q_OBJECT
public:
    // The property dialogs the designer opens; each edits its record and returns whether OK
    // was pressed. A missing one leaves its button and menu item disabled.
    struct Host {
        std::function<bool(designers::CellRecord&, const designers::TableProperties&)> editCell;
        std::function<bool(designers::RowRecord&)> editRow;
        std::function<bool(designers::TableProperties&)> editTitle;
        std::function<bool(designers::TableProperties&)> editExtensions;
    };

    explicit TTableFrm(Host host, QWidget* parent = nullptr);

    // Fills the designer from a captured table and shows the reader's messages; on failure the
    // designer holds a new table.
    designers::TableReading readCaptured(const std::string& captured);
    // The markup lines of the table as it stands, each ending with CR LF.
    std::vector<std::string> resultLines() const;

    const designers::TableGrid& grid() const { return m_grid; }
    designers::TableProperties properties() const;
    void setProperties(const designers::TableProperties& table);

    // The designer's commands, also run by its buttons, menu and keys.
    void AddColonne();
    void AddRangee();
    void deleteColumn();
    void deleteRow();
    void SelectionCellule(int column, int row);
    void FusionBtnClick();
    void propertiesClick();
    void eraseAll();
    void titleClick();
    void extensionsClick();

    QSpinBox* columnCount() const { return m_columns; }
    QSpinBox* rowCount() const { return m_rows; }
    TableGridView* gridView() const { return m_view; }
    QWidget* upperHalf() const { return m_upper; }
    NumberBox* widthBox() const { return m_width; }
    QCheckBox* widthPercent() const { return m_widthPercent; }
    // The context menu with its items enabled for the current selection.
    QMenu* contextMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildUpperHalf();
    QWidget* buildGeneralGroup();
    QWidget* buildPreview();
    void buildShortcuts();
    void newTable();
    void countsChanged();
    void syncCounts();
    void readBoxes(designers::TableProperties& table) const;
    void changed();

    Host m_host;
    designers::TableGrid m_grid;
    designers::TableProperties m_table;
    QWidget* m_upper = nullptr;
    QSpinBox* m_columns = nullptr;
    QSpinBox* m_rows = nullptr;
    NumberBox* m_width = nullptr;
    QCheckBox* m_widthPercent = nullptr;
    NumberBox* m_height = nullptr;
    QCheckBox* m_heightPercent = nullptr;
    NumberBox* m_border = nullptr;
    NumberBox* m_padding = nullptr;
    NumberBox* m_spacing = nullptr;
    QRadioButton* m_left = nullptr;
    QRadioButton* m_right = nullptr;
    TableGridView* m_view = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_mergeItem = nullptr;
    QAction* m_cellItem = nullptr;
    QAction* m_rowItem = nullptr;
    QAction* m_addRowItem = nullptr;
    QAction* m_addColumnItem = nullptr;
    QAction* m_deleteRowItem = nullptr;
    QAction* m_deleteColumnItem = nullptr;
    bool m_syncing = false;
};
