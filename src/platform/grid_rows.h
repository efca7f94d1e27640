// The texts of a grid's rows, each row packed into one run of bytes inside large shared blocks:
// a bit a column telling which cells hold text, then each such cell's length and characters. A
// view of hundreds of thousands of rows takes a few dozen allocations instead of one or more
// per row, and an empty cell takes one bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class GridRows {
 public:
  GridRows() : GridRows(1) {}
  explicit GridRows(int colCount, int rowCount = 0);
  GridRows(GridRows&&) noexcept = default;
  GridRows& operator=(GridRows&&) noexcept = default;

  int ColCount() const { return colCount_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }

  // Outside the rows: reading gives "", writing does nothing.
  std::string_view Cell(int col, int row) const;
  void SetCell(int col, int row, std::string_view text);

  // A row at the end, cut or padded with empty texts to the column count.
  void AddRow(std::span<const std::string> cells);
  void AddRow(std::span<const std::string_view> cells);
  // A row at the end given by its filled cells alone, for a builder that knows them: bit c of
  // `filled` set for each column c (below 64) holding text, `texts` their texts in column
  // order, one a bit. An empty text leaves its cell empty. A bit at or beyond the column count,
  // or a count of texts other than the bits', raises std::invalid_argument.
  void AddRow(std::uint64_t filled, std::span<const std::string_view> texts);
  // Cuts the rows to `n` or adds empty ones.
  void Resize(int n);
  // Each row cut or padded with empty texts.
  void SetColCount(int n);
  // Keeps the first `first` rows and puts every row of `rest` after them, its columns fitted.
  void ReplaceFrom(int first, GridRows rest);
  // Every row of `more` after these, its columns fitted; its texts are taken over, not copied.
  void Append(GridRows more);
  // Room for `rows` rows in all, so that rows added up to that count, or put before the others
  // by ReplaceFrom, move no row already there.
  void Reserve(int rows);

 private:
  // `size` bytes that stay where they are until the rows are dropped.
  char* Allocate(std::size_t size);
  // One row of the texts in `cells` (strings or views), cut or padded to the column count.
  template <class Text>
  const char* Store(std::span<const Text> cells);
  std::vector<std::string_view> Cells(int row) const;
  std::size_t MaskSize() const { return (static_cast<std::size_t>(colCount_) + 7) / 8; }
  static bool Filled(const char* row, int col) {
    return (static_cast<unsigned char>(row[col / 8]) >> (col % 8)) & 1;
  }
  std::size_t RowSize(const char* row) const;
  // Packs the live rows anew once rewritten cells left more dead bytes than live ones.
  void CollectIfWasteful();

  int colCount_;
  std::vector<const char*> rows_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t left_ = 0;
  std::size_t nextBlock_ = 256;
  const char* emptyRow_ = nullptr;
  std::size_t stored_ = 0;  // bytes of every row stored, live or dead
  std::size_t dead_ = 0;    // bytes of rows replaced by a rewrite
};

}  // namespace plat
