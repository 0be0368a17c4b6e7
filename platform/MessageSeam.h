#pragma once
// Every message box of the program goes through showMessage, so tests can answer them and read
// the exact texts shown. The caption is always the product name (StringTable 5000).

#include <QString>
#include <functional>

namespace msg {

enum class Icon { Information, Warning, Error, Question };
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Request {
    QString text;
    Icon icon;
    Buttons buttons;
};

using Handler = std::function<Answer(const Request&)>;

Answer show(const QString& text, Icon icon, Buttons buttons = Buttons::Ok);

// Replaces the handler (an empty one restores the real message box); returns the previous one.
Handler setHandler(Handler handler);

} // namespace msg
