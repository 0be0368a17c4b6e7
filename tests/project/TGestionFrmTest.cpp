// The project manager panel over a small host: selection rules, the main mark, drops, sorting,
// views, the context menu and dragging entries out.

#include "project/TGestionFrm.h"
#include "app/AcceptedExtension.h"
#include "platform/Texts.h"
#include "project/ProjectHost.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Records what the panel asks of its window; adds and removes go to a real entry list.
class FakeHost : public ProjectHost {
public:
    project::ProjectList& projectEntries() override { return list; }
    // The entry gets the host's date and the size "5". A duplicate shows a warning made of the
    // bracketed file name followed by text 54. A refused type gets no message. The result is true
    // only when the entry was actually added.
    bool AddProjectEntry(const QString& path) override {
        const auto result = list.add(project::entryForPath(project::fsPath(path), date, "5"));
        if (result == project::AddResult::Duplicate)
            msg::show("[" + QFileInfo(path).fileName() + "]" + tx(54), msg::Icon::Warning);
        return result == project::AddResult::Added;
    }
    // Both removals and markProjectModified add to changes, which lets tests count how often the
    // project was changed.
    void RemoveProjectEntry(int position) override {
        list.remove(position);
        ++changes;
    }
    void openProjectEntry(const QString& path) override { opened << path; }
    QStringList chooseFilesToAdd() override { return toAdd; }
    void markProjectModified() override { ++changes; }
    void projectEntriesAdded() override { ++addRounds; }
    void openAllProjectFiles() override {}
    void saveProject() override {}
    void saveProjectAs() override {}
    void storeManagerGeometry(const QRect& geometry) override { stored = geometry; }

    // These fields are public so tests can set what the host returns and read what the panel asked
    // of it.
    project::ProjectList list{isAcceptedDocument};
    std::string date = "1/2/97";
    QStringList opened;
    QStringList toAdd;
    int changes = 0;
    int addRounds = 0;
    QRect stored;
};

class TGestionFrmTest : public ::testing::Test {
protected:
    // m_root is the canonical form of the temporary folder, and every expected path is built from
    // it.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_root = QDir(m_dir.path()).canonicalPath();
    }

    // Writes one byte so the file exists on disk, and returns its full path.
    QString file(const QString& name) {
        const QString path = m_root + "/" + name;
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
        return path;
    }

    // Entries are added through the host, not the panel, so refresh() is needed to rebuild the
    // panel's model.
    void fill(const QStringList& names) {
        for (const QString& name : names)
            m_host.AddProjectEntry(file(name));
        m_panel.refresh();
    }

    QStringList shownNames() const {
        QStringList names;
        for (int row = 0; row < m_panel.model()->rowCount(); ++row)
            names << m_panel.model()->item(row, 0)->text();
        return names;
    }

    QTemporaryDir m_dir;
    QString m_root;
    FakeHost m_host;
    // Members are initialised in declaration order, so m_host already exists when the panel is
    // constructed with a reference to it.
    TGestionFrm m_panel{m_host, nullptr};
};

} // namespace

// The columns are name, folder with its trailing slash, date and size. The header text comes from
// tx(7699), and the folder column starts at 150 pixels wide.
TEST_F(TGestionFrmTest, ShowsEachEntryInFourColumns) {
    fill({"a.htm", "b.css"});
    ASSERT_EQ(m_panel.model()->rowCount(), 2);
    EXPECT_EQ(m_panel.model()->item(1, 0)->text(), "b.css");
    EXPECT_EQ(m_panel.model()->item(1, 1)->text(), m_root + "/");
    EXPECT_EQ(m_panel.model()->item(1, 2)->text(), "1/2/97");
    EXPECT_EQ(m_panel.model()->item(1, 3)->text(), "5");
    EXPECT_EQ(m_panel.model()->horizontalHeaderItem(0)->text(), tx(7699));
    EXPECT_EQ(m_panel.details()->columnWidth(1), 150);
}

