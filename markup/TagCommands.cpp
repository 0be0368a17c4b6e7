#include "markup/TagCommands.h"

#include <string>

namespace markup {
namespace {

constexpr int kHeading1 = 7650;       // "Heading Style 1" .. 7655 "Heading Style 6"
constexpr int kFontSizeMinus7 = 7667; // "Font Size -7" .. 7673 "Font Size -1"
constexpr int kFontSizePlus1 = 7674;  // "Font Size +1" .. 7680 "Font Size +7"

TagCommand wrap(int id, std::string opening, std::string closing) {
    return TagCommand{id, std::move(opening), std::move(closing), EditKind::Wrap};
}

TagCommand insert(int id, std::string opening) {
    return TagCommand{id, std::move(opening), std::string(), EditKind::Insert};
}

std::vector<TagCommand> makeCommands() {
    std::vector<TagCommand> commands = {
        wrap(7522, "<B>", "</B>"),
        wrap(7523, "<I>", "</I>"),
        wrap(7524, "<U>", "</U>"),
        wrap(7521, "<CENTER>", "</CENTER>"),
        wrap(856, "<DIV ALIGN=left>", "</DIV>"),
        wrap(857, "<DIV ALIGN=right>", "</DIV>"),
        wrap(7525, "<BLINK>", "</BLINK>"),
        wrap(7526, "<STRIKE>", "</STRIKE>"),
        wrap(7664, "<PRE>", "</PRE>"),
        wrap(7665, "<PRE WIDTH=40>", "</PRE>"),
        wrap(7666, "<PRE WIDTH=132>", "</PRE>"),
        wrap(7528, "<BLOCKQUOTE>", "</BLOCKQUOTE>"),
        insert(7656, "<BR>"),
        insert(7657, "<BR CLEAR=right>"),
        insert(7658, "<BR CLEAR=left>"),
        insert(7659, "<BR CLEAR=all>"),
        wrap(7530, "<NOBR>", "</NOBR>"),
        insert(7660, "<P>"),
        wrap(7661, "<P ALIGN=left>", "</P>"),
        wrap(7662, "<P ALIGN=center>", "</P>"),
        wrap(7663, "<P ALIGN=right>", "</P>"),
        wrap(7532, "<!-- ", " -->"),
    };
    for (int level = 1; level <= 6; ++level) {
        const std::string n = std::to_string(level);
        commands.push_back(wrap(kHeading1 + level - 1, "<H" + n + ">", "</H" + n + ">"));
    }
    for (int size = 1; size <= 7; ++size) {
        const std::string digit = std::to_string(size);
        commands.push_back(
            wrap(kFontSizeMinus7 + 7 - size, "<FONT SIZE=-" + digit + ">", "</FONT>"));
        commands.push_back(
            wrap(kFontSizePlus1 + size - 1, "<FONT SIZE=+" + digit + ">", "</FONT>"));
    }
    return commands;
}

} // namespace

const std::vector<TagCommand>& simpleTagCommands() {
    static const std::vector<TagCommand> commands = makeCommands();
    return commands;
}

const TagCommand* findTagCommand(int id) {
    for (const TagCommand& command : simpleTagCommands())
        if (command.id == id)
            return &command;
    return nullptr;
}

} // namespace markup
