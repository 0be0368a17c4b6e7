/*
 * Sends every message through a replaceable handler. By default that handler is a modal
 * QMessageBox over the active window, with the product name as its caption, and its result is
 * mapped back to the program's own Answer values.
 */
#include "platform/MessageSeam.h"

#include "platform/Texts.h"

#include <QApplication>
#include <QMessageBox>

namespace msg {
namespace {

QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enum, since the switch names every Icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer realMessageBox(const Request& request) {
    QMessageBox box(toQt(request.icon), tx(5000), request.text, toQt(request.buttons),
                    QApplication::activeWindow());
    // Messages quote markup ("<BODY>") and paths as they are, never as rich text.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // Any other result counts as Cancel for a Yes/No/Cancel box and as Ok otherwise.
        return request.buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::Ok;
    }
}

Handler& current() {
    static Handler handler = realMessageBox;
    return handler;
}

} // namespace

Answer show(const QString& text, Icon icon, Buttons buttons) {
    return current()(Request{text, icon, buttons});
}

Handler setHandler(Handler handler) {
    Handler previous = current();
    // Calling an empty std::function throws, so an empty handler is replaced by the real box.
    current() = handler ? std::move(handler) : Handler(realMessageBox);
    return previous;
}

} // namespace msg
