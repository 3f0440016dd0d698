#pragma once
// Arrays with the bounds the game's procedures give them (most count from
// 1). Every access is checked and an index outside the bounds raises
// kSubscriptOutOfRange, as a trapped run-time error, never a stray read.
#include <vector>

#include "platform/error.h"

namespace platform {

template <class T>
class Array {
 public:
  Array() = default;
  Array(int lower, int upper) { ReDim(lower, upper); }

  // Re-dimensions and fills with T{}, discarding the old contents.
  void ReDim(int lower, int upper) {
    lower_ = lower;
    cells_.assign(upper >= lower ? static_cast<std::size_t>(upper - lower + 1) : 0, T{});
  }
  // Re-dimensions to a new upper bound keeping the elements that still fit.
  void ReDimPreserve(int upper) {
    cells_.resize(upper >= lower_ ? static_cast<std::size_t>(upper - lower_ + 1) : 0, T{});
  }

  int LBound() const { return lower_; }
  int UBound() const { return lower_ + static_cast<int>(cells_.size()) - 1; }
  int Count() const { return static_cast<int>(cells_.size()); }
  bool InBounds(int i) const { return i >= LBound() && i <= UBound(); }

  T& operator()(int i) {
    if (!InBounds(i)) Raise(kSubscriptOutOfRange);
    return cells_[static_cast<std::size_t>(i - lower_)];
  }
  const T& operator()(int i) const {
    if (!InBounds(i)) Raise(kSubscriptOutOfRange);
    return cells_[static_cast<std::size_t>(i - lower_)];
  }
  void Fill(const T& value) { cells_.assign(cells_.size(), value); }

 private:
  int lower_ = 0;
  std::vector<T> cells_;
};

template <class T>
class Array2 {
 public:
  Array2() = default;
  Array2(int lower1, int upper1, int lower2, int upper2) { ReDim(lower1, upper1, lower2, upper2); }

  void ReDim(int lower1, int upper1, int lower2, int upper2) {
    lower1_ = lower1;
    upper1_ = upper1;
    lower2_ = lower2;
    upper2_ = upper2;
    const int n1 = upper1 >= lower1 ? upper1 - lower1 + 1 : 0;
    const int n2 = upper2 >= lower2 ? upper2 - lower2 + 1 : 0;
    cells_.assign(static_cast<std::size_t>(n1) * static_cast<std::size_t>(n2), T{});
  }
  // The bounds of the first (1) or second (2) dimension.
  int LBound(int dimension) const { return dimension == 1 ? lower1_ : lower2_; }
  int UBound(int dimension) const { return dimension == 1 ? upper1_ : upper2_; }
  bool InBounds(int i, int j) const {
    return i >= lower1_ && i <= upper1_ && j >= lower2_ && j <= upper2_;
  }
  T& operator()(int i, int j) {
    if (!InBounds(i, j)) Raise(kSubscriptOutOfRange);
    return cells_[Offset(i, j)];
  }
  const T& operator()(int i, int j) const {
    if (!InBounds(i, j)) Raise(kSubscriptOutOfRange);
    return cells_[Offset(i, j)];
  }
  void Fill(const T& value) { cells_.assign(cells_.size(), value); }

 private:
  std::size_t Offset(int i, int j) const {
    return static_cast<std::size_t>(i - lower1_) * static_cast<std::size_t>(upper2_ - lower2_ + 1) +
           static_cast<std::size_t>(j - lower2_);
  }
  int lower1_ = 0, upper1_ = -1, lower2_ = 0, upper2_ = -1;
  std::vector<T> cells_;
};

}  // namespace platform
