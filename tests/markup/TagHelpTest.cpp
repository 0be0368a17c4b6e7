// Help on the tag: the word around the caret and its topic in the HTML reference.

#include "markup/TagHelp.h"

#include <gtest/gtest.h>

TEST(TagHelpTest, WordIsTheRunOfLettersAndDigitsAroundTheCaret) {
    const struct {
        std::string line;
        std::size_t caret;
        std::string word;
    } cases[] = {
        {"<TABLE BORDER=1>", 3, "TABLE"}, // inside the word
        {"<table border=1>", 1, "TABLE"}, // at its start, upper-cased
        {"<table border=1>", 6, "TABLE"}, // just after its end
        {"<h2>Title</h2>", 2, "H2"},      // digits belong to the word
        {"text <HR", 7, "HR"},            // between H and R at the line end
        {"<HR", 3, "HR"},                 // caret at the line end
        {"", 0, ""},                      // empty line
        {"a = b", 2, ""},                 // touching no letter
        {"x caf\xe9s", 4, "CAF\xe9S"},    // Windows-1252 letters
        {"<P", 40, "P"},                  // a caret past the end stops at it
    };
    for (const auto& c : cases)
        EXPECT_EQ(taghelp::wordAtCaret(c.line, c.caret), c.word) << c.line << " @" << c.caret;
}

TEST(TagHelpTest, TopicsComeFromTheTableInItsOrder) {
    const struct {
        const char* word;
        int topic;
    } cases[] = {{"TABLE", 116}, {"H2", 64},    {"H6", 64}, {"HREF", 143}, {"S", 92},
                 {"STRIKE", 92}, {"BASE", 236}, {"A", 0},   {"table", 0},  {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(taghelp::referenceTopic(c.word), c.topic) << c.word;
    EXPECT_EQ(taghelp::referenceTopics().size(), 104u);
}
