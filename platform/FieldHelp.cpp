/*
 * Answers F1 and what's-this clicks in the program's dialogs with a help request that points at
 * the field under them. setTopic stores a dialog's topic in a TopicHolder child, and install puts
 * one application-wide HelpKeyFilter in place that calls requestFor on a help key or click in a
 * dialog. requestFor picks the dialog's section anchor from its topic, or else from its class
 * name. It turns the labels of the field and of each parent up to the window into keys, and
 * returns the first "section.key" the help file holds as an anchor, or else the section alone.
 */
#include "platform/FieldHelp.h"

#include "platform/AppPaths.h"
#include "platform/DataFile.h"
#include "platform/HelpAnchors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWhatsThis>

#include <algorithm>

namespace fieldhelp {
namespace {

constexpr const char* kTopicHolderName = "fieldHelpTopic";

// Carries a dialog's topic as a child of the dialog, so it lives and dies with it.
class TopicHolder : public QObject {
public:
    TopicHolder(QDialog& dialog, std::function<int()> topic)
        : QObject(&dialog), m_topic(std::move(topic)) {
        setObjectName(QString::fromLatin1(kTopicHolderName));
    }
    // A holder built with an empty function gives 0, which sectionAnchor treats as no topic.
    int topic() const { return m_topic ? m_topic() : 0; }

private:
    std::function<int()> m_topic;
};

// The first TopicHolder child wins; a dialog without one gives 0.
int topicOf(const QDialog& dialog) {
    for (QObject* child : dialog.children())
        if (auto* holder = dynamic_cast<TopicHolder*>(child))
            return holder->topic();
    return 0;
}

// The layout of widget's parent that holds widget as a direct item.
QLayout* layoutHolding(QLayout* layout, const QWidget& widget) {
    // Searches depth first through the layouts nested in layout, since a field often sits in an
    // inner row or column.
    if (!layout)
        return nullptr;
    if (layout->indexOf(&widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* found = layoutHolding(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

QString labelText(QLayoutItem* item) {
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

// A radio button or check box in the cell left of a field names it ("( ) Browser 1 [path]").
QString cellLabelText(QLayoutItem* item) {
    auto* button = item ? qobject_cast<QAbstractButton*>(item->widget()) : nullptr;
    return button && button->isCheckable() ? button->text() : labelText(item);
}

// The label that a layout puts before widget: its form row's label, the cell to its left, or
// the item before it in a row or column.
QString labelBefore(const QWidget& widget) {
    QWidget* parent = widget.parentWidget();
    QLayout* layout = parent ? layoutHolding(parent->layout(), widget) : nullptr;
    if (!layout)
        return {};
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(&widget)));
        return label ? label->text() : QString();
    }
    const int index = layout->indexOf(&widget);
    // In a grid, only the cell directly to the left on the field's own row counts, so a field in
    // column 0 gets no label here.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return column > 0 ? cellLabelText(grid->itemAtPosition(row, column - 1)) : QString();
    }
    // In a row or column, the item just before the field counts only when it is a QLabel.
    return index > 0 ? labelText(layout->itemAt(index - 1)) : QString();
}

QLabel* buddyLabel(const QWidget& widget) {
    const QWidget* window = widget.window();
    // Searches the whole window, so a buddy set anywhere in the dialog still names the field.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == &widget)
            return label;
    return nullptr;
}

// The text that names widget itself, empty when none does.
QString labelOf(const QWidget& widget) {
    // Precedence runs from a button's caption to a group's title, then a buddy label, then a
    // layout neighbour, and last a tab page's tab.
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget);
        button && !button->text().isEmpty())
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    if (QLabel* label = buddyLabel(widget))
        return label->text();
    if (const QString label = labelBefore(widget); !label.isEmpty())
        return label;
    // A tab page is named by its tab.
    if (auto* stack = qobject_cast<QStackedWidget*>(widget.parentWidget()))
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            return tabs->tabText(tabs->indexOf(const_cast<QWidget*>(&widget)));
    return {};
}

std::vector<std::string> helpFileAnchors() {
    const QString path = apppaths::dataPath(QStringLiteral("help/") + QLatin1String(kHelpFile));
    // The help file is read again for each request; an unreadable file yields no anchors, so the
    // request falls back to the section.
    return helpanchors::anchorNames(readDataFile(path).value_or(std::string()));
}

QDialog* dialogOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? qobject_cast<QDialog*>(widget->window()) : nullptr;
}

bool isHelpKey(const QEvent& event) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    // Only an unmodified F1 or Help key counts, so Shift+F1 and the like pass on.
    return (key.key() == Qt::Key_F1 || key.key() == Qt::Key_Help) &&
           key.modifiers() == Qt::NoModifier;
}

