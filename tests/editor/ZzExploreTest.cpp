/*
 * Runs 20000 random edits through the document window and prints, without asserting, how often the
 * colouring differs from a full scan after the key, after Undo and after Redo. Mismatches are
 * grouped by key and mode, with a few escaped examples each. Rounds whose text contains "<!-->" or
 * "<!--->" before, during or after the edit are left out. Dbg.One prints the live and scanned
 * colouring around a Backspace in two fixed texts.
 */
#include "tests/editor/FakeHost.h"
#include <random>
#include <map>
#include <iostream>

namespace {
class Explore : public DocumentWindowTest {};

// Turns CR, LF, Backspace and Delete into visible marks so examples print on one line.
std::string esc(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '\r') o += "\\r"; else if (c == '\n') o += "\\n"; else if (c=='\b') o+="\\b"; else if (c=='\x7f') o+="DEL"; else o += c;
    }
    return o;
}

TEST_F(Explore, RandomEdits) {
    std::mt19937 rng(4242);
    const char* pieces[] = {"<", ">", "!", "-", "--", "a", " ", "\r\n", "<!--", "-->", "b"};
    // "W" and "C" stand for Ctrl+Backspace and Ctrl+Delete, as the branches below show.
    const char* keysets[] = {"<", ">", "!", "-", "x", "\n", "\b", "\x7f", "\t", "W", "C"};
    std::map<std::string, int> fails;
    std::map<std::string, std::vector<std::string>> examples;
    int total = 0;
    for (int iter = 0; iter < 20000; ++iter) {
        std::string text;
        int n = rng() % 25 + 1;
        for (int i = 0; i < n; ++i) text += pieces[rng() % 11];
        int caret = rng() % (text.size() + 1);
        // A caret between CR and LF is moved back onto the CR, so it never splits a line end.
        if (caret > 0 && caret < (int)text.size() && text[caret-1]=='\r' && text[caret]=='\n') caret--;
        bool sel = rng() % 4 == 0;
        int selEnd = caret;
        if (sel) { selEnd = caret + rng() % (text.size() - caret + 1);
            if (selEnd > 0 && selEnd < (int)text.size() && text[selEnd-1]=='\r' && text[selEnd]=='\n') selEnd--; }
        std::string marked = text;
        if (selEnd > caret) { marked.insert(selEnd, "]"); marked.insert(caret, "["); }
        else marked.insert(caret, "|");
        if (marked.find('|') == std::string::npos && marked.find('[') == std::string::npos) continue;
        std::string k = keysets[rng() % 11];
        // Overwriting is drawn one time in five, and never for Return, Backspace or Delete.
        bool over = rng() % 5 == 0 && k != "\n" && k != "\b" && k != "\x7f";
        host.insert = !over;
        load(marked);
        if (k == "W") key(Qt::Key_Backspace, Qt::ControlModifier);
        else if (k == "C") key(Qt::Key_Delete, Qt::ControlModifier);
        else type(k);
        ++total;
        const std::string after = memo().Text();
        auto overlap = [](const std::string& t) { return t.find("<!-->") != std::string::npos || t.find("<!--->") != std::string::npos; };
        // mid is the text after the selection or the overwritten character is removed, before the
        // key's own text goes in.
        std::string mid = text; if (selEnd > caret) mid.erase(caret, selEnd - caret); else if (over && caret < (int)text.size()) mid.erase(caret, 1);
        // A skipped round still frees the history, because it skips the Undo and Redo below.
        if (overlap(text) || overlap(after) || overlap(mid)) { window.history().FreeHistory(); continue; }
        if (classes() != scanPicture(after)) {
            // The group name adds " over" and " sel" when they apply, so failures are counted per
            // key and mode.
            std::string key = esc(k) + (over ? " over" : "") + (sel && selEnd>caret ? " sel" : "");
            fails[key]++;
            // At most six examples are kept per key group, and four per Undo or Redo group.
            if (examples[key].size() < 6)
                examples[key].push_back(esc(marked) + "  =>  " + esc(after) + "  got " + classes() + " want " + scanPicture(after));
        }
        // undo must restore and colour right
        window.history().Undo();
        if (memo().Text() != text || classes() != scanPicture(text)) {
            fails["UNDO " + esc(k)]++;
            if (examples["UNDO " + esc(k)].size() < 4) examples["UNDO " + esc(k)].push_back(esc(marked) + " got " + esc(memo().Text()) + " " + classes());
        }
        window.history().Redo();
        if (memo().Text() != after || classes() != scanPicture(after)) {
            fails["REDO " + esc(k)]++;
            if (examples["REDO " + esc(k)].size() < 4) examples["REDO " + esc(k)].push_back(esc(marked) + " got " + esc(memo().Text()) + " " + classes());
        }
    }
    std::cout << "total " << total << "\n";
    for (auto& [key, count] : fails) {
        std::cout << key << ": " << count << "\n";
        for (auto& e : examples[key]) std::cout << "    " << e << "\n";
    }
}
}
namespace {
class Dbg : public DocumentWindowTest {};
TEST_F(Dbg, One) {
    // Each Backspace lands next to closer dashes. The prints show the text, the live classes and a
    // fresh scan, one after another, for comparison.
    load("><!-- -->|>-->--");
    std::cout << classes() << "\n";
    type("\b");
    std::cout << memo().Text() << "\n" << classes() << "\n" << scanPicture(memo().Text()) << "\n";
    load("! <!---->-|->-->");
    std::cout << classes() << "\n";
    type("\b");
    std::cout << memo().Text() << "\n" << classes() << "\n" << scanPicture(memo().Text()) << "\n";
}
}