// The width is checked after show(), against the width of the longest date text in the view's
// font.
TEST_F(TGestionFrmTest, TheDateColumnIsWideEnoughForItsLongestDate) {
    m_host.date = "12/13/2026 11:45 PM";
    fill({"a.htm"});
    m_panel.show();
    const QFontMetrics metrics(m_panel.details()->font());
    EXPECT_GT(m_panel.details()->columnWidth(2), metrics.horizontalAdvance("12/13/2026 11:45 PM"));
}

// markMainFile toggles the mark on the selected row. Setting and clearing both count as a change,
// which makes 2.
TEST_F(TGestionFrmTest, MarkingTheMainFileTwiceRemovesTheMarkAndChangesTheProjectBothTimes) {
    fill({"a.htm", "b.htm"});
    m_panel.selectRows({1});
    m_panel.markMainFile();
    EXPECT_EQ(m_host.list.mainIndex(), 1);
    m_panel.markMainFile();
    EXPECT_EQ(m_host.list.mainIndex(), -1);
    EXPECT_EQ(m_host.changes, 2);
}

// Three scripted OK answers cover three messages. Marking with nothing selected shows tx(74),
// marking with two rows selected shows tx(81), and removing with nothing selected shows tx(74)
// again. The list keeps all three entries.
TEST_F(TGestionFrmTest, SelectionRulesOfTheCommandsAndTheContextMenu) {
    MessageScript messages;
    messages.answer(msg::Answer::Ok).answer(msg::Answer::Ok).answer(msg::Answer::Ok);
    QMenu* menu = m_panel.preparedContextMenu();
    // item() keeps the menu pointer from the first call. The checks after the second
    // preparedContextMenu() read that same menu's actions.
    auto item = [menu](int id) {
        for (QAction* action : menu->actions())
            if (action->text() == tx(id))
                return action;
        return static_cast<QAction*>(nullptr);
    };
    EXPECT_FALSE(item(projectPanel::OpenAllItem)->isEnabled()); // Open All on an empty list
    m_panel.markMainFile();                                     // empty list
    fill({"a.htm", "b.htm", "c.htm"});
    m_panel.selectRows({0, 2});
    m_panel.preparedContextMenu();
    EXPECT_FALSE(item(projectPanel::MarkMainItem)->isEnabled());
    EXPECT_TRUE(item(projectPanel::RemoveItem)->isEnabled());
    EXPECT_TRUE(item(projectPanel::OpenAllItem)->isEnabled());
    m_panel.markMainFile();
    EXPECT_EQ(m_host.list.mainIndex(), -1);
    m_panel.selectRows({});
    m_panel.removeSelected();
    EXPECT_EQ(messages.texts(), (QStringList{tx(74), tx(81), tx(74)}));
    EXPECT_EQ(m_host.list.count(), 3);
}

// No MessageScript is set up, because removal asks nothing. Removing the marked entry leaves no
// main.
TEST_F(TGestionFrmTest, RemovesEverySelectedEntryWithoutAQuestion) {
    fill({"a.htm", "b.htm", "c.htm", "d.htm"});
    m_host.list.setMain(2);
    m_panel.selectRows({0, 2, 3});
    m_panel.removeSelected();
    EXPECT_EQ(shownNames(), QStringList{"b.htm"});
    EXPECT_EQ(m_host.list.mainIndex(), -1);
}

// A missing file produces one tx(55) message. The remaining selected files are still opened, in
// list order.
TEST_F(TGestionFrmTest, OpensSelectedFilesAndReportsMissingOnesWithoutStopping) {
    fill({"a.htm", "gone.htm", "c.htm"});
    QFile::remove(m_root + "/gone.htm");
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    m_panel.selectRows({0, 1, 2});
    m_panel.openSelected();
    EXPECT_EQ(messages.texts(), QStringList{tx(55)});
    EXPECT_EQ(m_host.opened, (QStringList{m_root + "/a.htm", m_root + "/c.htm"}));
}