// Answers F1 and what's-this clicks in dialogs for the whole application.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // F1 belongs to the dialog, not to a shortcut of the window under it.
            if (isHelpKey(*event) && dialogOf(watched)) {
                // Accepting the override makes Qt deliver the key as a KeyPress to the focused
                // widget instead of firing a shortcut.
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (!isHelpKey(*event))
                return false;
            return answer(watched);
        case QEvent::QueryWhatsThis:
            // Every field of a dialog has help: what's-this mode shows its pointer over them.
            if (!dialogOf(watched))
                return false;
            event->accept();
            return true;
        case QEvent::WhatsThis:
            if (!answer(watched))
                return false;
            QWhatsThis::leaveWhatsThisMode();
            return true;
        default:
            return false;
        }
    }

private:
    static bool answer(QObject* watched) {
        QDialog* dialog = dialogOf(watched);
        if (!dialog)
            return false;
        // dialogOf returns a dialog only when watched is a widget, which is what lets this cast
        // hold.
        help::show(requestFor(*dialog, *static_cast<QWidget*>(watched)));
        return true;
    }
};

} // namespace

// A dialog without a topic finds its section anchor here, by class name.
const std::vector<std::pair<const char*, const char*>>& namedSections() {
    static const std::vector<std::pair<const char*, const char*>> sections = {
        {"TFileManFrm", "file-manager"},
        {"FilePropertiesDialog", "file-properties"},
        {"TRechercheFrm", "search"},
        {"TAstuceFrm", "tip-of-the-day"},
        {"TLoadingFrm", "about"},
        {"RecoveryDialog", "recovery"},
        {"TMacroPropFrm", "button-properties"},
        {"TEtiquetteFrm", "page-properties"},
        {"TImportFrm", "import"},
    };
    return sections;
}

void setTopic(QDialog& dialog, std::function<int()> topic) {
    // Removes any earlier holder, so topicOf, which takes the first holder, sees the new topic.
    for (QObject* child : dialog.children())
        if (dynamic_cast<TopicHolder*>(child))
            delete child;
    new TopicHolder(dialog, std::move(topic));
}

QString sectionAnchor(const QDialog& dialog) {
    // A positive topic is its own anchor: topic 42 gives "42".
    if (const int topic = topicOf(dialog); topic > 0)
        return QString::number(topic);
    const char* className = dialog.metaObject()->className();
    for (const auto& [name, anchor] : namedSections())
        if (qstrcmp(name, className) == 0)
            return QString::fromLatin1(anchor);
    return {};
}

// Traced: "&File name:" drops the "&" and gives "file". The space opens a gap, so "name" follows
// after a "-", and the trailing ":" adds nothing, giving "file-name".
QString keyOf(const QString& label) {
    QString key;
    bool gap = false;
    for (const QChar c : label) {
        if (c == QLatin1Char('&'))
            continue;
        if (c.isLetterOrNumber()) {
            if (gap && !key.isEmpty())
                key += QLatin1Char('-');
            key += c.toLower();
            gap = false;
        } else {
            gap = true;
        }
    }
    return key;
}

QStringList fieldKeys(const QWidget& field) {
    QStringList keys;
    const QWidget* window = field.window();
    // Walks from the field up to, but not including, the window, so the field's own label comes
    // first and any enclosing group or tab follows; a repeated key is kept once.
    for (const QWidget* widget = &field; widget && widget != window;
         widget = widget->parentWidget()) {
        const QString key = keyOf(labelOf(*widget));
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
    }
    return keys;
}

help::Request requestFor(const QDialog& dialog, const QWidget& field) {
    const QString file = QString::fromLatin1(kHelpFile);
    const QString section = sectionAnchor(dialog);
    // Without a section, the request carries the file alone, with its other fields left empty or
    // zero.
    if (section.isEmpty())
        return {file, 0, {}, {}};
    const std::vector<std::string> anchors = helpFileAnchors();
    for (const QString& key : fieldKeys(field)) {
        const QString line = section + QLatin1Char('.') + key;
        // Matches exactly: section "search" with key "find-what" must equal the anchor
        // "search.find-what".
        if (std::find(anchors.begin(), anchors.end(), line.toStdString()) != anchors.end())
            return {file, 0, {}, line};
    }
    return {file, 0, {}, section};
}

void install() {
    // The QPointer makes repeated calls do nothing while the filter exists, and nothing is
    // installed before the QApplication exists.
    static QPointer<HelpKeyFilter> filter;
    if (filter || !qApp)
        return;
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace fieldhelp
