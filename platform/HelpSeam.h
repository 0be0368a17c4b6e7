#pragma once
// Every help request of the program goes through showHelp, so tests can read the requests that
// menus, Help buttons and F1 make. A request names its help file (in the program's help folder)
// and either a topic number, a keyword, an anchor, or none of them for the file's contents.

#include <QString>
#include <functional>

namespace help {

inline constexpr const char* kProgramHelp = "Qmark.hlp";
inline constexpr const char* kHtmlReference = "refer.hlp";
inline constexpr const char* kJavaScriptReference = "javascr.hlp";
inline constexpr const char* kAppletsHelp = "applets.hlp";

struct Request {
    QString file;
    int topic = 0;   // shown when above 0
    QString keyword; // looked up when not empty and no topic is given
    QString anchor =
        {}; // a named place of the file, shown when not empty and nothing above is given

    bool operator==(const Request& other) const {
        return file == other.file && topic == other.topic && keyword == other.keyword &&
               anchor == other.anchor;
    }
};

using Handler = std::function<void(const Request&)>;

void show(const Request& request);
inline void contents(const QString& file) {
    show({file, 0, {}, {}});
}
inline void topic(const QString& file, int number) {
    show({file, number, {}, {}});
}

// Replaces the handler (an empty one restores the help window); returns the previous one.
Handler setHandler(Handler handler);

} // namespace help
