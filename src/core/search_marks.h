#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick {

// Per cell of a lattice, a mark and its value that hold only for the search
// that set them. Kept from one search to the next, so that a search costs
// only the cells it meets: it neither allocates nor clears the whole lattice.
template <class Value>
class SearchMarks {
public:
    // A new search over `cells` cells: no cell is marked.
    void start(std::size_t cells) {
        if (marks_.size() != cells || ++search_ == 0) {
            marks_.assign(cells, {});
            search_ = 1;
        }
    }
    bool marked(std::size_t c) const { return marks_[c].search == search_; }
    // Marks the cell with `value`; false, the cell left as it was, where it was marked already.
    bool mark(std::size_t c, Value value) {
        Mark& m = marks_[c];
        if (m.search == search_) return false;
        m = {search_, value};
        return true;
    }
    const Value& value(std::size_t c) const { return marks_[c].value; }  // of a marked cell

private:
    struct Mark {
        std::uint32_t search = 0;
        Value value{};
    };
    std::vector<Mark> marks_;
    std::uint32_t search_ = 0;
};

}  // namespace tarnwick
