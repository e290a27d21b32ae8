/*
 * Checks that text put in a fixed-width field fills it exactly, and that TrimNullStr drops
 * trailing spaces before it cuts at the first NUL.
 */
#include <gtest/gtest.h>

#include "data/fixed_text.h"

using tmk::FixedText;
using tmk::TrimNullStr;

TEST(FixedText, AssignPadsCutsAndStartsAsNuls) {
    FixedText<6> name;
    EXPECT_EQ(name.raw(), std::string(6, '\0'));
    EXPECT_EQ(TrimNullStr(name), "");
    name = "Hello";
    EXPECT_EQ(name.raw(), "Hello ");
    EXPECT_EQ(TrimNullStr(name), "Hello");
    name.assignWithNul("Hello");
    EXPECT_EQ(name.raw(), std::string("Hello\0", 6));
    EXPECT_EQ(TrimNullStr(name), "Hello");
    FixedText<16> code;
    code = "ABCDEFGHIJKLMNOPQRST";
    EXPECT_EQ(code.raw(), "ABCDEFGHIJKLMNOP");
}

TEST(TrimNullStr, TrimsSpacesThenCutsAtNul) {
    struct Case { std::string in, out; };
    // In "AB \0xyz" the space before the NUL survives, since the text ends in z when trailing
    // spaces are dropped.
    const Case cases[] = {
        {std::string("AB\0     ", 8), "AB"},
        {std::string("AB \0xyz", 7), "AB "},
        {std::string("\0AB", 3), ""},
        {"      ", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TrimNullStr(c.in), c.out) << c.in;
}
