#pragma once
// THeaderFrm: the header elements dialog. Four pages (Base, Meta, Link, Isindex) whose filled
// key fields each become one element of the page's HEAD; the caller writes them on OK.

#include "dialogs/HeaderMarkup.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TargetGroup;

class THeaderFrm : public QDialog {
    Q_OBJECT
public:
    enum class Page { Base, Meta, Link, Isindex };
    // What a browse button looks for: a page for the base URL, the refresh target or the link,
    // or a style sheet when the link is one.
    enum class Browse { BaseUrl, RefreshTarget, Link, StyleSheet };

    struct Host {
        // The reference to the file the user browses for; empty when there is none.
        std::function<QString(Browse)> browse;
        // Whether OK may close the dialog with these fields (it asks what it must).
        std::function<bool(const dialogs::HeaderElements&)> acceptable;
    };

    THeaderFrm(Host host, QWidget* parent);

    // Shows a page with the focus on its first field.
    void showPage(Page page);
    dialogs::HeaderElements fields() const;

    void accept() override;

    QTabWidget* pages() const { return m_pages; }
    QComboBox* urlBox() const { return m_url; }
    QLineEdit* targetBox() const { return m_target; }
    TargetGroup* targetGroup() const { return m_targets; }
    QToolButton* urlBrowseButton() const { return m_urlBrowse; }
    QLineEdit* metaInfoBox() const { return m_metaInfo; }
    QLineEdit* contentBox() const { return m_content; }
    QLineEdit* nameBox() const { return m_name; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QSpinBox* delayBox() const { return m_delay; }
    QToolButton* contentBrowseButton() const { return m_contentBrowse; }
    QRadioButton* formItem(dialogs::MetaForm form) const {
        return m_forms[static_cast<std::size_t>(form)];
    }
    QComboBox* linkBox() const { return m_link; }
    QToolButton* linkBrowseButton() const { return m_linkBrowse; }
    QLineEdit* relationBox() const { return m_relation; }
    QLineEdit* reverseRelationBox() const { return m_reverse; }
    QCheckBox* styleSheetBox() const { return m_styleSheet; }
    QLineEdit* actionBox() const { return m_action; }
    QLineEdit* promptBox() const { return m_prompt; }

private:
    QWidget* buildBase();
    QWidget* buildMeta();
    QWidget* buildLink();
    QWidget* buildIsindex();
    void chooseForm(dialogs::MetaForm form);
    dialogs::MetaForm form() const;

    Host m_host;
    QTabWidget* m_pages = nullptr;
    QComboBox* m_url = nullptr;
    QToolButton* m_urlBrowse = nullptr;
    QLineEdit* m_target = nullptr;
    TargetGroup* m_targets = nullptr;
    QLineEdit* m_metaInfo = nullptr;
    QLineEdit* m_content = nullptr;
    QToolButton* m_contentBrowse = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_delayLabel = nullptr;
    QSpinBox* m_delay = nullptr;
    std::array<QRadioButton*, 5> m_forms{};
    QComboBox* m_link = nullptr;
    QToolButton* m_linkBrowse = nullptr;
    QLabel* m_relationLabel = nullptr;
    QLineEdit* m_relation = nullptr;
    QLabel* m_reverseLabel = nullptr;
    QLineEdit* m_reverse = nullptr;
    QCheckBox* m_styleSheet = nullptr;
    QLineEdit* m_action = nullptr;
    QLineEdit* m_prompt = nullptr;
};
