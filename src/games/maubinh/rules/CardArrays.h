#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The hand-type tests on plain arrays, so that the classifier and the search work on copies
// kept on the stack: the exhaustive checks and the search classify millions of chi.
namespace binh::cards {

// A copy of up to 16 ids on the stack, longer lists on the heap.
class CardBuffer {
  public:
    CardBuffer(const int* ids, size_t n) : size(n), onHeap_(n > kInline) {
        if (onHeap_)
            heap_.assign(ids, ids + n);
        else
            std::copy(ids, ids + n, inline_);
    }
    int* data() { return onHeap_ ? heap_.data() : inline_; }
    int operator[](size_t i) { return data()[i]; }

    size_t size;  // shrinks as entries are removed

  private:
    static constexpr size_t kInline = 16;
    const bool onHeap_;
    int inline_[kInline];
    std::vector<int> heap_;
};

void sortDesc(int* a, size_t n);
bool sameValue(const int* a, size_t count);
bool isSanhSorted(const int* a, size_t n);
bool isThung(const int* a, size_t n);
bool isCu(const int* a, size_t n);
bool hasTuQuiSorted(const int* a, size_t n);
// Removes the first run of `size` cards of one value, again from the start, until none is
// left; returns how many were removed.
int amountGroups(int* a, size_t& n, size_t size);
bool isXam(const int* a, size_t n);
bool isThu(const int* a, size_t n);
bool isZach(const int* a, size_t n);
// GetType: sorts the array.
int getType(int* a, size_t n);

}  // namespace binh::cards
