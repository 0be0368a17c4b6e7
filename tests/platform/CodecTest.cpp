#include "platform/Codec.h"

#include <gtest/gtest.h>

TEST(Codec, RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(codec::fromQt(codec::toQt(all)), all);
}

TEST(Codec, MapsWindowsCharacters) {
    EXPECT_EQ(codec::toQt("\x80\x99\xE9"), QString::fromUtf8("€™é"));
    EXPECT_EQ(codec::fromQt(QString::fromUtf8("€ Ж")), std::string("\x80 ?"));
}
