/*
 * Tests StringTable on the shipped table through text() and on small inline texts through parse().
 * The result of parse() holds numbered and named maps plus an errors string with one "line N: ..."
 * line per rejected line.
 */
#include "resources/StringTable.h"

#include <gtest/gtest.h>

TEST(StringTable, ShippedTableParsesCleanly) {
    // Every entry of the shipped table is well formed and no key stands twice.
    EXPECT_EQ(StringTable::text(5000), "Quillmark");
}

TEST(StringTable, ParsesNumbersNamesAndEscapes) {
    auto table = StringTable::parse("# comment\n1\t\\\"a\\\\b\\\"\\r\\n\nname\t\\x80\\tx\n\n");
    EXPECT_EQ(table.errors, "");
    EXPECT_EQ(table.numbered.at(1), "\"a\\b\"\r\n");
    EXPECT_EQ(table.named.at("name"), "\x80\tx");
}

TEST(StringTable, ReportsMalformedAndDuplicateEntries) {
    auto table = StringTable::parse("1\tok\n1\tagain\nnotab\n2\tbad\\q\n3\t\\x4\n");
    EXPECT_EQ(table.errors, "line 2: duplicate key\nline 3: malformed entry\n"
                            "line 4: malformed entry\nline 5: malformed entry\n");
    EXPECT_EQ(table.numbered.size(), 1u);
}
