#pragma once
// TEventsFrm: the events dialog. A tag dialog opens it from its Script button with the events
// that apply to its element enabled; the user picks an event and types the function call that
// handles it, and the tag dialog writes each handler as an attribute. The same dialog writes the
// skeleton of a JavaScript function into the page, and in its function-only form that is all it
// does ("Define Script").

#include "markup/InsertMarkup.h"
#include "scripting/EventHandlers.h"
#include "scripting/HandlerEditor.h"

#include <QDialog>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TMDIChild;

class TEventsFrm : public QDialog, public scripting::HandlerEditor {
    Q_OBJECT
public:
    enum class Form { Events, FunctionOnly };
    struct Host {
        std::function<TMDIChild*()> activeDocument;
        RepeatLists* repeat = nullptr;
    };

    TEventsFrm(Form form, Host host, QWidget* parent);

    // The entries of these events become choosable; every other one stays disabled.
    void enableEvents(std::initializer_list<scripting::Event> events);
    const scripting::EventHandlers& handlers() const override { return m_handlers; }
    void setHandler(scripting::Event event, std::string_view text) override {
        m_handlers.setHandler(event, text);
    }
    // Enables these events and runs the dialog modally.
    void editHandlers(std::initializer_list<scripting::Event> events) override;

    // Writes the skeleton of the function named in the text field into the active document;
    // false when it showed a warning instead.
    bool DefineFunction();
    // OK: keeps the field as the chosen event's handler, or in the function-only form writes the
    // function; the dialog closes in either case.
    void accept() override;

    QRadioButton* entry(scripting::Event event) const { return m_entries[index(event)]; }
    QLineEdit* functionBox() const { return m_function; }
    QCheckBox* headerBox() const { return m_inHeader; }
    QToolButton* functionButton() const { return m_functionButton; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t index(scripting::Event event) { return static_cast<std::size_t>(event); }
    QGroupBox* buildEventsGroup();
    void choose(scripting::Event event);
    void storeField();
    void clearChoice();

    Form m_form;
    Host m_host;
    scripting::EventHandlers m_handlers;
    std::optional<scripting::Event> m_current;
    std::array<QRadioButton*, scripting::kEventCount> m_entries{};
    QButtonGroup* m_group = nullptr;
    QGroupBox* m_eventsBox = nullptr;
    QLineEdit* m_function = nullptr;
    QCheckBox* m_inHeader = nullptr;
    QToolButton* m_functionButton = nullptr;
};
