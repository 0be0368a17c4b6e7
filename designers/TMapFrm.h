#pragma once
// TMapFrm: the image map designer. The user loads a picture, draws rectangles, circles and
// polygons on it, gives each zone an external, internal or no link and, if wanted, two mouse
// events, and names the map. OK hands the MAP with its AREA lines and the IMG that uses it to the
// caller (or, without insertion, leaves them for the caller to read). A captured map is read back
// with its zones drawn; the picture file itself is never changed.

#include "designers/MapPicture.h"
#include "designers/MapZone.h"
#include "designers/MapZoneEvents.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class NumberBox;
class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QScrollArea;
class QToolButton;

class TMapFrm : public QDialog {
    Q_OBJECT
public:
    struct Use {
        bool insertResult = true; // OK hands the map to Host::write
        std::string capturedTag;  // a map to re-edit; empty for a new one
    };
    // A picture file chosen in the file manager: where it is, and how the page refers to it.
    struct ChosenPicture {
        QString path;
        std::string reference;
    };
    struct Host {
        // The folder a relative picture name is read from (the page's).
        QString baseFolder;
        // The file manager in picture mode; nothing when the user cancels or chooses no file.
        std::function<std::optional<ChosenPicture>()> choosePicture;
        // The image dialog without insertion, prefilled from the given tag: the IMG tag it built,
        // empty after Cancel.
        std::function<std::string(const std::string& prefillTag)> chooseImageTag;
        // The link dialogs giving their parts; nothing when cancelled.
        std::function<std::optional<designers::ZoneLink>()> externalLink;
        std::function<std::optional<designers::ZoneLink>()> internalLink;
        // The events dialog with onMouseOver and onMouseOut only, starting from these handlers.
        std::function<designers::ZoneEvents(const designers::ZoneEvents&)> editEvents;
        // Writes the map into the document on OK when inserting.
        std::function<void(const std::string& map)> write;
    };

    TMapFrm(Use use, Host host, QWidget* parent = nullptr);
    ~TMapFrm() override;

    // What the caller reads after OK.
    QString mapName() const;
    const std::vector<std::string>& ZoneList() const { return m_zones; }
    const std::string& MapImageTag() const { return m_imageTag; }
    // The whole map as OK writes it: MAP, its zones, "</MAP>" and the IMG that uses it.
    std::string mapText() const;

    void EraseAll();
    void insertDefaultPicture();
    void insertPictureWithAttributes();
    void setShapeKind(designers::MapShape kind);
    void addZone(designers::ZoneLinkKind link);
    void usePreviousData();
    void modifyArea();
    void eraseZone();
    void editZoneEvents();
    // Enables the menu entries as what the designer holds allows; run whenever a menu opens.
    void refreshMenus();
    // Takes the shape boxes into the overlay, as Enter or leaving a box does.
    void applyBoxes();
    void accept() override;

    QLineEdit* nameBox() const { return m_name; }
    NumberBox* shapeBox(int index) const { return m_boxes.at(index); }
    QLabel* shapeLabel(int index) const { return m_labels.at(index); }
    QListWidget* zoneList() const { return m_zoneList; }
    MapPicture* picture() const { return m_picture; }
    QWidget* upperPart() const { return m_upper; }
    QToolButton* previewButton() const { return m_previewButton; }
    // The tool strip's buttons by the numbers of their hints.
    QToolButton* toolButton(int hint) const { return m_tools.at(hint); }
    // Menu entries by the numbers of their captions.
    QAction* action(int caption) const { return m_actions.at(caption); }
    QMenu* shapeMenu() const { return m_shapeMenu; }
    QMenu* zoneMenu() const { return m_zoneMenu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildUpperPart();
    QWidget* buildShapeBoxes(QWidget* parent);
    QWidget* buildPicturePart();
    QWidget* buildToolStrip(QWidget* parent);
    void buildMenus();
    QAction* addAction(QMenu* menu, int caption, std::function<void()> run);
    void togglePreview();

    void readCaptured(const std::string& captured);
    bool loadPicture(const std::string& imageTag);
    bool confirmReload() const;
    void setZones(std::vector<std::string> zones, int selected = -1);
    void showZones();
    int selectedZone() const;
    designers::MapBoxes boxes() const;
    void setBoxes(const designers::MapBoxes& boxes);
    void enableBoxes(bool enabled);
    void labelBoxes();
    void followOverlay(const designers::MapRect& overlay);

    Use m_use;
    Host m_host;
    std::vector<std::string> m_zones;
    std::string m_imageTag;
    std::optional<std::string> m_previousZone;
    designers::MapShape m_kind = designers::MapShape::Rectangle;
    bool m_settingBoxes = false;

    QWidget* m_upper = nullptr;
    QLineEdit* m_name = nullptr;
    std::array<NumberBox*, 4> m_boxes{};
    std::array<QLabel*, 4> m_labels{};
    QListWidget* m_zoneList = nullptr;
    QToolButton* m_previewButton = nullptr;
    QScrollArea* m_scroll = nullptr;
    MapPicture* m_picture = nullptr;
    std::map<int, QToolButton*> m_tools;
    std::map<int, QAction*> m_actions;
    QActionGroup* m_shapeGroup = nullptr;
    QMenu* m_shapeMenu = nullptr;
    QMenu* m_imageMenu = nullptr;
    QMenu* m_addMenu = nullptr;
    QMenu* m_zoneMenu = nullptr;
};
