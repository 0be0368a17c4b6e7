/*
 * Builds the table of one-click tag commands once and looks commands up by caption number.
 * makeCommands lists the fixed wrap and insert commands first, then adds six headings and fourteen
 * font sizes in loops. simpleTagCommands keeps the result in a function-local static, so the
 * pointers that findTagCommand returns stay valid for the rest of the program's run.
 */
#include "markup/TagCommands.h"

#include "markup/CommandIds.h"

#include <string>

namespace markup {
namespace {

// A wrap command writes opening before the selection and closing after it.
TagCommand wrap(int id, std::string opening, std::string closing) {
    return TagCommand{id, std::move(opening), std::move(closing), EditKind::Wrap};
}

// An insert command has an empty closing text, so it writes only the opening text.
TagCommand insert(int id, std::string opening) {
    return TagCommand{id, std::move(opening), std::string(), EditKind::Insert};
}

std::vector<TagCommand> makeCommands() {
    std::vector<TagCommand> commands = {
        wrap(cmd::Bold, "<B>", "</B>"),
        wrap(cmd::Italic, "<I>", "</I>"),
        wrap(cmd::Underline, "<U>", "</U>"),
        wrap(cmd::Center, "<CENTER>", "</CENTER>"),
        wrap(cmd::AlignLeft, "<DIV ALIGN=left>", "</DIV>"),
        wrap(cmd::AlignRight, "<DIV ALIGN=right>", "</DIV>"),
        wrap(cmd::Blink, "<BLINK>", "</BLINK>"),
        wrap(cmd::Strike, "<STRIKE>", "</STRIKE>"),
        wrap(cmd::Preformatted, "<PRE>", "</PRE>"),
        wrap(cmd::Preformatted40, "<PRE WIDTH=40>", "</PRE>"),
        wrap(cmd::Preformatted132, "<PRE WIDTH=132>", "</PRE>"),
        wrap(cmd::BlockQuote, "<BLOCKQUOTE>", "</BLOCKQUOTE>"),
        insert(cmd::LineBreak, "<BR>"),
        insert(cmd::LineBreakClearRight, "<BR CLEAR=right>"),
        insert(cmd::LineBreakClearLeft, "<BR CLEAR=left>"),
        insert(cmd::LineBreakClearAll, "<BR CLEAR=all>"),
        wrap(cmd::NoLineBreak, "<NOBR>", "</NOBR>"),
        insert(cmd::Paragraph, "<P>"),
        wrap(cmd::ParagraphLeft, "<P ALIGN=left>", "</P>"),
        wrap(cmd::ParagraphCenter, "<P ALIGN=center>", "</P>"),
        wrap(cmd::ParagraphRight, "<P ALIGN=right>", "</P>"),
        wrap(cmd::Comment, "<!-- ", " -->"),
    };
    // Heading ids are counted from cmd::Heading1, so the levels take consecutive ids: level 3 gets
    // Heading1 + 2 and the texts "<H3>" and "</H3>".
    for (int level = 1; level <= 6; ++level) {
        const std::string n = std::to_string(level);
        commands.push_back(wrap(cmd::Heading1 + level - 1, "<H" + n + ">", "</H" + n + ">"));
    }
    // Minus sizes count down from FontSizeMinus7: size 7 gets FontSizeMinus7 itself and size 1
    // gets FontSizeMinus7 + 6. Plus sizes count up from FontSizePlus1, so size 3 gets
    // FontSizePlus1 + 2 and "<FONT SIZE=+3>".
    for (int size = 1; size <= 7; ++size) {
        const std::string digit = std::to_string(size);
        commands.push_back(
            wrap(cmd::FontSizeMinus7 + 7 - size, "<FONT SIZE=-" + digit + ">", "</FONT>"));
        commands.push_back(
            wrap(cmd::FontSizePlus1 + size - 1, "<FONT SIZE=+" + digit + ">", "</FONT>"));
    }
    return commands;
}

} // namespace

const std::vector<TagCommand>& simpleTagCommands() {
    static const std::vector<TagCommand> commands = makeCommands();
    return commands;
}

// The search is linear in table order, so if two commands shared an id, the first one listed would
// be returned.
const TagCommand* findTagCommand(int id) {
    for (const TagCommand& command : simpleTagCommands())
        if (command.id == id)
            return &command;
    return nullptr;
}

} // namespace markup