// The GIF is skipped with no message, and the duplicate a.htm warns. Only new.html is added, and
// it ends up selected. addRounds is 1, so one drop notifies the host once, not once per file.
TEST_F(TGestionFrmTest, DropsAddAcceptedFilesAndSkipOthersSilently) {
    fill({"a.htm"});
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    m_panel.addDropped({file("pic.gif"), file("a.htm"), file("new.html")});
    EXPECT_EQ(messages.texts(), QStringList{"[a.htm]" + tx(54)});
    EXPECT_EQ(shownNames(), (QStringList{"a.htm", "new.html"}));
    EXPECT_EQ(m_panel.selectedRows(), QList<int>{1});
    EXPECT_EQ(m_host.addRounds, 1);
}

// The files come from the host's chooseFilesToAdd(), and the row added last is selected.
TEST_F(TGestionFrmTest, AddFilesSelectsTheLastEntry) {
    m_host.toAdd = {file("a.htm"), file("b.htm")};
    m_panel.addFiles();
    EXPECT_EQ(shownNames(), (QStringList{"a.htm", "b.htm"}));
    EXPECT_EQ(m_panel.selectedRows(), QList<int>{1});
}

// Column 0 sorts by name. The marked c.htm moves from position 0 to 2 and keeps its mark.
TEST_F(TGestionFrmTest, SortingByAColumnKeepsTheMainFile) {
    fill({"c.htm", "a.htm", "b.htm"});
    m_host.list.setMain(0);
    m_panel.sortByColumn(0);
    EXPECT_EQ(shownNames(), (QStringList{"a.htm", "b.htm", "c.htm"}));
    EXPECT_EQ(m_host.list.mainIndex(), 2);
}

// Details is checked at the start, and the view buttons exclude each other. The icon list switches
// between icon and list mode and shares the panel's selection.
TEST_F(TGestionFrmTest, ViewButtonsSwitchTheListStyle) {
    fill({"a.htm"});
    EXPECT_TRUE(m_panel.stripButton(projectPanel::DetailsButton)->isChecked());
    m_panel.stripButton(projectPanel::LargeIconsButton)->click();
    EXPECT_EQ(m_panel.view(), project::ListView::LargeIcons);
    EXPECT_EQ(m_panel.iconList()->viewMode(), QListView::IconMode);
    EXPECT_FALSE(m_panel.stripButton(projectPanel::DetailsButton)->isChecked());
    m_panel.stripButton(projectPanel::ListButton)->click();
    EXPECT_EQ(m_panel.iconList()->viewMode(), QListView::ListMode);
    m_panel.selectRows({0});
    EXPECT_EQ(m_panel.iconList()->selectionModel()->selectedRows().size(), 1);
}

// Indexes from several columns reduce to one URL per row, ordered by row. Rows 2, 0 and 0 give
// a.htm, then c.htm.
TEST_F(TGestionFrmTest, DragsSelectedEntriesOutAsFilesInListOrder) {
    fill({"a.htm", "b.htm", "c.htm"});
    const QModelIndexList indexes = {m_panel.model()->index(2, 0), m_panel.model()->index(0, 1),
                                     m_panel.model()->index(0, 0)};
    std::unique_ptr<QMimeData> data(m_panel.model()->mimeData(indexes));
    EXPECT_EQ(data->urls(), (QList<QUrl>{QUrl::fromLocalFile(m_root + "/a.htm"),
                                         QUrl::fromLocalFile(m_root + "/c.htm")}));
}

// The stored rectangle is wholly above the screen. Its height of 150 is kept and y becomes 4 -
// 150, so 4 pixels show. Hiding hands the current geometry to the host.
TEST_F(TGestionFrmTest, IsPlacedOnScreenWhenShownAndStoresItsPlaceWhenHidden) {
    m_panel.setStoredGeometry(QRect(30, -900, 300, 150));
    m_panel.show();
    EXPECT_EQ(m_panel.size(), QSize(300, 150));
    EXPECT_EQ(m_panel.pos(), QPoint(30, 4 - 150));
    m_panel.move(40, 50);
    m_panel.hide();
    EXPECT_EQ(m_host.stored, QRect(40, 50, 300, 150));
}
