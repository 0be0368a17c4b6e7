#pragma once
// The program's own file chooser: open, save and browse dialog in sixteen modes.

#include "filemanager/FileManagerModes.h"
#include "filemanager/FileTypes.h"

#include <QDialog>
#include <QStackedWidget>
#include <QString>
#include <QStringList>

#include <vector>

class FileListFilter;
class FilePreviewPane;
class QAbstractItemView;
class QAction;
class QActionGroup;
class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QTreeView;
class TextSearchJob;

struct FileManagerFolders {  // held by the main window
    QString lastUsed;        // folder with trailing "/", or empty
    QString media;           // MediaFolder
    QString imageCollection; // "Icones" setting
    QString soundCollection; // "Midi" setting
};

class TFileManFrm : public QDialog {
    Q_OBJECT
public:
    enum class ViewStyle { LargeIcons, SmallIcons, List, Details };

    TFileManFrm(int mode, FileManagerFolders& folders, QWidget* parent = nullptr);
    ~TFileManFrm() override;

    void setProposedName(const QString& name); // save modes: put into the file name box
    QString fileName() const;                  // the file name box's text (full path) after OK
    QStringList chosenFiles() const;           // mode 0: the drop-down list's full paths
    QString dimensionsText() const;            // "%dx%d" of a previewed picture, else empty

    // The folder the list shows, without a final "/" (except the root).
    QString currentFolder() const;
    void showFolder(const QString& folder);
    void goUp();
    void setViewStyle(ViewStyle style);
    ViewStyle viewStyle() const { return m_viewStyle; }

    // Commands of the dialog's buttons and boxes.
    void search();
    void newSearch();
    void okClicked();
    void typeChanged(int index);
    void periodChanged(int index);
    void fileNameEntered();
    void createFolder();
    void pasteFiles();
    void deleteSelected();
    void showProperties();
    void collectionClicked();
    void setPreviewShown(bool shown);
    void setTreeShown(bool shown);

    // For tests and the opener: the controls and the list's state.
    QComboBox* fileNameBox() const { return m_fileName; }
    QComboBox* typeBox() const { return m_type; }
    QComboBox* textBox() const { return m_text; }
    QComboBox* periodBox() const { return m_period; }
    QComboBox* folderBox() const { return m_folderBox; }
    QAbstractItemView* fileList() const;
    QLabel* statusLine() const { return m_status; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* helpButton() const { return m_help; }
    QToolButton* collectionButton() const { return m_collection; }
    QLabel* sizeLabel() const { return m_sizeValue; }
    QLabel* dateLabel() const { return m_dateValue; }
    QWidget* propertiesPanel() const { return m_properties; }
    QWidget* leftPane() const { return m_leftPane; }
    // The file names the list shows, in list order.
    QStringList listedNames() const;
    void selectNames(const QStringList& names);
    // True while the text search still reads files.
    bool isSearching() const;
    int mode() const { return m_mode; }

signals:
    // The Help button: the help file and the topic of this mode.
    void helpRequested(const QString& file, int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    QWidget* buildTopBar();
    QWidget* buildMiddle();
    QWidget* buildRightColumn();
    QWidget* buildSearchStrip();
    void buildContextMenu();
    void setUpMode();
    void rebuildPatterns(bool enumerate);
    void applyFolder(const QString& folder);
    void fillFolderBox();
    void folderTyped();
    void updateStatus();
    void selectionChanged();
    void updateProperties();
    void updatePreview();
    void showDimensions(const QString& text);
    void itemPressed(const QModelIndex& index);
    void itemActivated(const QModelIndex& index);
    void listContextMenu(const QPoint& position);
    void commonEnd();
    void deletePaths(const QStringList& paths);
    QStringList selectedPaths() const;
    QString selectedPath() const;
    QModelIndex sourceIndex(const QModelIndex& proxyIndex) const;
    QString currentPatterns() const;

    int m_mode;
    const filemanager::ModeInfo& m_info;
    FileManagerFolders& m_folders;
    std::vector<filemanager::FileType> m_types;
    bool m_rebuilding = false;
    QString m_folder;
    QString m_lastPreviewed;
    ViewStyle m_viewStyle = ViewStyle::List;

    QFileSystemModel* m_model = nullptr;
    FileListFilter* m_filter = nullptr;
    TextSearchJob* m_search = nullptr;
    QFileSystemModel* m_treeModel = nullptr;

    QComboBox* m_folderBox = nullptr;
    QButtonGroup* m_viewButtons = nullptr;
    QToolButton* m_previewButton = nullptr;
    QToolButton* m_filesButton = nullptr;
    QToolButton* m_propertiesButton = nullptr;
    QToolButton* m_collection = nullptr;
    QSplitter* m_splitter = nullptr;
    QStackedWidget* m_leftPane = nullptr;
    FilePreviewPane* m_preview = nullptr;
    QTreeView* m_tree = nullptr;
    QStackedWidget* m_views = nullptr;
    QListView* m_listView = nullptr;
    QTreeView* m_detailView = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
    QWidget* m_properties = nullptr;
    QLabel* m_dateValue = nullptr;
    QLabel* m_sizeValue = nullptr;
    QLabel* m_imageSizeCaption = nullptr;
    QLabel* m_imageSizeValue = nullptr;
    QComboBox* m_fileName = nullptr;
    QComboBox* m_type = nullptr;
    QComboBox* m_text = nullptr;
    QComboBox* m_period = nullptr;
    QLabel* m_status = nullptr;
    QMenu* m_contextMenu = nullptr;
    bool m_shownOnce = false;
    QActionGroup* m_viewActions = nullptr;
};
