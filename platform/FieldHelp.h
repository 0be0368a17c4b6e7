#pragma once
// Help on the fields of dialogs: F1 in any dialog of the program, or a click in what's-this mode
// (which the title bar's "?" starts where the window manager shows one), opens the dialogs' help
// file at the dialog's section, or at the field's line when the file has one for that field.
//
// A dialog's section is the anchor named after its help topic (the topic its Help button shows)
// or, for a dialog without a topic, the name given to its class in FieldHelp.cpp. A field's line
// is the section, ".", and the key of the field's label: its letters and digits in lower case,
// any other run of characters as one "-" ("&Cell spacing:" in section 105 is "105.cell-spacing").
// The label is the field's own text (buttons, check boxes), the label naming it as buddy, the
// label (or radio button, check box) beside it, else the title of its group box or of its tab
// page, the nearest first.

#include "platform/HelpSeam.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

namespace fieldhelp {

inline constexpr const char* kHelpFile = "help95.hlp";

// Names the topic the dialog's section is named after; asked when help is requested, so a dialog
// whose topic follows its page or mode opens the section of what it shows.
void setTopic(QDialog& dialog, std::function<int()> topic);

// The dialog's section anchor: its topic, else its class's name; empty for a dialog without one.
QString sectionAnchor(const QDialog& dialog);

// The labels of field, the nearest first, as line keys.
QStringList fieldKeys(const QWidget& field);

// The key of a label.
QString keyOf(const QString& label);

// Help on field of dialog (the dialog itself for its section): the field's line when the help
// file has it, else the dialog's section, else the file's contents.
help::Request requestFor(const QDialog& dialog, const QWidget& field);

// Starts answering F1 and what's-this clicks in every dialog of the application; once is enough.
void install();

// The dialog classes without a topic that have a section, with their section anchors.
const std::vector<std::pair<const char*, const char*>>& namedSections();

} // namespace fieldhelp
