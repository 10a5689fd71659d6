// Marks on a lattice that hold for one search only: a search sees none of the
// last one's, whether the lattice kept its size or not.
#include <gtest/gtest.h>

#include "core/search_marks.h"

namespace tarnwick::test {
namespace {

TEST(SearchMarks, AMarkHoldsItsFirstValueUntilTheNextSearch) {
    SearchMarks<int> marks;
    marks.start(6);
    EXPECT_TRUE(marks.mark(2, 7));
    EXPECT_FALSE(marks.mark(2, 9)) << "marked already";
    EXPECT_EQ(marks.value(2), 7);
    EXPECT_TRUE(marks.marked(2));
    EXPECT_FALSE(marks.marked(3));
    for (const std::size_t cells : {6U, 9U}) {
        SCOPED_TRACE(cells);
        marks.start(cells);
        EXPECT_FALSE(marks.marked(2)) << "left from the last search";
        EXPECT_TRUE(marks.mark(2, 1));
        EXPECT_EQ(marks.value(2), 1);
    }
}

}  // namespace
}  // namespace tarnwick::test
