#pragma once
// The pages of the JavaScript wizards dialog: one per wizard, each copying its widgets into the
// wizard's fields.

#include "scripting/WizardFields.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

// What the pages need from outside the dialog.
struct JsWizardHost {
    struct Chosen {
        QString reference;  // how the page refers to the file; empty when nothing was chosen
        QString path;       // the file itself, for the picture previews
        QString dimensions; // "WxH" for a picture, when the file manager could read it
    };
    // Browses for a file: any file, or a picture.
    std::function<Chosen(bool picture)> browse;
    // The start tag of a link built in the external or the internal link dialog; empty when the
    // user cancels.
    std::function<std::string(bool internal)> linkTag;
    // Whether a link names an existing file.
    std::function<bool(const QString& link)> linkExists;
};

class JsWizardPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void fill(scripting::WizardInput& input) const = 0;
    // Checks that only the page can make (a question to the user, say); false keeps the dialog
    // open.
    virtual bool confirm() const { return true; }
    // Stops what the page animates.
    virtual void stop() {}
};

JsWizardPage* makeJsWizardPage(scripting::Wizard wizard, const JsWizardHost& host, QWidget* parent);
